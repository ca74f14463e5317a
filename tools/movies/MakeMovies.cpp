// Films the game's own movies: builds each movie's scene from the game's shapes and tweens, steps
// it frame by frame on a software canvas, lays the game's menu music under it and encodes both
// (VP9 and Opus in WebM). Run by the build: make-movies OUTPUT_FOLDER.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/audio/SoundPaths.h"
#include "content/audio/Sounds.h"
#include "content/movies/MovieScenes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/AppName.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/video/MovieEncoder.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace {

constexpr int Width = 640;
constexpr int Height = 360;
constexpr int FramesPerSecond = 30;
constexpr int SampleRate = 48000;
// Seconds the music fades out at the end.
constexpr float FadeOutSeconds = 1.0f;

// The first _seconds of the clip as stereo floats at SampleRate, faded in briefly and out at the end.
std::vector<float> Soundtrack(const engine::AudioClip& _clip, float _seconds) {
    const std::size_t frames = static_cast<std::size_t>(_seconds * SampleRate);
    std::vector<float> out(frames * 2, 0.0f);
    const std::size_t sourceFrames = _clip.Frames();
    if (sourceFrames == 0) return out;
    const double step = static_cast<double>(_clip.SampleRate()) / SampleRate;
    const int channels = _clip.Channels();
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * step;
        const std::size_t a = static_cast<std::size_t>(at) % sourceFrames;
        const std::size_t b = (a + 1) % sourceFrames;
        const float t = static_cast<float>(at - static_cast<double>(static_cast<std::size_t>(at)));
        const float seconds = static_cast<float>(i) / SampleRate;
        const float gain = std::min({1.0f, seconds / 0.1f, (_seconds - seconds) / FadeOutSeconds});
        for (int c = 0; c < 2; ++c) {
            const int from = std::min(c, channels - 1);
            const float left = _clip.Samples()[a * channels + from] / 32768.0f;
            const float right = _clip.Samples()[b * channels + from] / 32768.0f;
            out[i * 2 + c] = (left + (right - left) * t) * std::max(gain, 0.0f);
        }
    }
    return out;
}

bool Film(const std::filesystem::path& _file, float _seconds, const std::function<void(engine::World&)>& _build,
          const std::shared_ptr<platform::SdlFonts>& _fonts) {
    std::string error;
    const std::filesystem::path partial = _file.string() + ".partial.webm";
    engine::MovieEncoder::Settings settings;
    settings.width = Width;
    settings.height = Height;
    settings.framesPerSecond = FramesPerSecond;
    settings.sampleRate = SampleRate;
    std::unique_ptr<engine::MovieEncoder> encoder = engine::MovieEncoder::Create(partial, settings, error);
    std::unique_ptr<platform::SoftwareCanvas> canvas = platform::SoftwareCanvas::Create(Width, Height, _fonts, error);
    if (!encoder || !canvas) {
        std::fprintf(stderr, "make-movies: %s\n", error.c_str());
        return false;
    }
    engine::Screen::SetSize(Width, Height);
    engine::Input::Reset();
    engine::World world;
    _build(world);
    if (const auto music = engine::AudioClips::Load(content::SoundPaths::MenuMusic)) {
        if (!encoder->AddSound(Soundtrack(*music, _seconds), error)) {
            std::fprintf(stderr, "make-movies: %s\n", error.c_str());
            return false;
        }
    }
    engine::DrawList list;
    const int frames = static_cast<int>(_seconds * FramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        world.Step(1.0 / FramesPerSecond);
        list.Clear(Width, Height, engine::Color::Black());
        engine::FrameRenderer::Build(world, list);
        canvas->Draw(list);
        if (!encoder->AddPicture(canvas->ReadPixels(), error)) {
            std::fprintf(stderr, "make-movies: %s\n", error.c_str());
            return false;
        }
    }
    if (!encoder->Finish(error)) {
        std::fprintf(stderr, "make-movies: %s\n", error.c_str());
        return false;
    }
    encoder.reset();
    std::filesystem::rename(partial, _file);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-movies OUTPUT_FOLDER\n");
        return 2;
    }
    engine::AppName::Set("skerry");
    engine::Log::SetQuiet(true);
    const std::filesystem::path folder(argv[1]);
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    engine::Audio::InstallBackend(nullptr);
    content::RegisterSounds();
    std::string error;
    // The movies show no text; the drawer still wants fonts when they are there.
    const std::shared_ptr<platform::SdlFonts> fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
    const bool intro = Film(folder / "intro.webm", content::movies::IntroSeconds, content::movies::BuildIntroMovie, fonts);
    const bool story = Film(folder / "story.webm", content::movies::StorySeconds, content::movies::BuildStoryMovie, fonts);
    return intro && story ? 0 : 1;
}
