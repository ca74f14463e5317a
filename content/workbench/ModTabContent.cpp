#include "content/ui/OverlayKit.h"
#include "content/workbench/WorkbenchContent.h"
#include "engine/ui/UIText.h"

namespace content::workbench {

void BuildModTab(engine::World& _world, engine::GameObject& _content) {
    overlay::MakeTermLabel(_world, _content, "Upgrade/Tab/Mod", 56.0f, {0.0f, 360.0f}, {ContentSize.x - 80.0f, 90.0f}, TabText).bold = true;
}

}  // namespace content::workbench
