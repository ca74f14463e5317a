/*
 * Gives a flyer its own tuning and a death that removes the whole object once the death clip
 * completes, or right away when no clip plays.
 */
#include "game/battle/BViduriAgent.h"

#include <memory>

#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/tween/RendererTweens.h"
#include "game/battle/AgentClips.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValuesEnemies.h"

namespace game {

namespace {
constexpr FlyerTuning ViduriTuning = FlyerTuning::Of<DesignValues::Viduri>();
constexpr float ShadowFadeSeconds = 0.2f;
}  // namespace

const FlyerTuning& BViduriAgent::tuning() const { return ViduriTuning; }

void BViduriAgent::onDeath() {
    OnBlockReleased();
    const engine::Ref<engine::GameObject> body(&gameObject());
    const std::shared_ptr<engine::TrackEntry> death = safePlayClip(AgentClips::Death);
    if (death) {
        // Holds a Ref, since the object may already have been destroyed another way when the clip
        // completes.
        death->Complete.Add([body](engine::TrackEntry&) {
            if (body) body->GetWorld().Destroy(body.Get());
        });
    } else {
        // The lines below still use this object, so they count on it staying alive until the
        // method returns.
        GetWorld().Destroy(&gameObject());
    }
    safePlayAudio(effectsData.DeathSound, 1.0f, 0.5f);
    // Set before the manager is told, so that whatever reacts to the lead's death already finds
    // her dead.
    isDead = true;
    if (BattleManager::EnemyPartyLead() == this) BattleManager::OnCurrentEnemyLeadDied();
    if (engine::GameObject* canvas = healthCanvas.Get()) canvas->SetActive(false);
    if (engine::GameObject* shadow = shadowObject.Get())
        for (engine::Renderer* sprite : shadow->GetComponentsInChildren<engine::Renderer>())
            engine::TweenFade(*sprite, 0.0f, ShadowFadeSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace game
