#include <string_view>
#include <vector>

#include "engine/core/AppName.h"
#include "src/AppBoot.h"

int main(int argc, char** argv) {
    // Log lines start with it, and the saves live in a folder of that name.
    engine::AppName::Set("skerry");
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return app::AppMain(arguments);
}
