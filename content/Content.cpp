#include "content/Content.h"

#include "content/audio/Sounds.h"
#include "content/scenes/PlaceholderScenes.h"

namespace content {

void RegisterAll() {
    RegisterSounds();
    RegisterPlaceholderScenes();
}

std::string_view FirstSceneName() { return "Title"; }

}  // namespace content
