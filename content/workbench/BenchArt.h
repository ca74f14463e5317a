#pragma once

#include <memory>

#include "game/workbench/SingleModUpgradeData.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The pictures of the mod tab and the chip bench, painted once on first use and shared.
namespace content::benchart {

// Every sprite of the mod rows: the chip-kind circles (bright when bought, dark when not), the
// three row backings and each mod's icon as bought, not bought (greyed) and equipped (ringed).
std::shared_ptr<const game::SingleModUpgradeData> ModRowArt();
// The bench's scrap pad: a riveted steel plate with three chip sockets.
std::shared_ptr<const engine::Image> ScrapPad();
// An empty chip socket with a plus mark.
std::shared_ptr<const engine::Image> EmptySocket();
// The bench's header plate: a workbench vice over crossed wrenches.
std::shared_ptr<const engine::Image> BenchBadge();
// Sets the size of a button's label, so the longest translation of it fits the face.
void SetLabelSize(engine::Button& _button, float _fontSize);

}  // namespace content::benchart
