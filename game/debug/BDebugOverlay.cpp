/*
 * Runs the developer panel: LaunchDebug instantiates one of two templates, and Start fills it from
 * the player's progress and the static switches. Progress edits go through PlayerManager, while
 * toggles and forced rooms are written to static fields that outlive the panel. A control that
 * changes a displayed value then calls the refresh for that group of labels, since nothing here
 * polls for changes. Close saves, scales the panel out, destroys it and, after a slot change in
 * game, reloads the gameplay scene.
 */
#include "game/debug/BDebugOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/l10n/Localization.h"
#include "game/core/BTimerHUD.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SceneNames.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/GraphicTweens.h"
#include "game/ui/LocalizedText.h"

namespace game {

namespace {

constexpr float LockedAlpha = 0.1f;
constexpr float ModFadeTime = 0.5f;
constexpr float ProgressFadeTime = 0.2f;
constexpr int MaxPromotion = 2;
// Paired by index with ChipTerms and with the panel's chipTexts, so all three must keep the same
// order.
constexpr std::array<ChipType, 4> ChipKinds{ChipType::Power, ChipType::Defense, ChipType::Utility, ChipType::Wildcard};
constexpr std::array<std::string_view, 4> ChipTerms{"Debug/PowerChips", "Debug/DefenseChips", "Debug/UtilityChips", "Debug/WildcardChips"};
// The order is also the order in which NextForcedEnemy steps through the kinds, and EnemyNames
// must match it index by index.
constexpr std::array<EnemyType, 6> EnemyKinds{EnemyType::Scuba, EnemyType::Spinner, EnemyType::Squid,
                                              EnemyType::Tank,  EnemyType::Driller, EnemyType::Viduri};
constexpr std::array<std::string_view, 6> EnemyNames{"Scuba", "Spinner", "Squid", "Tank", "Driller", "Viduri"};
constexpr std::array<StationType, 3> StationKinds{StationType::Earn, StationType::Heal, StationType::Gift};
constexpr std::array<std::string_view, 3> StationNames{"Earn", "Heal", "Gift"};

std::string Translate(std::string_view _term) { return engine::Localization::Current().Translate(std::string(_term)); }

// The enum value is the index into ModTypeNames, so the two must stay in step.
std::string ModName(ModType _mod) { return Translate("Debug/Mod/" + std::string(ModTypeNames[static_cast<std::size_t>(_mod)])); }

// Enables a control and shows it whole, or disables it and fades it to LockedAlpha over _seconds.
void SetAvailable(engine::Button* _button, bool _available, float _seconds) {
    if (!_button) return;
    // The button stops or starts reacting at once; only its look takes _seconds to follow.
    _button->interactable = _available;
    for (engine::Graphic* graphic : _button->gameObject().GetComponentsInChildren<engine::Graphic>(true))
        TweenGraphicAlpha(*graphic, _available ? 1.0f : LockedAlpha, _seconds).SetUnscaled();
}

// A label the template left unwired is skipped, so a variant may omit some of them.
void SetText(const engine::Ref<LocalizedText>& _text, std::string _term, engine::TermParameters _parameters = {}) {
    if (LocalizedText* text = _text.Get()) text->SetTerm(std::move(_term), std::move(_parameters));
}

// The index after _current in a list of _count choices where -1 (none) comes first.
template <class T, std::size_t N>
std::optional<T> NextChoice(const std::optional<T>& _current, const std::array<T, N>& _kinds) {
    if (!_current) return _kinds.front();
    const auto at = std::find(_kinds.begin(), _kinds.end(), *_current);
    // The last kind leads back to none, and so does a value that isn't in the list. For stations
    // the cycle is none, Earn, Heal, Gift, none.
    if (at == _kinds.end() || at + 1 == _kinds.end()) return std::nullopt;
    return *(at + 1);
}

// Builds the term from prefix and name, so a forced Squid with "Debug/Enemy/" translates
// "Debug/Enemy/Squid". A set kind must be in _kinds, because the index found there is used
// directly.
template <class T, std::size_t N>
std::string NameOf(const std::optional<T>& _kind, const std::array<T, N>& _kinds, const std::array<std::string_view, N>& _names,
                   std::string_view _prefix) {
    if (!_kind) return Translate("Debug/None");
    const auto at = std::find(_kinds.begin(), _kinds.end(), *_kind);
    return Translate(std::string(_prefix) + std::string(_names[static_cast<std::size_t>(at - _kinds.begin())]));
}

}  // namespace

// In game this gives "Prefabs/UI/InGameDebugOverlay", otherwise "Prefabs/UI/SettingsDebugOverlay".
std::string BDebugOverlay::TemplatePath(bool _inGame) {
    return std::string(TemplateFolder) + (_inGame ? "InGame" : "Settings") + "DebugOverlay";
}

BBaseOverlay* BDebugOverlay::LaunchDebug(bool _inGame) {
    const std::string path = TemplatePath(_inGame);
    if (!engine::Templates::Exists(path)) {
        engine::Log::Warning("no debug panel template at '{}'", path);
        return nullptr;
    }
    engine::GameObject* object = engine::Templates::Instantiate(path);
    BDebugOverlay* overlay = object ? object->GetComponent<BDebugOverlay>() : nullptr;
    if (!overlay) {
        engine::Log::Warning("the debug panel template '{}' has no panel", path);
        return nullptr;
    }
    // Decides later whether UnlockHeroines offers a reload and whether Close may perform one.
    overlay->inGame = _inGame;
    current = overlay;
    return overlay;
}

void BDebugOverlay::Start() {
    animateInScale();
    FadeModButtons();
    RefreshAll();
}

// The button index is taken as the ModType value. Only mods already unlocked are touched; the
// other buttons keep the look the template gave them.
void BDebugOverlay::FadeModButtons() {
    for (std::size_t i = 0; i < modUnlockButtons.size(); ++i)
        if (PlayerManager::IsModUnlocked(static_cast<ModType>(i))) SetAvailable(modUnlockButtons[i].Get(), false, ModFadeTime);
}

void BDebugOverlay::RefreshAll() {
    RefreshProgress();
    RefreshChips();
    RefreshToggles();
    RefreshLists();
}

// The level buttons and the promote button exclude each other. At level 9 of cap 10 only the level
// buttons work; at 10 of 10 they lock, and promoting opens if the promotion is still below
// MaxPromotion.
void BDebugOverlay::RefreshProgress() {
    const int promotion = PlayerManager::CurrentPromotion();
    const int level = PlayerManager::PowerLevel();
    const int cap = PlayerManager::GetLevelCap();
    SetText(promotionText, "Debug/Promotion", {{"PROMOTION", std::to_string(promotion)}});
    SetAvailable(promoteButton.Get(), promotion < MaxPromotion && level >= cap, ProgressFadeTime);
    SetText(levelText, "Debug/Level", {{"LEVEL", std::to_string(level)}, {"CAP", std::to_string(cap)}});
    const bool capped = level >= cap;
    SetAvailable(levelUpButton.Get(), !capped, ProgressFadeTime);
    SetAvailable(xpButton.Get(), !capped, ProgressFadeTime);
    // At the cap the text drops the numbers, so no target is asked for a level that can't be
    // passed yet.
    if (capped) {
        SetText(xpText, "Debug/XpCapped");
    } else {
        SetText(xpText, "Debug/Xp", {{"XP", std::to_string(PlayerManager::XP())}, {"TARGET", std::to_string(PlayerManager::GetTargetXP(level))}});
    }
    // The label names what the next tap will do, not the present state.
    SetText(pauseLabel, BTimerHUD::PauseMorphdial ? "Debug/Unpause" : "Debug/Pause");
}

void BDebugOverlay::RefreshChips() {
    for (std::size_t i = 0; i < ChipKinds.size(); ++i)
        SetText(chipTexts[i], std::string(ChipTerms[i]), {{"COUNT", std::to_string(PlayerManager::ChipInventory()[ChipKinds[i]])}});
}

void BDebugOverlay::RefreshToggles() {
    // Same order as toggleMarks. The score boost has no flag of its own: it counts as on whenever
    // the modifier differs from 1.
    const std::array<bool, 5> on{ScoreModifier != 1, SkipAds, ForceReviveOnNextDeath, ForceFreeGiftOnNextDeath, Invincible};
    for (std::size_t i = 0; i < on.size(); ++i)
        if (engine::GameObject* mark = toggleMarks[i].Get()) mark->SetActive(on[i]);
}

void BDebugOverlay::RefreshLists() {
    SetText(slotOneText, "Debug/SlotOne", {{"MOD", PlayerManager::IsModInSlot1() ? ModName(PlayerManager::GetModSlot1()) : Translate("Debug/None")}});
    SetText(enemyText, "Debug/NextEnemy", {{"KIND", NameOf(debugForceEnemy, EnemyKinds, EnemyNames, "Debug/Enemy/")}});
    SetText(stationText, "Debug/NextStation", {{"KIND", NameOf(debugForceStation, StationKinds, StationNames, "Debug/Station/")}});
}

// No refresh follows here or in DecrementGear, as none of the panel's labels shows this amount.
void BDebugOverlay::IncrementGear() {
    PlayerManager::IncrementGear(GoldStep);
}

void BDebugOverlay::DecrementGear() {
    PlayerManager::DecrementGear(GoldStep);
}

void BDebugOverlay::UnlockHeroines() {
    for (const Alien heroine : {Alien::Voltcrag, Alien::Cinderjack})
        if (!PlayerManager::IsGirlUnlocked(heroine)) PlayerManager::UnlockGirl(heroine);
    // Out of a run there is no island to reload: the next run starts with them.
    if (!inGame) return;
    // The unlocks are already made when the question appears, so declining only skips the reload.
    // The accepting answer saves before it changes scene, and it captures nothing, so it doesn't
    // depend on this panel still existing.
    BGenericConfirmOverlay::SpawnConfirm(reloadHeader, reloadBody, reloadConfirm,
                                         [] {
                                             SaveLoadManager::Save();
                                             BEmptySceneDebug::GoToScene(SceneNames::Gameplay, true);
                                         },
                                         [] {});
}

void BDebugOverlay::TogglePauseTimer() {
    BTimerHUD::PauseMorphdial = !BTimerHUD::PauseMorphdial;
    RefreshProgress();
}

// Nothing is checked here: the limit lies in RefreshProgress, which disables the button. The
// refresh afterwards also reopens the level buttons if the new cap is above the level.
void BDebugOverlay::Promote() {
    PlayerManager::Promote();
    RefreshProgress();
}

// Relies on the button being disabled at the cap, so another caller would have to compare with
// GetLevelCap first.
void BDebugOverlay::LevelUp() {
    PlayerManager::SetPowerLevel(PlayerManager::PowerLevel() + 1);
    RefreshProgress();
}

void BDebugOverlay::AddXp() {
    PlayerManager::IncreaseXPForDebug(XpStep);
    // Adding experience is a separate step from levelling, so the level-up is attempted before the
    // labels are redrawn.
    PlayerManager::AttemptLevelUp();
    RefreshProgress();
}

void BDebugOverlay::AddChips(ChipType _kind) {
    PlayerManager::ChipInventory()[_kind] += ChipStep;
    RefreshChips();
}

// A repeated call does nothing. The slot choices need no update, because SlotOneChoices reads the
// unlocked mods afresh each time.
void BDebugOverlay::UnlockMod(ModType _mod) {
    if (PlayerManager::IsModUnlocked(_mod)) return;
    PlayerManager::UnlockMod(_mod);
    SetAvailable(modUnlockButtons[static_cast<std::size_t>(_mod)].Get(), false, ModFadeTime);
}

std::vector<std::optional<ModType>> BDebugOverlay::SlotOneChoices() const {
    // The empty choice is present even with no mod unlocked, so NextSlotOneMod can rely on
    // front().
    std::vector<std::optional<ModType>> choices{std::nullopt};
    for (const ModType mod : PlayerManager::GetUnlockedMods()) choices.emplace_back(mod);
    return choices;
}

void BDebugOverlay::NextSlotOneMod() {
    const std::vector<std::optional<ModType>> choices = SlotOneChoices();
    const std::optional<ModType> now = PlayerManager::IsModInSlot1() ? std::optional(PlayerManager::GetModSlot1()) : std::nullopt;
    const auto at = std::find(choices.begin(), choices.end(), now);
    // With Crit and Heal unlocked in that order, taps go none, Crit, Heal, none. A slotted mod
    // that isn't among the choices also leads to none.
    const std::optional<ModType> next = at == choices.end() || at + 1 == choices.end() ? choices.front() : *(at + 1);
    // With nothing unlocked and the slot empty, the only choice is the present one. Returning here
    // keeps Close from reloading over no change.
    if (next == now) return;
    if (next) {
        PlayerManager::EquipModSlot1(*next);
    } else {
        PlayerManager::UnequipModSlot1();
    }
    // Stays set for the life of the panel, even if further taps come back to the mod it started
    // with.
    slotOneChanged = true;
    RefreshLists();
}

void BDebugOverlay::ToggleScoreBoost() {
    // Any value other than 1 counts as boosted and goes back to 1.
    ScoreModifier = ScoreModifier == 1 ? BoostedScoreModifier : 1;
    RefreshToggles();
}

void BDebugOverlay::ToggleSkipAds() {
    SkipAds = !SkipAds;
    RefreshToggles();
}

void BDebugOverlay::ToggleForceRevive() {
    ForceReviveOnNextDeath = !ForceReviveOnNextDeath;
    RefreshToggles();
}

void BDebugOverlay::ToggleForceFreeGift() {
    ForceFreeGiftOnNextDeath = !ForceFreeGiftOnNextDeath;
    RefreshToggles();
}

void BDebugOverlay::ToggleInvincible() {
    Invincible = !Invincible;
    RefreshToggles();
}

void BDebugOverlay::NextForcedEnemy() {
    debugForceEnemy = NextChoice(debugForceEnemy, EnemyKinds);
    // At most one kind is forced after a real choice. Stepping back to none leaves the station
    // setting alone.
    if (debugForceEnemy) debugForceStation.reset();
    RefreshLists();
}

void BDebugOverlay::NextForcedStation() {
    debugForceStation = NextChoice(debugForceStation, StationKinds);
    if (debugForceStation) debugForceEnemy.reset();
    RefreshLists();
}

void BDebugOverlay::Close() {
    // The panel lives on while it scales out, so a second tap or Escape in that time must not save
    // and animate again.
    if (closing) return;
    closing = true;
    SaveLoadManager::Save();
    const bool reload = inGame && slotOneChanged;
    const engine::Ref<engine::GameObject> self(&gameObject());
    // The callback holds a Ref and a copy of the reload flag rather than this, so it can check
    // whether the panel still exists and can reload after destroying it.
    animateOutScale().OnComplete([self, reload] {
        if (engine::GameObject* object = self.Get()) object->GetWorld().Destroy(object);
        if (reload) BEmptySceneDebug::GoToScene(SceneNames::Gameplay, true);
    });
}

void BDebugOverlay::onEscape() { Close(); }

}  // namespace game
