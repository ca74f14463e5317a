#include "content/ui/DebugOverlayTemplate.h"

#include <functional>
#include <string>

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/debug/BDebugOverlay.h"
#include "game/ui/LocalizedText.h"

namespace content::overlay {

using namespace engine;

namespace {

// Above the pause and options overlays, below the confirm dialog it may open.
constexpr int SortingOrder = 450;
constexpr Vec2 PanelSize{1960.0f, 1090.0f};
constexpr float Rim = 8.0f;
constexpr float HeaderHeight = 104.0f;
constexpr float ColumnWidth = 600.0f;
constexpr float RowHeight = 68.0f;
constexpr float RowStep = 80.0f;
constexpr float FirstRowY = 340.0f;
constexpr float ColumnTitleY = 420.0f;
constexpr float ColumnX[3] = {-640.0f, 0.0f, 640.0f};
constexpr Color ProgressFill = Color::Hex(0x2b5c8a);
constexpr Color ModFill = Color::Hex(0x5e4a94);
constexpr Color SwitchFill = Color::Hex(0x2a7468);
constexpr Color MarkOff = Color::Hex(0x0b1424);

float RowY(int _row) { return FirstRowY - RowStep * static_cast<float>(_row); }

game::LocalizedText* TextOf(GameObject& _object) {
    game::LocalizedText* text = _object.GetComponent<game::LocalizedText>();
    return text ? text : _object.GetComponentInChildren<game::LocalizedText>(true);
}

// A label on the left of a row and a button on its right.
struct Row {
    game::LocalizedText* text;
    Button* button;
};
Row LabelAndButton(World& _world, GameObject& _container, float _x, int _row, const std::string& _buttonTerm, float _buttonWidth) {
    const float labelWidth = ColumnWidth - _buttonWidth - 20.0f;
    UIText& label = MakeTermLabel(_world, _container, "", 32.0f, {_x - ColumnWidth * 0.5f + labelWidth * 0.5f, RowY(_row)},
                                  {labelWidth, RowHeight}, BodyText);
    Button& button = MakeButton(_world, _container, _buttonTerm, _buttonTerm,
                                {_x + ColumnWidth * 0.5f - _buttonWidth * 0.5f, RowY(_row)}, {_buttonWidth, RowHeight}, ProgressFill);
    return {label.gameObject().GetComponent<game::LocalizedText>(), &button};
}

Button& WideButton(World& _world, GameObject& _container, float _x, int _row, const std::string& _term, Color _fill) {
    return MakeButton(_world, _container, _term, _term, {_x, RowY(_row)}, {ColumnWidth, RowHeight}, _fill);
}

// A switch: its button with a box on the left whose bright mark shows the switch on.
GameObject& Toggle(World& _world, GameObject& _container, int _row, const std::string& _term, std::function<void()> _onClick) {
    Button& button = WideButton(_world, _container, ColumnX[2], _row, _term, SwitchFill);
    button.onClick.Add(std::move(_onClick));
    const Vec2 box{-ColumnWidth * 0.5f + 44.0f, 0.0f};
    MakePanel(_world, button.gameObject(), "Box", box, {40.0f, 40.0f}, MarkOff, 8.0f).raycastTarget = false;
    UIImage& mark = MakePanel(_world, button.gameObject(), "Mark", box, {26.0f, 26.0f}, Cream, 5.0f);
    mark.raycastTarget = false;
    mark.gameObject().SetActive(false);
    return mark.gameObject();
}

GameObject* Build(World& _world, bool _inGame) {
    GameObject& root = kit::MakeCanvas(_world, _inGame ? "InGameDebugOverlay" : "SettingsDebugOverlay", SortingOrder).gameObject();
    root.SetActive(false);
    UIImage* dim = &MakeDimmer(_world, root);

    GameObject& container = kit::MakeUiObject(_world, root, "Container", {0.5f, 0.5f}, {}, PanelSize).gameObject();
    MakeFramedPanel(_world, container, PanelSize, Rim, 40.0f);
    const float headerY = PanelSize.y / 2.0f - 16.0f - HeaderHeight / 2.0f;
    MakePanel(_world, container, "Header Band", {0.0f, headerY}, {PanelSize.x - 32.0f, HeaderHeight}, HeaderBand, 30.0f);
    MakeTermLabel(_world, container, _inGame ? "Debug/TitleInGame" : "Debug/TitleSettings", 54.0f, {0.0f, headerY},
                  {PanelSize.x - 96.0f, HeaderHeight}, Cream)
        .bold = true;
    const char* columnTitles[3] = {"Debug/Progress", "Debug/Mods", "Debug/Switches"};
    for (int c = 0; c < 3; ++c)
        MakeTermLabel(_world, container, columnTitles[c], 38.0f, {ColumnX[c], ColumnTitleY}, {ColumnWidth, 60.0f}, Cream).bold = true;

    // Every control calls the panel through a weak handle: a late tap after it is gone does nothing.
    AddWired<game::BDebugOverlay>(root, [&](game::BDebugOverlay& _panel) {
        const Ref<game::BDebugOverlay> self(&_panel);
        const auto on = [self](void (game::BDebugOverlay::*_control)()) {
            return [self, _control] {
                if (game::BDebugOverlay* live = self.Get()) (live->*_control)();
            };
        };
        _panel.bg = dim;
        _panel.container = &container;

        // Progress.
        const float left = ColumnX[0];
        const float half = (ColumnWidth - 20.0f) * 0.5f;
        MakeButton(_world, container, "Debug/AddGold", "Debug/AddGold", {left - ColumnWidth * 0.25f - 5.0f, RowY(0)}, {half, RowHeight}, ProgressFill)
            .onClick.Add(on(&game::BDebugOverlay::IncrementGear));
        MakeButton(_world, container, "Debug/TakeGold", "Debug/TakeGold", {left + ColumnWidth * 0.25f + 5.0f, RowY(0)}, {half, RowHeight}, ProgressFill)
            .onClick.Add(on(&game::BDebugOverlay::DecrementGear));
        WideButton(_world, container, left, 1, "Debug/UnlockHeroines", ProgressFill).onClick.Add(on(&game::BDebugOverlay::UnlockHeroines));
        const Row promotion = LabelAndButton(_world, container, left, 2, "Debug/Promote", 230.0f);
        promotion.button->onClick.Add(on(&game::BDebugOverlay::Promote));
        _panel.promotionText = promotion.text;
        _panel.promoteButton = promotion.button;
        const Row level = LabelAndButton(_world, container, left, 3, "Debug/LevelUp", 230.0f);
        level.button->onClick.Add(on(&game::BDebugOverlay::LevelUp));
        _panel.levelText = level.text;
        _panel.levelUpButton = level.button;
        const Row xp = LabelAndButton(_world, container, left, 4, "Debug/AddXp", 230.0f);
        xp.button->onClick.Add(on(&game::BDebugOverlay::AddXp));
        _panel.xpText = xp.text;
        _panel.xpButton = xp.button;
        const game::ChipType chips[4] = {game::ChipType::Power, game::ChipType::Defense, game::ChipType::Utility, game::ChipType::Wildcard};
        for (int i = 0; i < 4; ++i) {
            const Row chip = LabelAndButton(_world, container, left, 5 + i, "Debug/AddChips", 160.0f);
            chip.button->onClick.Add([self, kind = chips[i]] {
                if (game::BDebugOverlay* live = self.Get()) live->AddChips(kind);
            });
            _panel.chipTexts[static_cast<std::size_t>(i)] = chip.text;
        }

        // Mods: two unlock buttons a row, then the first slot.
        for (std::size_t i = 0; i < game::ModTypeNames.size(); ++i) {
            const std::string term = "Debug/Mod/" + std::string(game::ModTypeNames[i]);
            const float x = ColumnX[1] + (i % 2 == 0 ? -1.0f : 1.0f) * (ColumnWidth * 0.25f + 5.0f);
            Button& unlock = MakeButton(_world, container, term, term, {x, RowY(static_cast<int>(i / 2))}, {half, RowHeight}, ModFill);
            unlock.onClick.Add([self, mod = static_cast<game::ModType>(i)] {
                if (game::BDebugOverlay* live = self.Get()) live->UnlockMod(mod);
            });
            _panel.modUnlockButtons[i] = &unlock;
        }
        Button& slotOne = WideButton(_world, container, ColumnX[1], 6, "", ModFill);
        slotOne.onClick.Add(on(&game::BDebugOverlay::NextSlotOneMod));
        _panel.slotOneText = TextOf(slotOne.gameObject());

        // Switches and the run's lists.
        _panel.toggleMarks[0] = &Toggle(_world, container, 0, "Debug/ScoreBoost", on(&game::BDebugOverlay::ToggleScoreBoost));
        _panel.toggleMarks[1] = &Toggle(_world, container, 1, "Debug/SkipAds", on(&game::BDebugOverlay::ToggleSkipAds));
        _panel.toggleMarks[2] = &Toggle(_world, container, 2, "Debug/ForceRevive", on(&game::BDebugOverlay::ToggleForceRevive));
        _panel.toggleMarks[3] = &Toggle(_world, container, 3, "Debug/ForceFreeGift", on(&game::BDebugOverlay::ToggleForceFreeGift));
        _panel.toggleMarks[4] = &Toggle(_world, container, 4, "Debug/Invincible", on(&game::BDebugOverlay::ToggleInvincible));
        Button& pause = WideButton(_world, container, ColumnX[2], 5, "Debug/Pause", SwitchFill);
        pause.onClick.Add(on(&game::BDebugOverlay::TogglePauseTimer));
        _panel.pauseLabel = TextOf(pause.gameObject());
        Button& enemy = WideButton(_world, container, ColumnX[2], 6, "", SwitchFill);
        enemy.onClick.Add(on(&game::BDebugOverlay::NextForcedEnemy));
        _panel.enemyText = TextOf(enemy.gameObject());
        Button& station = WideButton(_world, container, ColumnX[2], 7, "", SwitchFill);
        station.onClick.Add(on(&game::BDebugOverlay::NextForcedStation));
        _panel.stationText = TextOf(station.gameObject());

        Button& close = MakeButton(_world, container, "Close Button", "Debug/Close", {0.0f, -PanelSize.y / 2.0f + 40.0f + RowHeight * 0.5f},
                                   {420.0f, RowHeight + 12.0f}, ConfirmFill);
        close.onClick.Add(on(&game::BDebugOverlay::Close));
        _panel.closeButton = &close;
    });
    root.SetActive(true);
    return &root;
}

}  // namespace

GameObject* BuildInGameDebugOverlay(World& _world) { return Build(_world, true); }
GameObject* BuildSettingsDebugOverlay(World& _world) { return Build(_world, false); }

}  // namespace content::overlay
