#pragma once

#include <string_view>

namespace game {

// The language the player chose, kept in the key-value store beside the save (under
// StoreKey), so the game starts in it again. Erasing the store (the data reset) forgets it.
class LanguageSetting {
public:
    static constexpr std::string_view StoreKey = "language";

    // Switches the game to the language and keeps the choice; false (nothing changes) when no
    // table for the code is loaded.
    static bool Apply(std::string_view _code);
    // Switches to the kept language, if any is kept and loaded.
    static void Restore();
};

}  // namespace game
