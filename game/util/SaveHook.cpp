#include "game/util/SaveHook.h"

namespace game {

void SaveHook::Install(std::function<void()> _save) { save = std::move(_save); }

void SaveHook::Request() {
    if (save) save();
}

}  // namespace game
