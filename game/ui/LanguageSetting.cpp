#include "game/ui/LanguageSetting.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/store/KeyValueStore.h"

namespace game {

bool LanguageSetting::Apply(std::string_view _code) {
    if (!engine::Localization::Current().SetCurrentLanguage(_code)) return false;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.SetString(StoreKey, _code);
    if (!store.Flush()) engine::Log::Warning("the chosen language could not be kept for the next start");
    return true;
}

void LanguageSetting::Restore() {
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (!store.HasKey(StoreKey)) return;
    const std::string code = store.GetString(StoreKey);
    if (!engine::Localization::Current().SetCurrentLanguage(code))
        engine::Log::Warning("the kept language '{}' has no text table; staying in '{}'", code,
                             engine::Localization::Current().CurrentLanguage());
}

}  // namespace game
