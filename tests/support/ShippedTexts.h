#pragma once

#include "engine/l10n/Localization.h"
#include "engine/store/Paths.h"

namespace testing_support {

// The game's own text tables, in English, as the current localisation for the holder's life, so a
// test reads the texts a player would see.
class ShippedTexts {
public:
    ShippedTexts() {
        texts.LoadDirectory(engine::Paths::ContentDirectory() / "text");
        previous = engine::Localization::Install(&texts);
    }
    ~ShippedTexts() { engine::Localization::Install(previous); }
    ShippedTexts(const ShippedTexts&) = delete;
    ShippedTexts& operator=(const ShippedTexts&) = delete;

    engine::Localization texts;

private:
    engine::Localization* previous = nullptr;
};

}  // namespace testing_support
