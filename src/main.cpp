#include <malloc.h>

#include <string_view>
#include <vector>

#include "engine/core/AppName.h"
#include "src/AppBoot.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures and surfaces of a few megabytes come and go while the game draws. With a fixed
    // threshold the allocator maps each on its own and gives it back when freed, instead of
    // raising the threshold and leaving the heap holding every size it ever saw.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Log lines start with it, and the saves live in a folder of that name.
    engine::AppName::Set("skerry");
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return app::AppMain(arguments);
}
