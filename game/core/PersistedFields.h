#pragma once

#include <concepts>
#include <type_traits>

namespace game {

// The object a VisitPersisted walks: the record itself, read-only (to save it) or writable (to load
// into it).
template <class Self, class Record>
concept PersistedSelf = std::same_as<std::remove_const_t<Self>, Record>;

}  // namespace game
