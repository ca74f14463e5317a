#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LocalizedText;

// Fills the promotion dialog with the next tier's description and perk, by the current promotion.
class BPromoteDialogText : public engine::Component {
public:
    engine::Ref<LocalizedText> body2;
    engine::Ref<LocalizedText> body3;
    // Indexed by the current promotion level.
    std::vector<std::string> promotions;
    std::vector<std::string> perks;

    // Shows the texts of the tier after the current one (nothing past the last).
    void Refresh();

protected:
    void Start() override { Refresh(); }
};

}  // namespace game
