#include "engine/services/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct DesktopNotifications::State {
    using SteadyTime = std::chrono::steady_clock::time_point;
    struct Pending {
        SteadyTime due;
        std::string title;
        std::string text;
    };

    std::string appName;
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Pending> pending;
    bool stop = false;
    bool closeShown = false;
    bool exited = false;
    std::condition_variable finished;
    std::atomic<bool> probed{false};
    std::atomic<bool> unavailable{false};
    // Only the worker touches these.
    std::vector<NotifyNotification*> shown;
};

namespace {

using State = DesktopNotifications::State;

bool ServiceAnswers(const std::string& _appName) {
    if (!notify_is_initted() && !notify_init(_appName.c_str())) return false;
    char* name = nullptr;
    char* vendor = nullptr;
    char* version = nullptr;
    char* specVersion = nullptr;
    const bool answered = notify_get_server_info(&name, &vendor, &version, &specVersion);
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(specVersion);
    return answered;
}

void CloseAll(std::vector<NotifyNotification*>& _shown) {
    for (NotifyNotification* notification : _shown) {
        notify_notification_close(notification, nullptr);
        g_object_unref(notification);
    }
    _shown.clear();
}

void Show(State& _state, const State::Pending& _item) {
    NotifyNotification* notification = notify_notification_new(_item.title.c_str(), _item.text.c_str(), nullptr);
    GError* error = nullptr;
    if (notify_notification_show(notification, &error)) {
        _state.shown.push_back(notification);
        return;
    }
    Log::WarningOnce("desktop notification not shown", std::string("a desktop notification could not be shown: ") +
                                                           (error ? error->message : "no reason given"));
    if (error) g_error_free(error);
    g_object_unref(notification);
}

void Serve(State& _state) {
    State& state = _state;
    const bool answers = ServiceAnswers(state.appName);
    state.unavailable.store(!answers);
    if (!answers) {
        Log::Warning("desktop notifications: no notification service answers; none will be shown");
        {
            std::lock_guard lock(state.mutex);
            state.pending.clear();
        }
        state.probed.store(true);
        return;
    }
    state.probed.store(true);
    std::unique_lock lock(state.mutex);
    for (;;) {
        const auto earliest = std::min_element(state.pending.begin(), state.pending.end(),
                                               [](const State::Pending& _a, const State::Pending& _b) { return _a.due < _b.due; });
        const auto ready = [&] { return state.stop || state.closeShown || !state.pending.empty(); };
        if (earliest == state.pending.end()) state.wake.wait(lock, ready);
        else state.wake.wait_until(lock, earliest->due);
        if (state.stop) break;
        const bool close = std::exchange(state.closeShown, false);
        const auto now = std::chrono::steady_clock::now();
        std::vector<State::Pending> due;
        for (auto it = state.pending.begin(); it != state.pending.end();) {
            if (it->due <= now) {
                due.push_back(std::move(*it));
                it = state.pending.erase(it);
            } else {
                ++it;
            }
        }
        lock.unlock();
        if (close) CloseAll(state.shown);
        for (const State::Pending& item : due) Show(state, item);
        lock.lock();
    }
    lock.unlock();
    for (NotifyNotification* notification : state.shown) g_object_unref(notification);
    state.shown.clear();
}

void Work(std::shared_ptr<State> _state) {
    Serve(*_state);
    std::lock_guard lock(_state->mutex);
    _state->exited = true;
    _state->finished.notify_all();
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string _appName) : state(std::make_shared<State>()) {
    state->appName = std::move(_appName);
    worker = std::thread(Work, state);
}

DesktopNotifications::~DesktopNotifications() {
    std::unique_lock lock(state->mutex);
    state->stop = true;
    state->wake.notify_all();
    // A desktop bus that hangs must not hold up quitting: a worker still inside a call after a
    // moment is left to finish on its own (it shares the state).
    const bool exited = state->finished.wait_for(lock, QuitWait, [this] { return state->exited; });
    lock.unlock();
    if (exited) worker.join();
    else worker.detach();
}

bool DesktopNotifications::AreEnabled() const { return !state->unavailable.load(); }

bool DesktopNotifications::HasProbed() const { return state->probed.load(); }

void DesktopNotifications::Schedule(std::chrono::seconds _delay, const std::string& _title, const std::string& _text) {
    if (state->unavailable.load()) return;
    {
        std::lock_guard lock(state->mutex);
        state->pending.push_back({std::chrono::steady_clock::now() + std::max(_delay, std::chrono::seconds::zero()), _title, _text});
    }
    state->wake.notify_all();
}

void DesktopNotifications::CancelAll() {
    {
        std::lock_guard lock(state->mutex);
        state->pending.clear();
        state->closeShown = true;
    }
    state->wake.notify_all();
}

}  // namespace engine
