#include "content/scenes/GameplayScene.h"

#include <string>

#include "content/audio/SoundPaths.h"
#include "content/battle/BattleHud.h"
#include "content/battle/EffectTemplates.h"
#include "content/friends/FriendlyMonsterContent.h"
#include "content/mods/ModHuds.h"
#include "content/pickups/PickupContent.h"
#include "content/scenes/SceneKit.h"
#include "content/tutorial/TutorialContent.h"
#include "content/ui/LoadingDisplay.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/PauseOverlayTemplate.h"
#include "content/world/Backgrounds.h"
#include "content/world/WorldContent.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/app/AdMob.h"
#include "game/battle/BBattleTextDisplay.h"
#include "game/battle/BCameraBattleZoom.h"
#include "game/battle/BCameraShake.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/BDifficultyManager.h"
#include "game/core/BGameplayInit.h"
#include "game/core/BTimerHUD.h"
#include "game/core/SceneNames.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "game/world/BCurrencyPool.h"
#include "game/world/BOpeningBusySign.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"

namespace content {

using namespace engine;

namespace {

constexpr Color SeaDeep = Color::Hex(0x0d3a52);
// The cover the island opens behind, and the busy sign over it, both under the heroine select.
constexpr int OpeningCoverSortingOrder = 60;
constexpr int BusySignSortingOrder = 70;

// The party, with the friendly monsters standing by the heroine under it.
void BuildNavigationParty(World& _world) {
    GameObject* object = _world.CreateObject("Navigation Party");
    PlaceFriendlyMonsters(*object);
    auto* party = object->AddComponent<game::BPlayerNavParty>();
    party->gameplayMusic = AudioClips::Find(SoundPaths::NavigationMusic);
    party->gameplayHurryupMusic = AudioClips::Find(SoundPaths::HurryUpMusic);
    party->gameplayAmbience = AudioClips::Find(SoundPaths::IslandAmbience);
    party->victorySting = AudioClips::Find(SoundPaths::VictorySting);
    party->gameoverSting = AudioClips::Find(SoundPaths::GameOverSting);
    party->screenTransitionInSound = AudioClips::Find(SoundPaths::TransitionIn);
    party->screenTransitionOutSound = AudioClips::Find(SoundPaths::TransitionOut);
    party->effectsData.cinderjackMove = AudioClips::Find(SoundPaths::CinderjackMove);
    party->effectsData.zipstreakMove = AudioClips::Find(SoundPaths::ZipstreakMove);
    for (std::string_view step : SoundPaths::VoltcragFootSteps) party->effectsData.voltcragFootSteps.push_back(AudioClips::Find(step));
}

// The camera shakes with the hits and leans in for a battle; the fight banner opens each battle.
void BuildBattleFeedback(World& _world, GameObject& _camera) {
    _camera.AddComponent<game::BCameraShake>();
    _camera.AddComponent<game::BCameraBattleZoom>();
    _world.CreateObject("Battle Text Display")->AddComponent<game::BBattleTextDisplay>();
    BuildEffectsPool(_world);
}

// The island opens behind a cover, which the navigator takes away once the rooms stand; until the
// heroine is in and moves are taken, the loading sign in the corner says the game is busy.
void BuildOpening(World& _world) {
    Canvas& cover = kit::MakeCanvas(_world, "Opening Cover", OpeningCoverSortingOrder);
    overlay::MakeStretched(_world, cover.gameObject(), "Cover").gameObject().AddComponent<UIImage>()->color = overlay::FadeBlack;
    if (game::BWorldMapDragger* dragger = game::BWorldMapDragger::Instance()) dragger->launcher = &cover.gameObject();

    Canvas& signCanvas = kit::MakeCanvas(_world, "Busy Sign", BusySignSortingOrder);
    const overlay::LoadingDisplay loading = overlay::MakeLoadingDisplay(_world, signCanvas.gameObject(), 0.0f);
    auto* sign = signCanvas.gameObject().AddComponent<game::BOpeningBusySign>();
    for (engine::Graphic* graphic : loading.graphics) {
        graphic->raycastTarget = false;
        sign->graphics.emplace_back(graphic);
    }
}

}  // namespace

void BuildGameplayScene(World& _world) {
    // First, so the run is prepared before anything else in the scene starts.
    _world.CreateObject("Gameplay Init")->AddComponent<game::BGameplayInit>();
    // Before the world map, whose first rooms already draw their enemies from its weights.
    _world.CreateObject("Difficulty Manager")->AddComponent<game::BDifficultyManager>();
    GameObject& camera = kit::MakeCamera(_world, SeaDeep);
    camera.AddComponent<AudioListener>();
    BuildAmbience(camera);
    BuildBattleFeedback(_world, camera);
    _world.CreateObject("Currency Pool")->AddComponent<game::BCurrencyPool>();
    Templates::Instantiate(WorldMapTemplate);
    Templates::Instantiate(std::string(TimerHudPath));
    GameObject* battleHud = Templates::Instantiate(std::string(BattleHudPath));
    Templates::Instantiate(std::string(ActiveRefreshHudPath));
    Templates::Instantiate(std::string(IdleEarnBannerPath));
    BuildTutorial(_world, battleHud);
    _world.CreateObject("AdMob")->AddComponent<game::AdMob>();
    Templates::Instantiate(game::BGirlSelectOverlay::TemplatePath);
    Templates::Instantiate(game::BResultsOverlay::TemplatePath);
    overlay::BuildPauseOverlay(_world);
    BuildNavigationParty(_world);
    BuildOpening(_world);
}

void RegisterGameplayScene() { SceneManager::Register(std::string(game::SceneNames::Gameplay), BuildGameplayScene); }

}  // namespace content
