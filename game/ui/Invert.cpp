#include "game/ui/Invert.h"

#include "engine/core/GameObject.h"

namespace game {

void Invert::SetInactive(bool _value) { gameObject().SetActive(!_value); }

}  // namespace game
