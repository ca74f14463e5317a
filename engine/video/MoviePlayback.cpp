#include "engine/video/MoviePlayback.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/video/MovieDecoder.h"

namespace engine {

MoviePlayback::MoviePlayback() = default;
MoviePlayback::~MoviePlayback() { Stop(); }

bool MoviePlayback::Open(const std::filesystem::path& _file) {
    Stop();
    std::string error;
    decoder = MovieDecoder::Open(_file, error);
    if (!decoder) {
        Log::Error("movie not played: {}", error);
        return false;
    }
    file = _file;
    clock = 0.0;
    ended = false;
    return true;
}

void MoviePlayback::Start(AudioSource* _sound) {
    if (!decoder) return;
    clock = 0.0;
    ended = false;
    sound = _sound;
    if (_sound && decoder->Sound()) {
        _sound->clip = decoder->Sound();
        _sound->loop = false;
        _sound->Play();
    }
    decoder->DecodeUntil(clock);
}

bool MoviePlayback::Advance(double _seconds) {
    if (!decoder) return true;
    if (ended) return true;
    clock += _seconds;
    decoder->DecodeUntil(clock);
    if (decoder->Finished() && clock >= decoder->ShownUntil()) {
        ended = true;
        if (!decoder->Problem().empty())
            Log::Error("movie {} ends early after {:.2f} s: {}", file.string(), decoder->ShownUntil(), decoder->Problem());
        if (AudioSource* playing = sound.Get()) playing->Stop();
    }
    return ended;
}

void MoviePlayback::Stop() {
    if (AudioSource* playing = sound.Get()) playing->Stop();
    sound = nullptr;
    decoder.reset();
}

std::shared_ptr<const Image> MoviePlayback::Picture() const { return decoder ? decoder->Picture() : nullptr; }
int MoviePlayback::PictureWidth() const { return decoder ? decoder->Width() : 0; }
int MoviePlayback::PictureHeight() const { return decoder ? decoder->Height() : 0; }

}  // namespace engine
