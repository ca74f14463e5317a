#pragma once

#include <string>
#include <vector>

#include "engine/tween/TweenSystem.h"
#include "tests/support/WorldFixture.h"

namespace tween_test {

// A world with its tween system and one float the tweens drive.
class TweenFixture : public testing_support::WorldFixture {
protected:
    engine::TweenHandle Linear(float _from, float _to, float _duration) {
        return tweens.FromTo<float>(nullptr, [this](float _v) { value = _v; }, _from, _to, _duration)
            .SetEase(engine::Ease::Linear);
    }
    // Records every callback of the tween into `events` by name.
    engine::TweenHandle& Record(engine::TweenHandle& _tween) {
        return _tween.OnStart([this] { events.push_back("start"); })
            .OnUpdate([this] { events.push_back("update"); })
            .OnStepComplete([this] { events.push_back("step"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
    int Count(const std::string& _event) const {
        int n = 0;
        for (const std::string& e : events) n += e == _event ? 1 : 0;
        return n;
    }

    engine::TweenSystem& tweens = world->System<engine::TweenSystem>();
    float value = -1.0f;
    std::vector<std::string> events;
};

}  // namespace tween_test
