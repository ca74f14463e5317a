#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

class ObjectPool;

// The effects pool's mark on an object it handed out: which pool it goes back to, and a lease
// number that changes every time the object is handed out again. A late callback of an earlier
// use (a clip end, a tween, finished particles) names its lease and is ignored once the object
// has been taken back and handed out anew. An object whose pool is gone is destroyed instead.
class BPooledEffect : public engine::Component {
public:
    // What brings the object back by itself, besides an explicit return.
    enum class ReturnTrigger {
        // Only an explicit Return (clip ends and tweens call it).
        Manual,
        // The ParticleEmitter on the object has finished.
        ParticlesEnd,
        // The SpriteSheetAnimator on the object completed the named clip.
        SpriteClipEnd,
    };

    // Starts a new use of the object and returns its lease.
    std::uint64_t Lease(std::weak_ptr<ObjectPool> _pool, ReturnTrigger _trigger = ReturnTrigger::Manual,
                        std::string _spriteClip = {});
    std::uint64_t CurrentLease() const { return lease; }
    // The renderers of its bright flash (the effects pool's flash part), found once.
    const std::vector<engine::Ref<engine::Renderer>>& Flashes() const { return flashes; }
    bool IsOut() const { return out; }
    // Returns the object if _lease is still its current use; older leases are ignored.
    void Return(std::uint64_t _lease);
    // Returns the object now, whatever use it is in (the explicit releases).
    void ReturnNow();

protected:
    void Awake() override;
    // The emitter and animator may go first: let go of their events while they still exist.
    void OnDestroy() override;

private:
    std::weak_ptr<ObjectPool> pool;
    ReturnTrigger trigger = ReturnTrigger::Manual;
    std::string spriteClip;
    std::uint64_t lease = 0;
    bool out = false;
    std::vector<engine::Ref<engine::Renderer>> flashes;
    engine::ScopedConnection particlesFinished;
    engine::ScopedConnection spriteCompleted;
};

}  // namespace game
