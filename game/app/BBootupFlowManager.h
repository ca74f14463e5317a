#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class MobileMoviePlayer;

// The boot scene's flow: the intro movie, the two studio splashes and, until the player has
// accepted it once, the legal agreement; then the title. The skip button moves on a step at a
// time. Whether the agreement was accepted is kept with the progress record.
class BBootupFlowManager : public engine::Component {
public:
    enum class BootupFlowState { QVVideo = 0, ZOSplash = 1, ULKSplash = 2, Agreement = 3 };

    static constexpr float fadeBetweenSplashesTime = 0.25f;
    static constexpr float splashHangTime = 1.0f;

    static inline bool hasSeenAgreement = false;

    BootupFlowState bfState = BootupFlowState::QVVideo;
    // For testing: on the next frame the save is reset to a new game's and loaded again.
    bool ResetDefaults = false;
    // The two splash screens and the agreement screen, hidden at start.
    engine::Ref<engine::GameObject> ZOSplash;
    engine::Ref<engine::GameObject> ULKSplash;
    engine::Ref<engine::GameObject> Agreement;
    engine::Ref<engine::Button> SkipButton;
    // The intro movie, stopped when the player skips it.
    engine::Ref<MobileMoviePlayer> IntroMovie;

    // The skip button: on to the next step (from the agreement, to the title).
    void SkipToNext();
    // The agreement's accept control: remembers that it has been seen and saves.
    void SeeAgreement();
    // The intro movie has ended: the first splash follows.
    void MovieEnded();

protected:
    void Start() override;
    void Update() override;

private:
    static engine::Routine ShowZOSplash(engine::Ref<BBootupFlowManager> _self);
    static engine::Routine ShowULKSplash(engine::Ref<BBootupFlowManager> _self);
    static engine::Routine ShowAgreement(engine::Ref<BBootupFlowManager> _self);
    // Runs _step as the running sequence, in place of any other.
    void StartStep(engine::Routine (*_step)(engine::Ref<BBootupFlowManager>));
    // Starts _step as the next sequence from the end of the one running.
    void ChainStep(engine::Routine (*_step)(engine::Ref<BBootupFlowManager>));
    // Fades to black, then runs _step.
    void FadeOutThen(engine::Routine (*_step)(engine::Ref<BBootupFlowManager>));
    void StopSequences();
    void ShowSkipButton(bool _show);
    static void Show(const engine::Ref<engine::GameObject>& _screen, bool _show);
    static void GoToTitle();

    engine::RoutineHandle sequence;
    // A skip is under way: its fade to black runs, its next step has not started yet.
    bool skipping = false;
};

}  // namespace game
