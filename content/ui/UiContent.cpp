/*
 * Ties the path of each overlay template, and the name of one scene, to the function that builds
 * it. Nothing is built here: the registries receive only the builder functions, so a path or name
 * can be resolved through them once this has run.
 */
#include "content/ui/UiContent.h"

#include <string>

#include "content/ui/DebugOverlayTemplate.h"
#include "content/ui/EmptyDebugScene.h"
#include "content/ui/FadeCanvasTemplate.h"
#include "content/ui/GenericConfirmTemplate.h"
#include "content/ui/GiftTemplate.h"
#include "content/ui/GirlSelectTemplate.h"
#include "content/ui/PrizeMachineTemplates.h"
#include "content/ui/ResultsTemplate.h"
#include "content/ui/UnsavedProgressNoticeTemplate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/core/SceneNames.h"
#include "game/debug/BDebugOverlay.h"
#include "game/ui/BConfirmPrizeMachineOverlay.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "game/ui/BScreenFade.h"
#include "game/ui/BWinAPrizeOverlay.h"
#include "game/ui/UnsavedProgressNotice.h"

namespace content {

void RegisterUiContent() {
    using engine::Templates;
    // The path comes from the behaviour class itself, so a changed path needs no edit here. The
    // builder on the same line must be the one that makes that behaviour's overlay.
    Templates::Register(std::string(game::BScreenFade::TemplatePath), overlay::BuildFadeCanvas);
    Templates::Register(std::string(game::BGenericConfirmOverlay::TemplatePath), overlay::BuildGenericConfirm);
    Templates::Register(std::string(game::BGirlSelectOverlay::TemplatePath), overlay::BuildGirlSelect);
    Templates::Register(std::string(game::BResultsOverlay::TemplatePath), overlay::BuildResultsOverlay);
    Templates::Register(std::string(game::BGiftOverlay::TemplatePath), overlay::BuildGiftOverlay);
    Templates::Register(std::string(game::BWinAPrizeOverlay::TemplatePath), overlay::BuildWinAPrize);
    Templates::Register(std::string(game::BConfirmPrizeMachineOverlay::TemplatePath), overlay::BuildConfirmPrizeMachine);
    Templates::Register(std::string(game::UnsavedProgressNotice::TemplatePath), overlay::BuildUnsavedProgressNotice);
    // The debug overlay has two layouts, and the flag picks the path: true belongs to the in-game
    // builder, false to the settings one. Swapping them would open the wrong layout.
    Templates::Register(game::BDebugOverlay::TemplatePath(true), overlay::BuildInGameDebugOverlay);
    Templates::Register(game::BDebugOverlay::TemplatePath(false), overlay::BuildSettingsDebugOverlay);
    // This builder makes a scene, so it goes to the scene manager and not to the templates.
    engine::SceneManager::Register(std::string(game::SceneNames::Intermediate), overlay::BuildEmptyDebugScene);
}

}  // namespace content
