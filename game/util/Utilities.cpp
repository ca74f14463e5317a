#include "game/util/Utilities.h"

#include "engine/anim/ClipData.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/render/Renderer.h"

namespace game {

std::string Utilities::FormatTextForCount(std::uint32_t _count, int _textLength, bool _addX) {
    std::string digits = std::to_string(_count);
    if (static_cast<int>(digits.size()) < _textLength)
        digits.insert(0, static_cast<std::size_t>(_textLength) - digits.size(), '0');
    return _addX ? "x" + digits : digits;
}

std::string Utilities::URLAntiCacheRandomizer(const std::string& _address) {
    const int first = engine::Random::Range(1000000, 8000000);
    const int second = engine::Random::Range(1000000, 8000000);
    return _address + "?p=" + std::to_string(first) + std::to_string(second);
}

void Utilities::DisableRenderingForAds() {
    AllRects.clear();
    for (engine::Renderer* renderer : engine::World::Current().FindObjectsOfType<engine::Renderer>(true)) {
        renderer->visible = false;
        AllRects.emplace_back(renderer);
    }
    WatchingAd = true;
}

void Utilities::EnableRenderingForAds() {
    for (const auto& ref : AllRects)
        if (engine::Renderer* renderer = ref.Get()) renderer->visible = true;
    AllRects.clear();
    WatchingAd = false;
}

bool Utilities::HasClip(const engine::SkeletalAnimation& _animation, std::string_view _clip) {
    return _animation.HasClip(_clip);
}

float Utilities::GetTimeForClip(const engine::SkeletalAnimation& _animation, std::string_view _clip) {
    return _animation.GetClipDuration(_clip);
}

std::vector<engine::ClipEvent> Utilities::FindEventsWithName(const engine::ClipData& _clip, std::string_view _event) {
    return _clip.FindEventsWithName(_event);
}

std::optional<engine::ClipEvent> Utilities::FindEventWithName(const engine::ClipData& _clip, std::string_view _event) {
    return _clip.FindEventWithName(_event);
}

void Utilities::SafeStopCoroutine(engine::Component& _owner, engine::RoutineHandle& _routine) {
    if (_routine) _owner.StopRoutine(_routine);
    _routine.Reset();
}

}  // namespace game
