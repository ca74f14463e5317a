#include "game/app/MobileMoviePlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/store/Paths.h"
#include "engine/time/Time.h"
#include "game/core/ControlBindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/util/BAudioManager.h"

namespace game {

void MobileMoviePlayer::Awake() { BuildScreen(); }

void MobileMoviePlayer::BuildScreen() {
    engine::World& world = GetWorld();
    engine::GameObject* root = world.CreateObject("Movie Screen", &transform());
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    engine::GameObject* back = world.CreateObject("Background", &root->transform());
    back->AddComponent<engine::RectTransform>()->Stretch();
    background = back->AddComponent<engine::UIImage>();
    // The background takes the taps that skip the movie, so nothing under it is hit meanwhile.
    background->raycastTarget = true;
    engine::GameObject* shown = world.CreateObject("Picture", &root->transform());
    shown->AddComponent<engine::RectTransform>();
    picture = shown->AddComponent<engine::UIImage>();
    picture->raycastTarget = false;
    sound = root->AddComponent<engine::AudioSource>();
    screen = root;
    root->SetActive(false);
}

void MobileMoviePlayer::Start() {
    if (engine::GameObject* message = messageText.Get()) message->SetActive(false);
    if (playOnStart) Play();
}

void MobileMoviePlayer::Play() {
    if (showing) return;
    skipped = false;
    showing = StartRoutine(Show(this));
}

engine::Routine MobileMoviePlayer::Show(engine::Ref<MobileMoviePlayer> _self) {
    co_await engine::WaitRealtime(StartDelay);
    if (!_self) co_return;
    if (_self->movieFileName.empty()) {
        // Nothing to play: the scene waits for its own way on (a skip button, say).
        engine::Log::Error("movieFileName is undefined");
        co_return;
    }
    if (!_self->skipped && _self->playback.Open(engine::Paths::FindContentFile(_self->movieFileName))) {
        _self->ShowScreen(true);
        // The movie's sound track is music: the music switch mutes it.
        if (engine::AudioSource* sound = _self->sound.Get()) sound->mute = BAudioManager::MusicMuted;
        _self->playback.Start(_self->sound.Get());
        const auto over = [_self] { return !_self || _self->skipped || _self->playback.Ended(); };
        co_await engine::WaitUntil(over);
        if (!_self) co_return;
        _self->playback.Stop();
        _self->ShowScreen(false);
    }
    co_await engine::WaitRealtime(EndDelay);
    if (_self) _self->onMovieEnded();
}

void MobileMoviePlayer::Update() {
    if (!onScreen) return;
    if (SkipAsked()) {
        onSkipRequested();
        if (!onScreen) return;
    }
    if (!skipped) playback.Advance(engine::Time::UnscaledDeltaTime());
    FillScreen();
}

bool MobileMoviePlayer::SkipAsked() const {
    for (const engine::PointerEvent& event : engine::Input::PointerEvents())
        if (event.type == engine::PointerEvent::Type::Down) return true;
    return ControlBindings::BackDown() || engine::Input::GetKeyDown(engine::Key::Space) ||
           engine::Input::GetKeyDown(engine::Key::Enter) || engine::Input::GetKeyDown(engine::Key::PadSouth);
}

void MobileMoviePlayer::Skip() {
    if (!showing) return;
    skipped = true;
}

void MobileMoviePlayer::StopMovie() {
    StopRoutine(showing);
    playback.Stop();
    ShowScreen(false);
}

bool MobileMoviePlayer::IsShowing() const { return onScreen; }

void MobileMoviePlayer::ShowScreen(bool _show) {
    onScreen = _show;
    if (engine::UIImage* back = background.Get()) back->color = backgroundColor;
    if (engine::UIImage* shown = picture.Get()) shown->sprite = _show ? playback.Picture() : nullptr;
    if (_show) FillScreen();
    if (engine::GameObject* root = screen.Get()) root->SetActive(_show);
}

void MobileMoviePlayer::FillScreen() {
    engine::UIImage* shown = picture.Get();
    engine::GameObject* root = screen.Get();
    if (!shown || !root || playback.PictureWidth() <= 0) return;
    const engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
    const engine::Rect area = canvas->CanvasRect();
    const float width = static_cast<float>(playback.PictureWidth());
    const float height = static_cast<float>(playback.PictureHeight());
    const float scale = std::max(area.width / width, area.height / height);
    engine::RectTransform* rect = shown->gameObject().GetComponent<engine::RectTransform>();
    rect->sizeDelta = {width * scale, height * scale};
}

void MobileMoviePlayer::OnDestroy() { playback.Stop(); }

}  // namespace game
