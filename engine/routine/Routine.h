#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class RoutineScheduler;

// What a suspended routine waits for before the scheduler resumes it. Every wait lasts at least
// until the next frame, so a zero or negative delay never resumes in the frame that asked for it.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Until, While, Other };
    Kind kind = Kind::NextFrame;
    double due = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<struct RoutineState> other;
    std::uint64_t frame = 0;
};

// Shared by the scheduler, the coroutine's promise and every handle to the routine.
struct RoutineState {
    std::coroutine_handle<> coroutine;
    RoutineScheduler* scheduler = nullptr;
    const Component* owner = nullptr;
    std::shared_ptr<const Lifeline> ownerLife;
    RoutineWait wait;
    std::shared_ptr<RoutineState> child;
    std::string failure;
    bool done = false;
    bool executing = false;
    bool stopRequested = false;
};

// A timed sequence written as a C++20 coroutine (`Routine Blink() { co_await WaitSeconds(0.1f); ... }`).
// Nothing runs until it is started on a component or the world's scheduler. A lambda's captures do
// not live in the coroutine frame: pass what the routine needs as parameters, or use a member function.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Finish {
                bool await_ready() noexcept { return false; }
                void await_suspend(std::coroutine_handle<promise_type> _h) noexcept { _h.promise().state->done = true; }
                void await_resume() noexcept {}
            };
            return Finish{};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& _other) noexcept : coroutine(std::exchange(_other.coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    // Awaiting a routine inside another starts it on the same scheduler and owner, and resumes the
    // caller once it has finished. Stopping the caller stops it too.
    auto operator co_await() &&;

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> _h) : coroutine(_h) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(coroutine, {}); }

    std::coroutine_handle<promise_type> coroutine;
};

// Weak view of a started routine: true exactly while it is running, so a field holding one is the
// "sequence in progress" flag.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> _state) : state(std::move(_state)) {}

    bool IsRunning() const { return state && !state->done; }
    explicit operator bool() const { return IsRunning(); }
    void Reset() { state.reset(); }
    const std::shared_ptr<RoutineState>& State() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};

namespace detail {
// Marks the wait with the frame it began in.
void StampFrame(RoutineWait& _wait);

// Base of the awaitables: records the wait on the suspending routine's state.
template <class Derived>
struct WaitAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> _h) {
        RoutineWait wait = static_cast<Derived*>(this)->MakeWait();
        StampFrame(wait);
        _h.promise().state->wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the next frame.
struct NextFrame : detail::WaitAwaitable<NextFrame> {
    RoutineWait MakeWait() const { return {}; }
};

// Resumes once this many seconds of game time have passed (does not advance at time scale 0).
struct WaitSeconds : detail::WaitAwaitable<WaitSeconds> {
    explicit WaitSeconds(double _seconds) : seconds(_seconds) {}
    RoutineWait MakeWait() const;
    double seconds;
};

// Resumes once this many seconds of real time have passed, whatever the time scale.
struct WaitRealtime : detail::WaitAwaitable<WaitRealtime> {
    explicit WaitRealtime(double _seconds) : seconds(_seconds) {}
    RoutineWait MakeWait() const;
    double seconds;
};

// GCC 12 destroys a temporary with a destructor twice when it appears in a co_await expression
// (a lambda capturing a shared_ptr or a Ref, say). Name the predicate first:
//   const auto ready = [load] { return load->done; };
//   co_await WaitUntil(ready);

// Resumes on the first later frame on which the predicate holds.
struct WaitUntil : detail::WaitAwaitable<WaitUntil> {
    explicit WaitUntil(std::function<bool()> _predicate) : predicate(std::move(_predicate)) {}
    RoutineWait MakeWait() const { return {RoutineWait::Kind::Until, 0.0, predicate, nullptr, 0}; }
    std::function<bool()> predicate;
};

// Resumes on the first later frame on which the predicate no longer holds.
struct WaitWhile : detail::WaitAwaitable<WaitWhile> {
    explicit WaitWhile(std::function<bool()> _predicate) : predicate(std::move(_predicate)) {}
    RoutineWait MakeWait() const { return {RoutineWait::Kind::While, 0.0, predicate, nullptr, 0}; }
    std::function<bool()> predicate;
};

// Resumes once another, already started routine has finished (at once if it already has).
struct WaitFor : detail::WaitAwaitable<WaitFor> {
    explicit WaitFor(const RoutineHandle& _handle) : other(_handle.State()) {}
    bool await_ready() const noexcept { return !other || other->done; }
    RoutineWait MakeWait() const { return {RoutineWait::Kind::Other, 0.0, {}, other, 0}; }
    std::shared_ptr<RoutineState> other;
};

// Runs routines in start order, resuming each whose wait is over once per frame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait; _owner (nullable) ends it when destroyed.
    RoutineHandle Start(Routine _routine, const Component* _owner);
    void Stop(const RoutineHandle& _handle);
    void StopAllOwnedBy(const Component* _owner);
    void StopAll();
    // Resumes every routine whose wait is over; routines started meanwhile wait for the next frame.
    void ResumeDue();
    std::size_t RunningCount() const;

private:
    std::shared_ptr<RoutineState> Adopt(Routine _routine, const Component* _owner);
    void Run(RoutineState& _state);
    void Stop(RoutineState& _state);
    void Destroy(RoutineState& _state);
    bool Ready(const RoutineState& _state) const;

    std::vector<std::shared_ptr<RoutineState>> routines;
    friend struct SubRoutineAwaiter;
};

struct SubRoutineAwaiter {
    Routine routine;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> _parent);
    void await_resume() const noexcept {}
};

inline auto Routine::operator co_await() && { return SubRoutineAwaiter{std::move(*this)}; }

}  // namespace engine
