#pragma once

#include <string>
#include <utility>
#include <variant>

#include "engine/core/Assert.h"

namespace engine {

// Why a piece of outside data (a save, a download) could not be used, in words for the log.
struct DataError {
    std::string message;
};

// A value, or the reason there is none. Checked where the data enters; reading the value of an
// error (or the error of a value) is a programmer error.
template <class T>
class [[nodiscard]] Expected {
public:
    Expected(T _value) : state(std::in_place_index<0>, std::move(_value)) {}
    Expected(DataError _error) : state(std::in_place_index<1>, std::move(_error)) {}

    bool HasValue() const { return state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    const T& Value() const& {
        CheckHasValue();
        return std::get<0>(state);
    }
    T& Value() & {
        CheckHasValue();
        return std::get<0>(state);
    }
    // By value, so that `for (auto& x : Read().Value())` does not outlive the temporary.
    T Value() && {
        CheckHasValue();
        return std::get<0>(std::move(state));
    }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    T operator*() && { return std::move(*this).Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    const DataError& Error() const {
        SK_ASSERT(!HasValue(), "Expected::Error read on a value");
        return std::get<1>(state);
    }
    T ValueOr(T _fallback) const& { return HasValue() ? std::get<0>(state) : std::move(_fallback); }

private:
    void CheckHasValue() const {
        SK_ASSERT(HasValue(), "Expected::Value read on an error: " + std::get<1>(state).message);
    }

    std::variant<T, DataError> state;
};

}  // namespace engine
