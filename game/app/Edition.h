#pragma once

namespace game {

// Which edition this build is: the standard one, or the partner edition for Fryhaven (the build
// setting SKERRY_EDITION=Fryhaven). Content marked OnlyInFryhaven or NotInFryhaven follows it.
struct Edition {
    static constexpr bool IsFryhaven = SKERRY_FRYHAVEN_EDITION != 0;
};

}  // namespace game
