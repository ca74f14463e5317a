#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/AcquiredStats.h"
#include "game/core/BaseStats.h"
#include "game/core/DataAssets.h"
#include "game/core/GameEnums.h"
#include "game/ui/BBaseUI.h"
#include "game/workbench/WorkbenchBroadcast.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class LocalizedText;

// The heroine carousel above the workbench's tabs. On the Aliens tab it shows one heroine at a
// time (a locked one as a black silhouette), steps with the arrows and wraps round; landing on an
// unlocked heroine makes her the active one and saves. It publishes the heroine shown in
// CurrentAlien, CurrentBaseStat and CurrentAcquiredStat and tells every NewGirlReceiver under
// updateSection. The other tabs show their own picture and publish no heroine.
class BCharacterSelect : public BBaseUI, public UpgradeTabReceiver {
public:
    static constexpr float tweenTime = 0.5f;
    static constexpr int HeroineCount = 3;

    static BCharacterSelect* Instance() { return instance.Get(); }

    // The heroine shown (None while none is), her design base stats and what the player bought
    // for her (both empty for None). The bought stats are the live progress record's.
    static inline Alien CurrentAlien = Alien::None;
    static inline std::optional<BaseStats> CurrentBaseStat;
    static inline AcquiredStats* CurrentAcquiredStat = nullptr;
    // Back to a new app's values (no heroine shown).
    static void ResetStatics();

    UpgradeTab CurrentTab = UpgradeTab::None;

    // The left and right arrows.
    std::vector<engine::Ref<engine::Button>> navButtons;
    engine::Ref<engine::GameObject> updateSection;
    engine::Ref<LocalizedText> nameTag;
    // Portraits of heroines 1..3, the Progress tab's pictures (the first is shown) and the Mod tab's.
    std::array<engine::Ref<engine::RectTransform>, HeroineCount> zelImages;
    std::vector<engine::Ref<engine::RectTransform>> fmImages;
    engine::Ref<engine::RectTransform> saImage;
    Clip charSelectSound;
    std::vector<SOAlien> aliens;

    void MoveLeft();
    void MoveRight();
    // Steps by the sign of _dir, wrapping; ignored during a transition unless _force.
    void UpdateZelIndex(int _dir, bool _force);
    void OnTabChanged(UpgradeTab _tab) override;

    int ZelIndex() const { return zelIndex; }
    // A portrait is sliding in: the arrows are off.
    bool Transitioning() const { return !allowedToSwitch; }
    const engine::RectTransform* Shown() const { return current.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void updateActiveZel(int _index);
    void phaseOutToNext(engine::RectTransform& _next, int _dir, bool _blackOut);
    void SetArrowsLive(bool _live, bool _fade);
    void ShowArrowsAndName(bool _show);
    float OriginalX(const engine::RectTransform& _portrait) const;
    const SOAlien& DescriptorOf(Alien _alien) const;

    static inline engine::Ref<BCharacterSelect> instance;

    int zelIndex = 0;
    int fmIndex = 0;
    engine::Ref<engine::RectTransform> current;
    bool allowedToSwitch = true;
    std::vector<engine::TweenHandle> activeTweens;
    std::unordered_map<const engine::RectTransform*, float> originalPositions;
    float nameTagY = 0.0f;
};

}  // namespace game
