#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class Image;

// Reads a movie file (any container and codecs FFmpeg's libraries know) one picture at a time,
// on the caller's thread, so a player can decode a little every frame and never stall it. The
// sound track is decoded whole when the file is opened. Damaged data ends the pictures early,
// with the reason in Problem(); it never throws.
class MovieDecoder {
public:
    // Largest picture and longest sound accepted, so a hostile file cannot ask for unbounded memory.
    static constexpr int MaxSide = 4096;
    static constexpr double MaxSoundSeconds = 600.0;
    // Longest wait for the next picture; a later one counts as damaged timing.
    static constexpr double MaxGapSeconds = 10.0;

    // Null, with the reason in _error, when the file cannot be opened or holds no picture stream.
    static std::unique_ptr<MovieDecoder> Open(const std::filesystem::path& _file, std::string& _error);
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    int Width() const;
    int Height() const;
    // Pictures a second, as the file states it.
    double FrameRate() const;
    // Seconds the file says it lasts (0 when it does not say).
    double Duration() const;
    // The sound track as one clip; null when the file has none or it cannot be decoded.
    std::shared_ptr<const AudioClip> Sound() const;
    // The picture on show, RGBA, the movie's size. Its version changes with every new picture.
    std::shared_ptr<Image> Picture() const;

    // Decodes the pictures due by _clock (seconds from the start), at most _maxPictures of them,
    // and puts the latest into Picture(). True when the picture changed.
    bool DecodeUntil(double _clock, int _maxPictures = 3);
    // No picture is left: the stream ended, or its data was damaged (then Problem() says how).
    bool Finished() const;
    const std::string& Problem() const;
    // When the last picture decoded so far stops showing (seconds).
    double ShownUntil() const;
    // Pictures put into Picture() so far.
    int PicturesShown() const;

private:
    struct State;
    explicit MovieDecoder(std::unique_ptr<State> _state);
    std::unique_ptr<State> state;
};

}  // namespace engine
