#include "engine/routine/Routine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Float time sums drift; a wait that is due within a microsecond counts as due.
constexpr double DueSlack = 1e-6;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        state->failure = e.what();
    } catch (...) {
        state->failure = "unknown error";
    }
    Log::Error("a routine stopped with an error: {}", state->failure);
}

void detail::StampFrame(RoutineWait& _wait) { _wait.frame = Time::FrameCount(); }

RoutineWait WaitSeconds::MakeWait() const {
    return {RoutineWait::Kind::ScaledSeconds, Time::GameTime() + seconds, {}, nullptr, 0};
}

RoutineWait WaitRealtime::MakeWait() const {
    return {RoutineWait::Kind::RealSeconds, Time::RealtimeSinceStartup() + seconds, {}, nullptr, 0};
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

std::shared_ptr<RoutineState> RoutineScheduler::Adopt(Routine _routine, const Component* _owner) {
    auto coroutine = _routine.Release();
    SK_ASSERT(coroutine, "started an empty or already started routine");
    std::shared_ptr<RoutineState> state = coroutine.promise().state;
    state->coroutine = coroutine;
    state->scheduler = this;
    state->owner = _owner;
    state->ownerLife = _owner ? _owner->GetLifeline() : nullptr;
    routines.push_back(state);
    return state;
}

RoutineHandle RoutineScheduler::Start(Routine _routine, const Component* _owner) {
    std::shared_ptr<RoutineState> state = Adopt(std::move(_routine), _owner);
    Run(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Run(RoutineState& _state) {
    _state.executing = true;
    _state.coroutine.resume();
    _state.executing = false;
    if (_state.done || _state.stopRequested) Destroy(_state);
}

void RoutineScheduler::Stop(const RoutineHandle& _handle) {
    if (_handle.IsRunning()) Stop(*_handle.State());
}

void RoutineScheduler::Stop(RoutineState& _state) {
    if (_state.done) return;
    if (_state.executing) {
        // It is stopping itself (or its owner from inside it): finish once it suspends.
        _state.stopRequested = true;
        return;
    }
    Destroy(_state);
}

void RoutineScheduler::Destroy(RoutineState& _state) {
    _state.done = true;
    if (_state.child) Stop(*std::exchange(_state.child, nullptr));
    if (auto coroutine = std::exchange(_state.coroutine, {})) coroutine.destroy();
}

void RoutineScheduler::StopAllOwnedBy(const Component* _owner) {
    for (std::size_t i = 0; i < routines.size(); ++i) {
        const std::shared_ptr<RoutineState> state = routines[i];
        if (state->owner == _owner) Stop(*state);
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < routines.size(); ++i) {
        const std::shared_ptr<RoutineState> state = routines[i];
        Stop(*state);
    }
    routines.clear();
}

bool RoutineScheduler::Ready(const RoutineState& _state) const {
    const RoutineWait& wait = _state.wait;
    if (Time::FrameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::ScaledSeconds: return Time::GameTime() + DueSlack >= wait.due;
        case RoutineWait::Kind::RealSeconds: return Time::RealtimeSinceStartup() + DueSlack >= wait.due;
        case RoutineWait::Kind::Until: return wait.predicate();
        case RoutineWait::Kind::While: return !wait.predicate();
        case RoutineWait::Kind::Other: return !wait.other || wait.other->done;
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<RoutineState> state = routines[i];
        if (state->done) continue;
        if (state->ownerLife && !state->ownerLife->alive) {
            Destroy(*state);
            continue;
        }
        if (Ready(*state)) Run(*state);
    }
    std::erase_if(routines, [](const auto& s) { return s->done; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(routines.begin(), routines.end(), [](const auto& s) { return !s->done; }));
}

bool SubRoutineAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> _parent) {
    RoutineState& parent = *_parent.promise().state;
    SK_ASSERT(parent.scheduler, "a routine awaited another before it was started");
    RoutineScheduler& scheduler = *parent.scheduler;
    std::shared_ptr<RoutineState> child = scheduler.Adopt(std::move(routine), parent.owner);
    child->ownerLife = parent.ownerLife;
    parent.child = child;
    parent.wait = {RoutineWait::Kind::Other, 0.0, {}, child, Time::FrameCount()};
    scheduler.Run(*child);
    if (child->done) {
        // Finished without waiting: carry on at once, as if it had been inlined.
        parent.child.reset();
        return false;
    }
    return true;
}

}  // namespace engine
