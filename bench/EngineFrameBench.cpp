// One engine frame of a busy scene: 1,000 objects with an updating component each, 200 routines
// waiting on timers and 200 looping tweens. Reported per frame; a 60 fps frame is 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace {

class Spinner : public engine::Component {
protected:
    void Update() override { transform().localRotation += 30.0f * engine::Time::DeltaTime(); }
};

class Pulser : public engine::Component {
public:
    static engine::Routine Pulse(Pulser* _self) {
        for (;;) {
            co_await engine::WaitSeconds(0.05 + (_self->GetInstanceID() % 7) * 0.01);
            _self->beats++;
        }
    }
    int beats = 0;
};

void EngineFrame(benchmark::State& _state) {
    auto world = std::make_unique<engine::World>();
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* object = world->CreateObject("object");
        object->transform().localPosition = {static_cast<float>(i % 40) * 50.0f, static_cast<float>(i / 40) * 40.0f};
        object->AddComponent<Spinner>();
        if (i < 200) {
            Pulser* pulser = object->AddComponent<Pulser>();
            pulser->StartRoutine(Pulser::Pulse(pulser));
        } else if (i < 400) {
            engine::TweenLocalMoveY(object->transform(), object->transform().localPosition.y + 80.0f, 1.5f)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    world->Step(1.0 / 60.0);
    for (auto _ : _state) world->Step(1.0 / 60.0);
    _state.counters["routines"] = static_cast<double>(world->Routines().RunningCount());
    _state.counters["tweens"] = static_cast<double>(world->System<engine::TweenSystem>().ActiveCount());
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
