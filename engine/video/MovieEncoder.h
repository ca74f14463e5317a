#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

// Writes a movie file: VP9 pictures and Opus sound in WebM, through FFmpeg's libraries. Pictures
// come as RGBA (top row first), sound as interleaved floats in [-1, 1]; either may be given in
// any order, the file interleaves them by time.
class MovieEncoder {
public:
    struct Settings {
        int width = 640;
        int height = 360;
        int framesPerSecond = 30;
        // Zero channels: a movie without sound.
        int channels = 2;
        int sampleRate = 48000;
        std::int64_t pictureBitRate = 1'500'000;
    };

    // Null, with the reason in _error, when the file or an encoder cannot be opened.
    static std::unique_ptr<MovieEncoder> Create(const std::filesystem::path& _file, const Settings& _settings,
                                                std::string& _error);
    ~MovieEncoder();
    MovieEncoder(const MovieEncoder&) = delete;
    MovieEncoder& operator=(const MovieEncoder&) = delete;

    // One picture of width × height × 4 bytes; it lasts one frame.
    bool AddPicture(std::span<const std::uint8_t> _rgba, std::string& _error);
    // More sound, channels interleaved.
    bool AddSound(std::span<const float> _samples, std::string& _error);
    // Flushes the encoders and closes the file; the movie is complete only after this.
    bool Finish(std::string& _error);

private:
    struct State;
    explicit MovieEncoder(std::unique_ptr<State> _state);
    std::unique_ptr<State> state;
};

}  // namespace engine
