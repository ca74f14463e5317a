/*
 * Registers the workbench's sounds, then the mod tab's templates, through their own modules.
 */
#include "content/workbench/WorkbenchContent.h"

#include "content/workbench/BenchSounds.h"
#include "content/workbench/ModTabContent.h"

namespace content {

void RegisterWorkbenchContent() {
    benchsounds::RegisterBenchSounds();
    modtab::RegisterModTabTemplates();
}

}  // namespace content
