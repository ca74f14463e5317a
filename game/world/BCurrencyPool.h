#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ObjectPool;

// The gameplay scene's two pools of gold coins and time pickups, and the one way to place them:
// at once, or flying in on an arc from another point. One per gameplay scene.
class BCurrencyPool : public engine::Component {
public:
    static constexpr float goldTweenTime = 0.5f;
    static constexpr float JumpHeight = 180.0f;
    static constexpr int InitialPoolSize = 10;

    // Template paths of the two pickups.
    std::string goldPrefab = "Prefabs/Pickups/GoldCoin";
    std::string timePickupPrefab = "Prefabs/Pickups/TimePickup";

    // The live pool, or null.
    static BCurrencyPool* Instance() { return instance.Get(); }

    // A coin at _position. With a non-zero _from it flies in from there over goldTweenTime,
    // growing from nothing, and _action (optional) runs when it lands. Null when no pool exists.
    static engine::GameObject* CreateGoldAtLocation(engine::Vec2 _position, engine::Vec2 _from,
                                                    std::function<void()> _action = {});
    // A time pickup at _position, flying in from a non-zero _from like a coin. Null without a pool.
    static engine::GameObject* CreateTimePickupAtLocation(engine::Vec2 _position, engine::Vec2 _from);

    const std::shared_ptr<ObjectPool>& goldPool() const { return gold; }
    const std::shared_ptr<ObjectPool>& timePickupPool() const { return timePickups; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<ObjectPool> MakePool(const std::string& _templatePath);
    static engine::GameObject* Place(const std::shared_ptr<ObjectPool>& _pool, engine::Vec2 _position, engine::Vec2 _from,
                                     std::function<void()> _onLanded);

    static inline engine::Ref<BCurrencyPool> instance;

    std::shared_ptr<ObjectPool> gold;
    std::shared_ptr<ObjectPool> timePickups;
};

}  // namespace game
