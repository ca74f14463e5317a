#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription of an Event; 0 is never handed out.
using EventToken = std::uint64_t;

// A multicast event: handlers run in subscription order. The handler list is immutable and swapped
// atomically on every add or remove, so a dispatch walks the list it started with: a handler
// removed during a dispatch still runs in that dispatch, one added runs from the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : handlers(std::make_shared<const List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler and returns the token that removes it.
    EventToken Add(Handler _handler) {
        const EventToken token = nextToken.fetch_add(1) + 1;
        Swap([&](List& list) { list.push_back({token, std::move(_handler)}); });
        return token;
    }

    // Removes the handler added under the token; an unknown token is ignored.
    void Remove(EventToken _token) {
        Swap([&](List& list) {
            std::erase_if(list, [&](const Entry& e) { return e.token == _token; });
        });
    }

    void Clear() {
        Swap([](List& list) { list.clear(); });
    }

    void Invoke(Args... _args) const {
        const std::shared_ptr<const List> snapshot = handlers.load();
        for (const Entry& entry : *snapshot) entry.handler(_args...);
    }

    std::size_t Count() const { return handlers.load()->size(); }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class Edit>
    void Swap(Edit&& _edit) {
        std::shared_ptr<const List> current = handlers.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            _edit(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (handlers.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers;
    std::atomic<EventToken> nextToken{0};
};

// Removes its handler from the event when it goes out of scope.
class ScopedConnection {
public:
    ScopedConnection() = default;
    template <class... Args>
    ScopedConnection(Event<Args...>& _event, typename Event<Args...>::Handler _handler)
        : disconnect([&_event, token = _event.Add(std::move(_handler))] { _event.Remove(token); }) {}
    ScopedConnection(ScopedConnection&& _other) noexcept : disconnect(std::exchange(_other.disconnect, {})) {}
    ScopedConnection& operator=(ScopedConnection&& _other) noexcept {
        if (this != &_other) {
            Reset();
            disconnect = std::exchange(_other.disconnect, {});
        }
        return *this;
    }
    ~ScopedConnection() { Reset(); }

    void Reset() {
        if (disconnect) std::exchange(disconnect, {})();
    }

private:
    std::function<void()> disconnect;
};

}  // namespace engine
