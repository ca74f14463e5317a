#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/video/MovieEncoder.h"

namespace testing_support {

// Brightness of picture n of a test movie: each picture is one flat grey, so a decoded picture
// tells which one it is.
inline int TestMovieBrightness(int _picture) { return 10 * _picture + 20; }

// Writes a short movie of flat grey pictures (see TestMovieBrightness) and, with _withSound, a
// stereo tone as long as the pictures. Fails the test when it cannot.
inline void WriteTestMovie(const std::filesystem::path& _file, int _width, int _height, int _framesPerSecond,
                           int _pictures, bool _withSound) {
    engine::MovieEncoder::Settings settings;
    settings.width = _width;
    settings.height = _height;
    settings.framesPerSecond = _framesPerSecond;
    settings.channels = _withSound ? 2 : 0;
    std::string error;
    auto encoder = engine::MovieEncoder::Create(_file, settings, error);
    ASSERT_TRUE(encoder) << error;
    if (_withSound) {
        std::vector<float> tone(static_cast<std::size_t>(settings.sampleRate) * _pictures / _framesPerSecond * 2);
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * std::sin(static_cast<float>(i / 2) * 0.05f);
        ASSERT_TRUE(encoder->AddSound(tone, error)) << error;
    }
    for (int n = 0; n < _pictures; ++n) {
        const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(_width * _height * 4),
                                             static_cast<std::uint8_t>(TestMovieBrightness(n)));
        ASSERT_TRUE(encoder->AddPicture(rgba, error)) << error;
    }
    ASSERT_TRUE(encoder->Finish(error)) << error;
}

}  // namespace testing_support
