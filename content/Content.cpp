#include "content/Content.h"

#include "content/audio/Sounds.h"
#include "content/battle/BattleSounds.h"
#include "content/boot/BootScene.h"
#include "content/battle/BattleHud.h"
#include "content/battle/EffectTemplates.h"
#include "content/characters/CharacterContent.h"
#include "content/difficulty/DifficultyContent.h"
#include "content/friends/FriendlyMonsterContent.h"
#include "content/mods/ModHuds.h"
#include "content/pickups/PickupContent.h"
#include "content/scenes/CreditsScene.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/TitleScene.h"
#include "content/scenes/UpgradeScene.h"
#include "content/ui/UiContent.h"
#include "content/world/WorldContent.h"
#include "game/core/SceneNames.h"

namespace content {

void RegisterAll() {
    RegisterSounds();
    battle::RegisterBattleSounds();
    RegisterDifficulty();
    RegisterPickups();
    RegisterEffects();
    RegisterWorld();
    RegisterUiContent();
    RegisterBattleHud();
    RegisterModHuds();
    RegisterFriendlyMonsters();
    RegisterCharacters();
    RegisterBootScenes();
    RegisterTitleScene();
    RegisterCreditsScene();
    RegisterGameplayScene();
    RegisterUpgradeScene();
}

std::string_view FirstSceneName() { return game::SceneNames::Boot; }

}  // namespace content
