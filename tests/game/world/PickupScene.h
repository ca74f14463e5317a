#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/anim/BoneObjects.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Random.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerRouter.h"
#include "game/app/AdMob.h"
#include "game/app/RewardedAdvert.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/debug/BDebugOverlay.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BPauseOverlay.h"
#include "game/world/BCurrencyPool.h"
#include "game/world/BGoldCoinPickup.h"
#include "game/world/BHeartShardPickup.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/WorldFixture.h"

namespace pickup_testing {

// A gameplay scene cut down to what pickups need: a camera, pointer routing, a pause overlay
// that is not showing, the currency pool with small test pickups, fresh progress.
class PickupScene : public testing_support::WorldFixture {
protected:
    static constexpr float PickupClipLength = 0.3f;
    static constexpr float TapRadius = 40.0f;

    PickupScene() {
        engine::Random::Seed(11);
        engine::Input::Reset();
        game::BTutorialManager::ShownTimer = true;
        engine::Templates::Register(std::string(CoinPath), [](engine::World& _w) { return MakePickup<game::BGoldCoinPickup>(_w, "Coin"); });
        engine::Templates::Register(std::string(TimePath), [](engine::World& _w) { return MakePickup<game::BHeartShardPickup>(_w, "Time"); });
        world->System<engine::PointerRouter>();
        world->CreateObject("Camera")->AddComponent<engine::Camera2D>();
        world->CreateObject("Pause Overlay")->AddComponent<game::BPauseOverlay>();
        engine::GameObject* pools = world->CreateObject("CurrencyPool");
        pools->SetActive(false);
        auto* currency = pools->AddComponent<game::BCurrencyPool>();
        currency->goldPrefab = std::string(CoinPath);
        currency->timePickupPrefab = std::string(TimePath);
        pools->SetActive(true);
        game::BattleManager::StartNavigation();
        StepFrames(1);
    }
    ~PickupScene() override {
        world.reset();
        engine::Input::Reset();
        game::GameStatics::ResetAll();
    }

    // A pointer press and release on the world point, then the frame that routes it.
    void Tap(engine::Vec2 _world) {
        const engine::Vec2 screen = engine::Camera2D::Main()->WorldToScreen(_world);
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, 0, screen});
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, 0, screen});
        StepFrames(1);
    }
    void Tap(engine::GameObject& _object) { Tap(_object.transform().GetPosition()); }

    template <class T>
    int ActiveCount() const {
        return static_cast<int>(world->FindObjectsOfType<T>().size());
    }

    testing_support::SaveCountingStore store;

    static constexpr std::string_view CoinPath = "Tests/Pickups/Coin";
    static constexpr std::string_view TimePath = "Tests/Pickups/Time";

private:
    template <class T>
    static engine::GameObject* MakePickup(engine::World& _world, const char* _name) {
        static const auto rig = [] {
            auto data = std::make_shared<engine::SkeletonData>();
            data->Bone("Body")
                .Clip(engine::ClipBuilder("Idle", 1.0f).Scale("Body", {{0.0f, {1, 1}}, {1.0f, {1, 1}}}).Build())
                .Clip(engine::ClipBuilder("Pickup", PickupClipLength).Scale("Body", {{0.0f, {1, 1}}, {PickupClipLength, {0, 0}}}).Build());
            return data;
        }();
        engine::GameObject* root = _world.CreateObject(_name);
        root->SetActive(false);
        root->transform().localScale = {0.5f, 0.5f};
        root->AddComponent<engine::CircleCollider2D>()->radius = TapRadius / 0.5f;
        engine::GameObject* visual = _world.CreateObject("Visual", &root->transform());
        auto* anim = visual->AddComponent<engine::SkeletalAnimation>(rig);
        engine::CreateBoneObjects(*visual, *rig);
        engine::GameObject* shadow = _world.CreateObject("Shadow", &root->transform());
        T* pickup = root->AddComponent<T>();
        pickup->visual = anim;
        pickup->shadowObject = shadow;
        root->SetActive(true);
        return root;
    }
};

}  // namespace pickup_testing
