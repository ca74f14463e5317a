#pragma once

namespace engine {
class World;
}
namespace game {
class BWorkbenchUI;
}

namespace content::bench {

// The chip bench of the workbench scene on a canvas of its own above the workbench, hidden until
// the workbench's bench button launches it.
game::BWorkbenchUI& BuildChipBench(engine::World& _world);

}  // namespace content::bench
