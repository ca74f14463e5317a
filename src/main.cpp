#include <string_view>
#include <vector>

#include "src/AppBoot.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return app::AppMain(arguments);
}
