#include "game/workbench/WorkbenchManager.h"

#include "game/core/DesignValuesWorkbench.h"
#include "game/util/Utilities.h"

namespace game {

ChipType WorkbenchManager::GetRandomChip() {
    return Utilities::GetWeightedRandomItem(DesignValues::WorkbenchValues::ChipChance);
}

}  // namespace game
