#pragma once

namespace content {

// Registers the sounds and templates of the mod tab and the chip bench.
void RegisterBenchContent();

}  // namespace content
