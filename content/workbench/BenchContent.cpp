/*
 * Registers the sounds before the mod row template, whose rows look up their clips by name.
 */
#include "content/workbench/BenchContent.h"

#include "content/workbench/BenchSounds.h"
#include "content/workbench/ModTabContent.h"

namespace content {

void RegisterBenchContent() {
    benchsounds::RegisterBenchSounds();
    modtab::RegisterModTabTemplates();
}

}  // namespace content
