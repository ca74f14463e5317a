#include "content/ui/UiContent.h"

#include <string>

#include "content/ui/EmptyDebugScene.h"
#include "content/ui/FadeCanvasTemplate.h"
#include "content/ui/GenericConfirmTemplate.h"
#include "content/ui/GirlSelectTemplate.h"
#include "content/ui/UnsavedProgressNoticeTemplate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/core/SceneNames.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BScreenFade.h"
#include "game/ui/UnsavedProgressNotice.h"

namespace content {

void RegisterUiContent() {
    engine::Templates::Register(std::string(game::BScreenFade::TemplatePath), overlay::BuildFadeCanvas);
    engine::Templates::Register(std::string(game::BGenericConfirmOverlay::TemplatePath), overlay::BuildGenericConfirm);
    engine::Templates::Register(std::string(game::BGirlSelectOverlay::TemplatePath), overlay::BuildGirlSelect);
    engine::Templates::Register(std::string(game::UnsavedProgressNotice::TemplatePath), overlay::BuildUnsavedProgressNotice);
    engine::SceneManager::Register(std::string(game::SceneNames::Intermediate), overlay::BuildEmptyDebugScene);
}

}  // namespace content
