#include "engine/video/MovieDecoder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"
#include "engine/video/MoviePlayback.h"
#include "tests/support/TestMovie.h"

namespace {

namespace fs = std::filesystem;

constexpr int Width = 64;
constexpr int Height = 36;
constexpr int Fps = 10;
constexpr int Pictures = 20;

using testing_support::TestMovieBrightness;

class MovieDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("movie-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(getpid()));
        fs::create_directories(folder);
        movie = folder / "short.webm";
        testing_support::WriteTestMovie(movie, Width, Height, Fps, Pictures, true);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The picture's middle pixel's red value.
    static int Middle(const engine::MovieDecoder& _decoder) {
        return _decoder.Picture()->Pixels()[(Height / 2 * Width + Width / 2) * 4];
    }

    fs::path folder;
    fs::path movie;
};

TEST_F(MovieDecoderTest, DecodesEachPictureAtItsOwnTimeAndTheWholeSound) {
    std::string error;
    auto decoder = engine::MovieDecoder::Open(movie, error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_EQ(decoder->Width(), Width);
    EXPECT_EQ(decoder->Height(), Height);
    EXPECT_DOUBLE_EQ(decoder->FrameRate(), Fps);
    ASSERT_TRUE(decoder->Sound());
    EXPECT_NEAR(decoder->Sound()->Length(), static_cast<double>(Pictures) / Fps, 0.1);

    // Half-way between two pictures' times, the earlier one shows.
    for (const int n : {0, 1, 7, 15}) {
        SCOPED_TRACE(n);
        decoder->DecodeUntil((n + 0.5) / Fps, Pictures);
        EXPECT_EQ(decoder->PicturesShown(), n + 1);
        EXPECT_NEAR(Middle(*decoder), TestMovieBrightness(n), 6);
    }
    EXPECT_FALSE(decoder->Finished());
    decoder->DecodeUntil(100.0, Pictures);
    EXPECT_TRUE(decoder->Finished());
    EXPECT_TRUE(decoder->Problem().empty()) << decoder->Problem();
    EXPECT_EQ(decoder->PicturesShown(), Pictures);
    EXPECT_NEAR(decoder->ShownUntil(), static_cast<double>(Pictures) / Fps, 0.02);
}

TEST_F(MovieDecoderTest, DecodesOnlyAFewPicturesAStepSoAFrameNeverStalls) {
    std::string error;
    auto decoder = engine::MovieDecoder::Open(movie, error);
    ASSERT_TRUE(decoder) << error;
    decoder->DecodeUntil(100.0, 3);
    EXPECT_EQ(decoder->PicturesShown(), 3);
}

TEST_F(MovieDecoderTest, PlaybackEndsOnceTheLastPictureHasHadItsTime) {
    engine::MoviePlayback playback;
    ASSERT_TRUE(playback.Open(movie));
    playback.Start(nullptr);
    int endings = 0;
    bool wasEnded = false;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        const bool ended = playback.Advance(1.0 / 60.0);
        if (ended && !wasEnded) {
            ++endings;
            EXPECT_NEAR(playback.Clock(), static_cast<double>(Pictures) / Fps, 1.0 / 60.0 + 1e-9);
        }
        wasEnded = ended;
    }
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(playback.Ended());
}

TEST_F(MovieDecoderTest, ATruncatedOrForeignFileEndsEarlyOrIsRefusedWithAReason) {
    const auto size = fs::file_size(movie);
    std::vector<char> bytes(size);
    std::ifstream(movie, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
    const struct {
        const char* name;
        std::size_t keep;
    } cuts[] = {{"cut in the middle", size / 2}, {"cut near the end", size - 40}, {"only the header", 200}, {"empty", 0}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        const fs::path damaged = folder / "damaged.webm";
        std::ofstream(damaged, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(cut.keep));
        std::string error;
        auto decoder = engine::MovieDecoder::Open(damaged, error);
        if (!decoder) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        for (int step = 0; step < 1000 && !decoder->Finished(); ++step) decoder->DecodeUntil(step / 10.0);
        EXPECT_TRUE(decoder->Finished());
        EXPECT_LE(decoder->PicturesShown(), Pictures);
    }
    std::ofstream(folder / "text.webm") << "not a movie at all";
    std::string error;
    EXPECT_FALSE(engine::MovieDecoder::Open(folder / "text.webm", error));
    EXPECT_NE(error.find("text.webm"), std::string::npos) << error;
    EXPECT_FALSE(engine::MovieDecoder::Open(folder / "missing.webm", error));
    EXPECT_NE(error.find("missing.webm"), std::string::npos) << error;
}

}  // namespace
