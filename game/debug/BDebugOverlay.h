#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class LocalizedText;

// The developer panel: edits progress (gold, heroines, promotion, level, experience, chips, mods,
// the first mod slot) and sets the switches the game consults. Opened from the pause overlay (the
// in-game variant) and from the options (the settings variant); in every build, since testers
// work with it.
class BDebugOverlay : public BBaseOverlay {
public:
    static constexpr std::string_view TemplateFolder = "Prefabs/UI/";
    static constexpr std::uint32_t BoostedScoreModifier = 100;
    static constexpr std::uint32_t GoldStep = 1000;
    static constexpr int XpStep = 100;
    static constexpr int ChipStep = 5;

    // Opens the panel made from the "InGameDebugOverlay" (in game) or "SettingsDebugOverlay"
    // template; null, with a log line, when the template is missing.
    static BBaseOverlay* LaunchDebug(bool _inGame);
    // The open panel, or null.
    static BDebugOverlay* Current() { return current.Get(); }
    // The template path of a variant.
    static std::string TemplatePath(bool _inGame);

    // Score and global progress per room, and the difficulty step, are multiplied by it.
    static inline std::uint32_t ScoreModifier = 1;
    // Rewarded-advert flows act as if the advert was watched.
    static inline bool SkipAds = false;
    // The next final defeat (not by the timer) offers the revive at once; cleared when used.
    static inline bool ForceReviveOnNextDeath = false;
    // The results show the free gift whatever its timer says; cleared when it is played.
    static inline bool ForceFreeGiftOnNextDeath = false;
    // The heroine takes no damage.
    static inline bool Invincible = false;

    // The kind the next enemy room gets; reading it clears it.
    static std::optional<EnemyType> TakeForcedEnemy() { return std::exchange(debugForceEnemy, std::nullopt); }
    // The kind the next station gets; reading it clears it.
    static std::optional<StationType> TakeForcedStation() { return std::exchange(debugForceStation, std::nullopt); }

    static inline std::optional<EnemyType> debugForceEnemy;
    static inline std::optional<StationType> debugForceStation;

    // ------------------------------------------------------------------ wired by the template
    bool inGame = false;
    engine::Ref<LocalizedText> promotionText;
    engine::Ref<LocalizedText> levelText;
    engine::Ref<LocalizedText> xpText;
    engine::Ref<LocalizedText> pauseLabel;
    // Power, Defense, Utility, Wildcard.
    std::array<engine::Ref<LocalizedText>, 4> chipTexts;
    engine::Ref<engine::Button> promoteButton;
    engine::Ref<engine::Button> levelUpButton;
    engine::Ref<engine::Button> xpButton;
    // One per mod, in ModType order.
    std::array<engine::Ref<engine::Button>, 10> modUnlockButtons;
    engine::Ref<LocalizedText> slotOneText;
    engine::Ref<LocalizedText> enemyText;
    engine::Ref<LocalizedText> stationText;
    engine::Ref<engine::Button> closeButton;
    // The marks that show the toggles on: score, skip adverts, revive, free gift, invincible.
    std::array<engine::Ref<engine::GameObject>, 5> toggleMarks;
    // Header of the unlock question and its reload answer.
    std::string reloadHeader = "Debug/ReloadHeader";
    std::string reloadBody = "Debug/ReloadBody";
    std::string reloadConfirm = "Debug/Reload";

    // ------------------------------------------------------------------ controls
    void IncrementGear();
    void DecrementGear();
    // Unlocks Voltcrag and Cinderjack where missing; in game, asks whether to reload the island.
    void UnlockHeroines();
    void TogglePauseTimer();
    void Promote();
    void LevelUp();
    void AddXp();
    void AddChips(ChipType _kind);
    void UnlockMod(ModType _mod);
    // The first slot's choices: None, then the unlocked mods.
    std::vector<std::optional<ModType>> SlotOneChoices() const;
    // Moves the first slot to the next choice (equipping or emptying it).
    void NextSlotOneMod();
    void ToggleScoreBoost();
    void ToggleSkipAds();
    void ToggleForceRevive();
    void ToggleForceFreeGift();
    void ToggleInvincible();
    // The next choice of the enemy list (None, then every kind); a kind clears a forced station.
    void NextForcedEnemy();
    // The next choice of the station list; a kind clears a forced enemy and resets the enemy list.
    void NextForcedStation();
    // Scales out, then destroys the panel; in game, a changed first slot reloads the island.
    void Close();

    bool SlotOneChanged() const { return slotOneChanged; }

    void onEscape() override;

protected:
    void Start() override;

private:
    void RefreshAll();
    void RefreshProgress();
    void RefreshChips();
    void RefreshToggles();
    void RefreshLists();
    void FadeModButtons();

    static inline engine::Ref<BDebugOverlay> current;

    bool slotOneChanged = false;
    bool closing = false;
};

}  // namespace game
