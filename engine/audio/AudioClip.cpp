#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Assert.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> nextClipId{0};
}

AudioClip::AudioClip(std::string _name, std::vector<std::int16_t> _samples, int _sampleRate, int _channels)
    : name(std::move(_name)), samples(std::move(_samples)), sampleRate(_sampleRate), channels(_channels), id(++nextClipId) {
    SK_ASSERT(channels == 1 || channels == 2, "an audio clip has one or two channels");
    SK_ASSERT(sampleRate > 0, "an audio clip needs a positive sample rate");
    SK_ASSERT(samples.size() % static_cast<std::size_t>(channels) == 0, "an audio clip holds whole frames");
}

std::shared_ptr<const AudioClip> AudioClip::FromFloats(std::string _name, std::span<const float> _samples, int _sampleRate,
                                                       int _channels) {
    std::vector<std::int16_t> pcm(_samples.size());
    std::transform(_samples.begin(), _samples.end(), pcm.begin(), [](float s) {
        // NaN would make the conversion undefined; treat it as silence.
        const float clamped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    });
    return std::make_shared<const AudioClip>(std::move(_name), std::move(pcm), _sampleRate, _channels);
}

}  // namespace engine
