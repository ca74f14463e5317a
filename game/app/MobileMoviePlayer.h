#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/video/MoviePlayback.h"

namespace engine {
class AudioSource;
class GameObject;
class RectTransform;
class UIImage;
}  // namespace engine

namespace game {

// Plays a movie over the whole screen: the picture scaled to fill it (cropped, never squeezed) on
// the background colour, the sound through the audio source of its screen. A tap or a key while
// it plays skips it. When it has ended (or was skipped), and a moment later, onMovieEnded runs.
class MobileMoviePlayer : public engine::Component {
public:
    // Seconds after the first frame before playing, and after the end before onMovieEnded.
    static constexpr float StartDelay = 0.5f;
    static constexpr float EndDelay = 0.7f;

    // The movie file, a path under content/ ("Movies/intro.webm").
    std::string movieFileName;
    engine::Color backgroundColor = engine::Color::Black();
    bool playOnStart = true;
    // A text shown with the movie, hidden before the first frame; may be empty.
    engine::Ref<engine::GameObject> messageText;
    // Where the movie screen sorts among the canvases.
    int sortingOrder = 800;

    // Plays the movie now (nothing while it plays already).
    void Play();
    // Ends the showing now; onMovieEnded follows as after a normal end.
    void Skip();
    // Takes the movie off the screen without onMovieEnded: another part has moved the app on.
    void StopMovie();
    // The movie is on screen.
    bool IsShowing() const;
    // Seconds into the movie on show.
    double MovieClock() const { return playback.Clock(); }
    const engine::MoviePlayback& Playback() const { return playback; }
    // The full-screen picture (tests look at its size).
    const engine::UIImage* Picture() const { return picture.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Runs once the movie has ended and EndDelay has passed.
    virtual void onMovieEnded() {}
    // A tap or key while the movie shows; skips it unless a subclass moves on its own way.
    virtual void onSkipRequested() { Skip(); }

private:
    static engine::Routine Show(engine::Ref<MobileMoviePlayer> _self);
    void BuildScreen();
    void ShowScreen(bool _show);
    // Sizes the picture so it covers the screen, keeping its shape.
    void FillScreen();
    bool SkipAsked() const;

    engine::MoviePlayback playback;
    engine::RoutineHandle showing;
    bool onScreen = false;
    bool skipped = false;
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::UIImage> background;
    engine::Ref<engine::UIImage> picture;
    engine::Ref<engine::AudioSource> sound;
};

}  // namespace game
