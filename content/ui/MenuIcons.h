#pragma once

#include <memory>

namespace engine {
class Image;
}

// The round icons of the menus: the HUD's pause button and the music and sound switches in both
// their looks (a red slash over the muted ones).
namespace content::menuicons {

std::shared_ptr<const engine::Image> PauseIcon();
std::shared_ptr<const engine::Image> MusicOn();
std::shared_ptr<const engine::Image> MusicOff();
std::shared_ptr<const engine::Image> SfxOn();
std::shared_ptr<const engine::Image> SfxOff();

}  // namespace content::menuicons
