#include "game/app/MovieTexturePlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Paths.h"
#include "engine/time/Time.h"
#include "engine/ui/UIImage.h"

namespace game {

void MovieTexturePlayer::Start() {
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (engine::AudioSource* sound = audioSource.Get()) sound->Stop();
    if (playOnStart) Play();
}

bool MovieTexturePlayer::Play() {
    playing = false;
    if (movieFileName.empty()) {
        engine::Log::Error("movieFileName is undefined");
        return false;
    }
    if (!playback.Open(engine::Paths::FindContentFile(movieFileName))) return false;
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->image = playback.Picture();
    if (auto* image = gameObject().GetComponent<engine::UIImage>()) image->sprite = playback.Picture();
    playback.Start(audioSource.Get());
    playing = true;
    return true;
}

void MovieTexturePlayer::Update() {
    if (playing && playback.Advance(engine::Time::UnscaledDeltaTime())) playing = false;
}

void MovieTexturePlayer::OnDestroy() { playback.Stop(); }

}  // namespace game
