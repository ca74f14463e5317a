#pragma once

#include "engine/core/GameObject.h"

namespace content {

// Registers the fixed and the parallax backdrops of both environments.
void RegisterBackgrounds();

// Puts the environment dresser under the camera: it picks the ambient particles and backdrops of
// the current environment when the scene starts.
void BuildAmbience(engine::GameObject& _camera);

}  // namespace content
