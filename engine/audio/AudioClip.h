#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as 16-bit PCM: interleaved samples (left, right, left, ... for stereo).
// Clips are shared and never change once made, so a backend may upload them once and keep them.
class AudioClip {
public:
    // Channels must be 1 or 2, the sample rate positive, and the samples a whole number of frames.
    AudioClip(std::string _name, std::vector<std::int16_t> _samples, int _sampleRate, int _channels);
    // Converts samples in [-1, 1] (louder ones are clipped) to 16-bit.
    static std::shared_ptr<const AudioClip> FromFloats(std::string _name, std::span<const float> _samples, int _sampleRate,
                                                       int _channels);

    const std::string& Name() const { return name; }
    const std::vector<std::int16_t>& Samples() const { return samples; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    // Seconds the clip lasts at pitch 1.
    double Length() const { return static_cast<double>(Frames()) / sampleRate; }
    // Unique for the process, never reused (backends key their uploaded buffers by it).
    std::uint64_t Id() const { return id; }

private:
    std::string name;
    std::vector<std::int16_t> samples;
    int sampleRate;
    int channels;
    std::uint64_t id;
};

}  // namespace engine
