#include "content/ui/GenericConfirmTemplate.h"

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/LocalizedText.h"

namespace content::overlay {

using namespace engine;

namespace {
// Above the screens' own overlays, below the fade.
constexpr int SortingOrder = 500;
constexpr Vec2 PanelSize{1120.0f, 660.0f};
constexpr float Rim = 8.0f;
constexpr float HeaderHeight = 150.0f;
constexpr Vec2 ButtonSize{400.0f, 130.0f};
}  // namespace

GameObject* BuildGenericConfirm(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "GenericConfirmOverlay", SortingOrder).gameObject();
    root.SetActive(false);
    UIImage* dim = &MakeDimmer(_world, root);

    GameObject& container = kit::MakeUiObject(_world, root, "Container", {0.5f, 0.5f}, {}, PanelSize).gameObject();
    MakeFramedPanel(_world, container, PanelSize, Rim, 48.0f);
    const float headerY = PanelSize.y / 2.0f - 16.0f - HeaderHeight / 2.0f;
    MakePanel(_world, container, "Header Band", {0.0f, headerY}, {PanelSize.x - 32.0f, HeaderHeight}, HeaderBand,
              36.0f);
    UIText& header =
        MakeTermLabel(_world, container, "", 64.0f, {0.0f, headerY}, {PanelSize.x - 96.0f, HeaderHeight}, Cream);
    header.bold = true;
    UIText& body = MakeTermLabel(_world, container, "", 46.0f, {0.0f, 30.0f}, {PanelSize.x - 160.0f, 240.0f}, BodyText);

    const float buttonsY = -PanelSize.y / 2.0f + 40.0f + ButtonSize.y / 2.0f;
    Button& cancel =
        MakeButton(_world, container, "Cancel Button", "Cancel", {-240.0f, buttonsY}, ButtonSize, CancelFill);
    Button& confirm =
        MakeButton(_world, container, "Confirm Button", "Confirm", {240.0f, buttonsY}, ButtonSize, ConfirmFill);
    cancel.onClick.Add([] { game::BBaseUI::PlayButtonBackwardSound(); });
    confirm.onClick.Add([] { game::BBaseUI::PlayButtonForwardSound(); });

    AddWired<game::BGenericConfirmOverlay>(root, [&](game::BGenericConfirmOverlay& _dialog) {
        _dialog.bg = dim;
        _dialog.container = &container;
        _dialog.header = header.gameObject().GetComponent<game::LocalizedText>();
        _dialog.body = body.gameObject().GetComponent<game::LocalizedText>();
        _dialog.confirm = &confirm;
        _dialog.defaultFocus = &confirm;
        _dialog.cancel = &cancel;
    });
    return &root;
}

}  // namespace content::overlay
