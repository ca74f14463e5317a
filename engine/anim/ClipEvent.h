#pragma once

#include <string>

namespace engine {

// A named moment keyed on a clip ("Contact", "VFXTrigger", footsteps), with an optional payload
// for whoever listens. Time is in seconds from the clip's start.
struct ClipEvent {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

}  // namespace engine
