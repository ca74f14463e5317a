#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/l10n/TermParameters.h"
#include "engine/routine/Routine.h"

namespace engine {
class UIText;
}

namespace game {

// The score line of the results screen: fills in the run's score and the best score, and when the
// run beat the old best, slams the line in anew with a shake, a sting and a voice line.
class BScoreTick : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Seconds of real time, on top of one second, before the slam.
    float delay = 0.0f;
    std::vector<Clip> newBestVO;
    Clip newBestSting;
    // Hands the label its parameters ("SCORE", "BESTSCORE"). Left empty, the tick writes the
    // translation of scoreTerm into scoreText itself and again whenever the language changes.
    std::function<void(const engine::TermParameters&)> localizationParamsManager;
    std::string scoreTerm;
    // The best score before this run raised it; -1 = no slam. Set before the label is enabled.
    int OldBestScore = -1;
    engine::Ref<engine::UIText> scoreText;

    bool IsSlamming() const { return slamRoutine.IsRunning(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetParameters();
    void WriteLabel();
    engine::Routine Slam();

    engine::TermParameters parameters;
    engine::RoutineHandle slamRoutine;
    engine::ScopedConnection languageChanged;
};

}  // namespace game
