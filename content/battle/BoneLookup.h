#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content::battle {

// The bone of that name anywhere under a rig root (bones nest under their parent bones), or null.
inline engine::Transform* FindBone(engine::Transform& _node, std::string_view _name) {
    for (engine::Transform* child : _node.Children()) {
        if (child->gameObject().name == _name) return child;
        if (engine::Transform* found = FindBone(*child, _name)) return found;
    }
    return nullptr;
}

}  // namespace content::battle
