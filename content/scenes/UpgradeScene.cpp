#include "content/scenes/UpgradeScene.h"

#include <string>

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"
#include "game/core/SceneNames.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/ui/BScreenFade.h"

namespace content {

using namespace engine;

namespace {

void BuildUpgrade(World& _world) {
    kit::MakeCamera(_world, overlay::PanelFill);
    GameObject& ui = kit::MakeCanvas(_world, "Upgrade Canvas").gameObject();
    overlay::MakeFramedPanel(_world, ui, {1200.0f, 640.0f}, 8.0f, 56.0f);
    overlay::MakeTermLabel(_world, ui, "Upgrade/Title", 80.0f, {0.0f, 170.0f}, {1100.0f, 120.0f}, overlay::Cream).bold = true;
    overlay::MakeTermLabel(_world, ui, "Upgrade/Coming", 48.0f, {0.0f, 10.0f}, {1050.0f, 180.0f}, overlay::BodyText);
    Button& back = overlay::MakeButton(_world, ui, "Title Button", "Upgrade/BackToTitle", {0.0f, -200.0f}, {460.0f, 130.0f},
                                       overlay::ConfirmFill);
    back.onClick.Add([] { game::BEmptySceneDebug::GoToScene(game::SceneNames::Title, true); });
    game::BScreenFade::StartFadeToClear(0.2f, true, {}, 0.25f);
}

}  // namespace

void RegisterUpgradeScene() { SceneManager::Register(std::string(game::SceneNames::Upgrade), BuildUpgrade); }

}  // namespace content
