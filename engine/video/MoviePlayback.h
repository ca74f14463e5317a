#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class Image;
class MovieDecoder;

// One showing of a movie file: its clock, its pictures decoded a few at a time as the clock
// reaches them, and its sound on an audio source. The clock moves only when told (Advance), by
// the frame's time, so a headless run plays a movie in game time and the same way every time.
class MoviePlayback {
public:
    MoviePlayback();
    ~MoviePlayback();
    MoviePlayback(const MoviePlayback&) = delete;
    MoviePlayback& operator=(const MoviePlayback&) = delete;

    // Opens the file; false, with one log line saying why, when it cannot be played.
    bool Open(const std::filesystem::path& _file);
    // Starts the clock at 0 and the sound (when the movie has one and _sound is given) on _sound.
    void Start(AudioSource* _sound);
    // Moves the clock on and decodes what became due. True once the movie has ended: the last
    // picture has had its time, or the data broke off (logged once).
    bool Advance(double _seconds);
    // Stops the sound and forgets the movie.
    void Stop();

    bool IsOpen() const { return decoder != nullptr; }
    bool Ended() const { return ended; }
    double Clock() const { return clock; }
    // The picture on show (null when no movie is open).
    std::shared_ptr<const Image> Picture() const;
    int PictureWidth() const;
    int PictureHeight() const;
    const MovieDecoder* Decoder() const { return decoder.get(); }

private:
    std::unique_ptr<MovieDecoder> decoder;
    std::filesystem::path file;
    Ref<AudioSource> sound;
    double clock = 0.0;
    bool ended = false;
};

}  // namespace engine
