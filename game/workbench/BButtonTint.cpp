/*
 * Switches a button between its own colours and a darkened copy of them, adding the component that
 * remembers the colours on first use.
 */
#include "game/workbench/BButtonTint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/ui/GraphicTweens.h"

namespace game {

void BButtonTint::Set(engine::Button& _button, bool _usable, float _time) {
    _button.interactable = _usable;
    BButtonTint* tint = _button.gameObject().GetComponent<BButtonTint>();
    if (!tint) tint = _button.gameObject().AddComponent<BButtonTint>();
    tint->Apply(_usable, _time);
}

void BButtonTint::Apply(bool _usable, float _time) {
    // The first call has to come while the graphics still wear their own colours. A graphic added
    // after it is never tinted.
    if (!captured) {
        captured = true;
        for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true))
            authored.emplace_back(graphic, graphic->color);
    }
    for (const auto& [ref, colour] : authored) {
        engine::Graphic* graphic = ref.Get();
        if (!graphic) continue;
        // Greying scales red, green and blue but keeps alpha: (0.8, 0.6, 0.4) becomes (0.4, 0.3,
        // 0.2).
        const engine::Color look =
            _usable ? colour : engine::Color{colour.r * GreyShare, colour.g * GreyShare, colour.b * GreyShare, colour.a};
        if (_time <= 0.0f)
            graphic->color = look;
        else
            TweenGraphicColor(*graphic, look, _time);
    }
}

}  // namespace game
