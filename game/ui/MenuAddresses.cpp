#include "game/ui/MenuAddresses.h"

#include <algorithm>
#include <cctype>

namespace game {

const std::string& MenuAddresses::RateUsAddress() {
    std::string lower = InstallerName;
    std::ranges::transform(lower, lower.begin(), [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    return lower.find("amazon") != std::string::npos ? RateUsAmazon : RateUsStore;
}

}  // namespace game
