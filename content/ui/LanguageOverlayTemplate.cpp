#include "content/ui/LanguageOverlayTemplate.h"

#include <vector>

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BBaseUI.h"
#include "game/ui/BLanguageOverlay.h"
#include "game/ui/BNonDrawingGraphic.h"
#include "game/ui/Language.h"

namespace content::overlay {

using namespace engine;

namespace {
// Over the options, under the dialogs.
constexpr int SortingOrder = 250;
constexpr float Rim = 8.0f;
constexpr float HeaderHeight = 140.0f;
constexpr Vec2 ButtonSize{760.0f, 110.0f};
constexpr float ButtonGap = 26.0f;
constexpr Color Chosen = Color::Hex(0xf26b3a);
constexpr Color NotChosen = Color::Hex(0x2b5c8a);

// A language's button: its name in its own language on one face for each look.
game::Language& MakeLanguageButton(World& _world, GameObject& _parent, const engine::Language& _language, float _y,
                                   game::BLanguageOverlay& _overlay) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _language.code + " Button", {0.5f, 0.5f}, {0.0f, _y}, ButtonSize);
    GameObject& button = rect.gameObject();
    button.AddComponent<game::BNonDrawingGraphic>();
    UIImage& unselected = MakePanel(_world, button, "Unselected", {}, ButtonSize, NotChosen, ButtonSize.y * 0.3f);
    UIImage& selected = MakePanel(_world, button, "Selected", {}, ButtonSize, Chosen, ButtonSize.y * 0.3f);
    UIText& name = kit::MakeLabel(_world, button, _language.displayName, ButtonSize.y * 0.45f, {0.5f, 0.5f}, {}, ButtonSize,
                                  Color::White());
    name.bold = true;
    name.rightToLeft = _language.rightToLeft;
    auto& language = AddWired<game::Language>(button, [&](game::Language& _button) {
        _button.LanguageCode = _language.code;
        _button.Selected = &selected.gameObject();
        _button.Unselected = &unselected.gameObject();
        _button.Preselect = true;
    });
    const Ref<game::Language> self(&language);
    const Ref<game::BLanguageOverlay> overlay(&_overlay);
    button.AddComponent<Button>()->onClick.Add([self, overlay] {
        game::Language* tapped = self.Get();
        game::BLanguageOverlay* chooser = overlay.Get();
        if (!tapped || !chooser) return;
        game::BBaseUI::PlayButtonForwardSound();
        tapped->SetLanguage();
        chooser->ConfirmLanguage(*tapped);
    });
    return language;
}
}  // namespace

GameObject& BuildLanguageOverlay(World& _world) {
    const std::vector<engine::Language> languages = Localization::Current().Languages();
    GameObject& root = kit::MakeCanvas(_world, "Language Overlay", SortingOrder).gameObject();
    root.SetActive(false);
    UIImage* dim = &MakeDimmer(_world, root);
    const float listHeight = static_cast<float>(languages.size()) * (ButtonSize.y + ButtonGap);
    const Vec2 panelSize{ButtonSize.x + 200.0f, listHeight + HeaderHeight + 120.0f};
    GameObject& container = kit::MakeUiObject(_world, root, "Container", {0.5f, 0.5f}, {}, panelSize).gameObject();
    MakeFramedPanel(_world, container, panelSize, Rim, 48.0f);
    const float headerY = panelSize.y / 2.0f - 16.0f - HeaderHeight / 2.0f;
    MakePanel(_world, container, "Header Band", {0.0f, headerY}, {panelSize.x - 32.0f, HeaderHeight}, HeaderBand, 36.0f);
    MakeTermLabel(_world, container, "Language/Header", 60.0f, {60.0f, headerY}, {panelSize.x - 380.0f, HeaderHeight}, Cream).bold =
        true;

    Button& close = MakeButton(_world, container, "Close Language Button", "Back", {-panelSize.x / 2.0f + 140.0f, headerY},
                               {200.0f, 96.0f}, CancelFill);
    auto& overlay = AddWired<game::BLanguageOverlay>(root, [&](game::BLanguageOverlay& _overlay) {
        _overlay.bg = dim;
        _overlay.container = &container;
    });
    const Ref<game::BLanguageOverlay> chooser(&overlay);
    close.onClick.Add([chooser] {
        if (game::BLanguageOverlay* language = chooser.Get()) {
            game::BBaseUI::PlayButtonBackwardSound();
            language->Close();
        }
    });
    float y = headerY - HeaderHeight / 2.0f - 40.0f - ButtonSize.y / 2.0f;
    for (const engine::Language& language : languages) {
        MakeLanguageButton(_world, container, language, y, overlay);
        y -= ButtonSize.y + ButtonGap;
    }
    return root;
}

}  // namespace content::overlay
