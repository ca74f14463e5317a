#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/l10n/TermParameters.h"
#include "engine/routine/Routine.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class BScoreTick;
class LocalizedText;

// The end-of-run screen of the gameplay scene, resident and hidden until the navigation party
// activates it once the run is over. On its first showing it turns the run into progress: the
// run's experience is added and the power level raised as far as it allows, the best score is
// raised when the run beat it, and the lot is saved. Then it animates in (the back key is frozen
// meanwhile), fills the experience bar level by level and offers the free gift on its real-time
// countdown, an advert for a reward, the prize machine and the three ways on: title, play again,
// workbench.
class BResultsOverlay : public BBaseOverlay {
public:
    static constexpr std::string_view TemplatePath = "Prefabs/UI/ResultsOverlay";
    static constexpr int MaxLevel = 30;
    // The level label's colour at the level cap.
    static constexpr engine::Color CapColor = engine::Color::Hex(0xc3d73c);
    static constexpr float CapColorTime = 0.25f;
    // Level-up animation, in game time: the wait before each bar fill, its length, the label's pop.
    static constexpr float LevelFillDelay = 0.5f;
    static constexpr float LevelFillTime = 1.0f;
    static constexpr float LabelPopScale = 1.3f;
    static constexpr float LabelPopTime = 0.25f;
    // The watch-advert banner slides out by this many of its widths.
    static constexpr float EarnBannerSlide = 1.31f;
    static constexpr float FreeGiftSpawnWait = 1.0f;
    static constexpr float PrizeFadeTime = 0.3f;

    // The live results overlay, or null.
    static BResultsOverlay* Instance() { return instance.Get(); }

    // While set the back key does nothing here; cleared when the intro has played, when an advert
    // ends and when a gift overlay closes.
    static inline bool FreezeBackButton = true;

    // Wired by the template before the overlay wakes up.
    engine::Ref<engine::RectTransform> rightPanel;
    // The score block: the score label, its first child and that child's first child.
    engine::Ref<engine::RectTransform> scoreText;
    engine::Ref<engine::RectTransform> watchAd;
    engine::Ref<engine::GameObject> watchAdCurrencyImage;
    engine::Ref<engine::RectTransform> freeGift;
    engine::Ref<LocalizedText> freeGiftText;
    engine::Ref<engine::GameObject> freeGiftIcon;
    engine::Ref<engine::RectTransform> winAPrize;
    engine::Ref<engine::RectTransform> homeButton;
    engine::Ref<engine::RectTransform> upgradeButton;
    engine::Ref<engine::RectTransform> playButton;
    // The score and best-score line; switched on by the results sequence.
    engine::Ref<BScoreTick> bestScoreTicker;
    // Layout variants of the level number; exactly one is active, and that one is the level label.
    std::vector<engine::Ref<engine::UIText>> powerLevelTexts;
    // The experience bar (its fill amount).
    engine::Ref<engine::UIImage> sliderImage;
    // The free-gift label's terms: time left with hours and minutes, with minutes and seconds,
    // with seconds (parameters HOURS, MINUTES, SECONDS), and the gift ready.
    std::string freeGiftHrsMin = "Results/FreeGiftHrsMin";
    std::string freeGiftMinSec = "Results/FreeGiftMinSec";
    std::string freeGiftSec = "Results/FreeGiftSec";
    std::string freeGiftNow = "Results/FreeGiftNow";

    // ---- bound to the buttons
    void PlayEarnAd();
    void PlayFreeGift();
    void PlayWinAPrize();
    // Hides the prize machine once every heroine has every aura and all three abilities.
    void checkIfAllThingsUnlocked();
    // The advert's two answers.
    void OnAdWatched();
    void OnAdSkipped();

    // ---- what the screen shows
    // The level label: the one active variant of powerLevelTexts, or null (with a log line).
    engine::UIText* LevelLabel() const;
    bool EarnCoins() const { return earnCoins; }
    bool JustGaveAdReward() const { return justGaveAdReward; }
    // The free-gift countdown is running (the banner is not offering the gift).
    bool FreeGiftCountingDown() const { return tickFreeGiftTimer; }
    // The progress step of the sequence has been done: experience, levels and best score are in.
    bool ResultsApplied() const { return resultsApplied; }
    bool LevelUpPlaying() const { return levelUpRoutine.IsRunning(); }

    void onEscape() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // ---- the sequence
    // Writes the level into the label, turning it to the cap colour at the level cap.
    void ShowLevel(int _level);
    // The run's experience and levels, then the best score; saved together.
    void ApplyProgress(int& _oldLevel, bool& _levelUp);
    void PlayIntro(std::function<void()> _onEnd);
    void SlideFromRight(engine::RectTransform& _rect, float _offset, float _delay, engine::Ease _ease);
    void PopIn(engine::RectTransform& _rect, float _delay, std::function<void()> _onEnd);
    engine::Routine LevelUp(int _oldLevel);
    // ---- free gift
    void SetUpFreeGift();
    void EnableFreeGift();
    engine::Routine DisableFreeGift(bool _waitForGiftSpawn);
    void TickFreeGift();
    // ---- advert
    void SetUpEarnBanner();
    void OnInternetChecked(bool _online);
    void DisableEarnBanner(bool _removeAfter);
    static void SetSelectablesInteractable(engine::RectTransform* _banner, bool _on);

    static inline engine::Ref<BResultsOverlay> instance;

    bool earnCoins = true;
    bool justGaveAdReward = false;
    bool earnAdStarted = false;
    bool tickFreeGiftTimer = false;
    bool resultsApplied = false;
    bool openingPrizeMachine = false;
    engine::TermParameters localizationParamsManager;
    engine::RoutineHandle levelUpRoutine;
    engine::RoutineHandle freeGiftRoutine;
};

}  // namespace game
