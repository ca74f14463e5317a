/*
 * Plays a small generated movie through the full-screen player and through the player that draws
 * on a sprite. Each test gets its own folder with a 1.5 second movie; Player creates a player for
 * a file, and Step runs the game's time forward to the moments that are checked. The full-screen
 * player counts its endings, because a movie that ends twice, or not at all, would upset whatever
 * waits for it.
 */
#include "game/app/MobileMoviePlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/app/MovieTexturePlayer.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TestMovie.h"

namespace {

namespace fs = std::filesystem;

// Counts its endings and when the first came.
class CountingMoviePlayer : public game::MobileMoviePlayer {
public:
    int endings = 0;
    // Stays at -1 until the first ending, so a movie that never ended cannot pass for one that
    // ended at time 0.
    double endedAt = -1.0;

protected:
    // The base method is not called, so an ending is counted here and nothing else follows from
    // it.
    void onMovieEnded() override {
        // The postfix increment compares the old count, so the time is taken at the first ending
        // and later ones leave it alone.
        if (endings++ == 0) endedAt = engine::Time::UnscaledTime();
    }
};

class MobileMoviePlayerTest : public ::testing::Test, public testing_support::HeadlessGame {
protected:
    // 15 pictures at 10 a second make a movie of 1.5 seconds.
    static constexpr int Pictures = 15;
    static constexpr int Fps = 10;

    void SetUp() override {
        // The test's name and the process id keep tests that run at the same time from writing to
        // or deleting each other's movie.
        folder = fs::path(::testing::TempDir()) /
                 ("player-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(getpid()));
        fs::create_directories(folder);
        movie = folder / "four-by-three.webm";
        testing_support::WriteTestMovie(movie, 48, 36, Fps, Pictures, false);
    }
    void TearDown() override { fs::remove_all(folder); }

    CountingMoviePlayer& Player(const fs::path& _file) {
        engine::GameObject* object = world->CreateObject("Movie");
        // The object stays inactive until the file name is set; otherwise the component could
        // start without a name and wait.
        object->SetActive(false);
        CountingMoviePlayer* player = object->AddComponent<CountingMoviePlayer>();
        player->movieFileName = _file.string();
        object->SetActive(true);
        return *player;
    }

    fs::path folder;
    fs::path movie;
};

TEST_F(MobileMoviePlayerTest, PlaysFillingTheScreenAndReportsItsEndOnce) {
    CountingMoviePlayer& player = Player(movie);
    // Checking at 0.4 s and again at 0.6 s places the start of the movie between the two.
    Step(0.4);
    EXPECT_FALSE(player.IsShowing()) << "it waits a moment before playing";
    Step(0.2);
    ASSERT_TRUE(player.IsShowing());
    // A 4:3 picture on a 16:9 screen covers it: as wide as the screen, cropped at top and bottom.
    const engine::Vec2 size = player.Picture()->gameObject().GetComponent<engine::RectTransform>()->GetSize();
    // The movie is 48x36, so at the screen's width of 2048 its height is 2048 * 36 / 48 = 1536,
    // more than the 1152 of a 16:9 screen that wide.
    EXPECT_NEAR(size.x, 2048.0f, 1.0f);
    EXPECT_NEAR(size.y, 1536.0f, 1.0f);
    Step(6.0);
    EXPECT_FALSE(player.IsShowing());
    EXPECT_EQ(player.endings, 1);
    // The start delay, the 1.5 seconds of pictures and the end delay are added up from time 0,
    // which works because the player is made before any frame is stepped.
    const double expected = game::MobileMoviePlayer::StartDelay + static_cast<double>(Pictures) / Fps +
                            game::MobileMoviePlayer::EndDelay;
    EXPECT_NEAR(player.endedAt, expected, 0.1);
}

TEST_F(MobileMoviePlayerTest, ATapSkipsTheMovie) {
    CountingMoviePlayer& player = Player(movie);
    Step(0.6);
    ASSERT_TRUE(player.IsShowing());
    // Press and release each get a frame of their own, as a real tap would, so the game sees both.
    engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, 0, {640, 360}});
    StepFrame();
    engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, 0, {640, 360}});
    StepFrame();
    EXPECT_FALSE(player.IsShowing());
    Step(1.0);
    EXPECT_EQ(player.endings, 1);
    // By now the movie would also have run out by itself; the count must not rise a second time.
    Step(3.0);
    EXPECT_EQ(player.endings, 1);
}

TEST_F(MobileMoviePlayerTest, AMissingOrDamagedMovieEndsAtOnceAndAMissingNameWaits) {
    const auto size = fs::file_size(movie);
    std::vector<char> bytes(size);
    std::ifstream(movie, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
    // Half of the file keeps a valid beginning, unlike the junk file. The temporary stream closes
    // at the end of the statement, so the bytes are on disk before a player opens the file.
    std::ofstream(folder / "cut.webm", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size / 2));
    std::ofstream(folder / "junk.webm") << "not a movie";
    CountingMoviePlayer& cut = Player(folder / "cut.webm");
    CountingMoviePlayer& junk = Player(folder / "junk.webm");
    CountingMoviePlayer& missing = Player(folder / "missing.webm");
    CountingMoviePlayer& unnamed = Player("");
    Step(5.0);
    EXPECT_EQ(cut.endings, 1);
    EXPECT_EQ(junk.endings, 1);
    EXPECT_EQ(missing.endings, 1);
    EXPECT_EQ(unnamed.endings, 0) << "without a name the scene waits for its own way on";
    EXPECT_FALSE(cut.IsShowing());
}

// The movie on a sprite of the scene rather than over the whole screen.
TEST_F(MobileMoviePlayerTest, ATexturePlayerShowsTheMovieOnItsSpriteAndKeepsTheLastPicture) {
    engine::GameObject* object = world->CreateObject("Screen In The World");
    object->SetActive(false);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* sound = object->AddComponent<engine::AudioSource>();
    // 4800 samples at 48000 a second last 0.1 s. The sound is set to loop, so if it is silent
    // after a frame it was stopped and did not simply run out.
    sound->clip = engine::AudioClip::FromFloats("hum", std::vector<float>(4800, 0.1f), 48000, 1);
    sound->loop = true;
    auto* player = object->AddComponent<game::MovieTexturePlayer>();
    player->movieFileName = movie.string();
    object->SetActive(true);
    sound->Play();
    StepFrame();
    EXPECT_FALSE(sound->IsPlaying()) << "its sound waits for the movie";
    EXPECT_FALSE(player->IsPlaying());
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(sprite->image, player->Playback().Picture());
    // The movie's 1.5 seconds and 0.2 more, so that playback is over when the sprite is checked.
    Step(static_cast<double>(Pictures) / Fps + 0.2);
    EXPECT_FALSE(player->IsPlaying());
    ASSERT_TRUE(sprite->image);
    // The last picture has index 14. Its brightness may differ by 6, as the video compression is
    // not exact.
    EXPECT_NEAR(sprite->image->Pixels()[0], testing_support::TestMovieBrightness(Pictures - 1), 6);
}

}  // namespace
