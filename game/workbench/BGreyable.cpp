#include "game/workbench/BGreyable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

BGreyable& BGreyable::Of(engine::GameObject& _object) {
    if (BGreyable* found = _object.GetComponent<BGreyable>()) return *found;
    return *_object.AddComponent<BGreyable>();
}

void BGreyable::Remember() {
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        const bool known = std::any_of(authored.begin(), authored.end(), [graphic](const auto& _entry) { return _entry.first == graphic; });
        if (!known) authored.emplace_back(graphic, graphic->color);
    }
}

void BGreyable::SetGreyed(bool _greyed) {
    // Colours are taken afresh each time the look greys, so a colour changed while it was live
    // comes back as it was changed.
    if (!greyed) {
        authored.clear();
        Remember();
    }
    greyed = _greyed;
    for (const auto& [ref, colour] : authored) {
        engine::Graphic* graphic = ref.Get();
        if (!graphic) continue;
        // Only the colour is greyed: a fade running on the alpha keeps its say.
        const engine::Color shown = _greyed ? engine::Color{colour.r * Grey.r, colour.g * Grey.g, colour.b * Grey.b, colour.a} : colour;
        graphic->color = shown.WithAlpha(graphic->color.a);
    }
}

}  // namespace game
