#include "game/world/EnvironmentManager.h"

namespace game {

int EnvironmentManager::RoomsTillSwitch() {
    if (!roomsTillSwitch) Reset();
    return *roomsTillSwitch;
}

void EnvironmentManager::Reset() { roomsTillSwitch = switchRange.intValue(); }

EnvironmentManager::EnvironmentType EnvironmentManager::GetEnvironmentBasedOnProgress(std::uint32_t _progress) {
    if (_progress < static_cast<std::uint32_t>(RoomsTillSwitch())) return CurrentEnvironment;
    return Other(CurrentEnvironment);
}

void EnvironmentManager::SetEnvironmentBasedOnProgress(std::uint32_t _progress, const std::function<void()>& _onReset) {
    const EnvironmentType target = GetEnvironmentBasedOnProgress(_progress);
    Reset();
    if (_onReset) _onReset();
    CurrentEnvironment = target;
}

EnvironmentManager::EnvironmentType EnvironmentManager::Other(EnvironmentType _environment) {
    return _environment == EnvironmentType::Interior ? EnvironmentType::Exterior : EnvironmentType::Interior;
}

std::string_view EnvironmentManager::Name(EnvironmentType _environment) {
    return _environment == EnvironmentType::Interior ? "Interior" : "Exterior";
}

void EnvironmentManager::ResetForNewApp() {
    CurrentEnvironment = EnvironmentType::Interior;
    roomsTillSwitch.reset();
}

}  // namespace game
