#pragma once

#include <span>

#include "game/core/GameEnums.h"
#include "src/AppOptions.h"

namespace app {

// Boots the game the way the options ask (seed, services, fonts, audio, world, first scene), runs
// it in a window or headless until it ends, and returns the process exit code: 0 on a clean run,
// 1 when the game could not start (another copy already runs with the same data folder, say) or its
// screenshot could not be written, 2 when --scene names no scene of the game.
int RunApp(const AppOptions& _options);

// Puts the app's services on the persistent manager object of the current world: the sponsorship
// fetch, the analytics lifecycle and the reminders scheduled while the app is in the background.
void LaunchAppServices();

// --skip-tutorial: loads the stored progress (a new game's when there is none), marks the scripted
// tutorial as done and saves it, in the current key-value store.
void SkipTutorialInSave();

// --mods: loads the stored progress (a new game's when there is none), unlocks the mods and
// equips them, the first in slot 1 and the second (if any) in slot 2, the other slot emptied,
// and saves it. The second slot is filled whatever the promotion: testers try any pair.
void EquipModsInSave(std::span<const game::ModType> _mods);

// The whole program after the program name: reads the command line, prints the help or one error
// line (exit code 2), else runs the app.
int AppMain(std::span<const std::string_view> _arguments);

}  // namespace app
