#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/BBaseUI.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class UIImage;
}  // namespace engine

namespace game {

class BPromoteDialogText;
class LocalizedText;

// The Progress tab: the power level and the experience bar towards the next one, the lifetime
// statistics, and at the level cap of the current tier the promote button, whose dialog leads to
// the promotion ceremony (a white flash, the rank-up sound, the level display refreshed).
class BProgressTab : public BBaseUI {
public:
    static constexpr float tweenTime = 0.25f;
    static constexpr float BarTime = 0.2f;
    static constexpr float StatsDrop = 150.0f;

    engine::Ref<engine::Slider> powerLevelSlider;
    engine::Ref<LocalizedText> promotionTierText;
    // The tier text's term from level 10 on ("-" below).
    std::string levelTerm;
    // The level line and the statistics block; both get LEVEL, RANK, SCORE, ENEMIES, ROUNDS and
    // GEARS filled in.
    engine::Ref<LocalizedText> levelText;
    engine::Ref<LocalizedText> localizationParamsManager;
    engine::Ref<engine::Button> promoteButton;
    engine::Ref<engine::GameObject> confirm;
    engine::Ref<engine::UIImage> confirmBacking;
    engine::Ref<engine::RectTransform> confirmContent;
    engine::Ref<BPromoteDialogText> dialogText;
    Clip rankUpSound;
    engine::Ref<engine::RectTransform> statsParent;

    void LaunchPromoteDialog();
    void ClosePromoteDialog();
    void Promote();

    // The promotion ceremony is playing.
    bool Promoting() const { return ceremony.IsRunning(); }
    bool DialogOpen() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void RefreshLevel();
    void RefreshStats();
    void SetPromoteState(bool _quick);
    engine::Routine PromotionCeremony();
    engine::TweenHandle ScaleContent(float _to, float _delay, engine::Ease _ease);

    engine::RoutineHandle ceremony;
    float statsHome = 0.0f;
    bool statsHomeKnown = false;
};

}  // namespace game
