#include "game/core/SaveMending.h"

#include "engine/core/Log.h"

namespace game {

void SaveMending::Report(std::string_view _what, std::string_view _found, std::string_view _mended) {
    engine::Log::Warning("the save holds {} = {}, which play cannot produce; mended to {}", _what, _found, _mended);
}

}  // namespace game
