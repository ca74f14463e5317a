#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

// Where a floating number goes: it rises from above the body, and its whole path stays clear of
// every bar, the run timer and the controls on screen (the keep-outs) and of the paths of the numbers still showing, so
// neither a bar nor another number is ever covered. All rectangles are world rectangles (y up).
class PopupPlacement {
public:
    // Space kept between a number and what it must not touch, world units.
    static constexpr float Gap = 12.0f;
    // A path may be cut short under a bar to no less than this share of its rise; below that the
    // number moves aside.
    static constexpr float MinimumRiseShare = 0.4f;
    // How many places beside the wanted one are tried, alternately right and left.
    static constexpr int Lanes = 6;

    struct Path {
        // Centre of the number where it appears and where its rise ends.
        engine::Vec2 from, to;
        // The rectangle the number sweeps on its way.
        engine::Rect swept;
    };

    // The path of a number of _size (its box, turns included) wanted at _wanted and rising by
    // _rise: lifted over a keep-out it would start on, cut short under one above it, moved aside
    // when it cannot rise clear or would cross a number still showing, and kept inside _screen.
    // When no place is clear, the wanted one with its cut rise.
    static Path Choose(engine::Vec2 _wanted, engine::Vec2 _size, float _rise, const std::vector<engine::Rect>& _keepOuts,
                       const std::vector<engine::Rect>& _shown, const engine::Rect& _screen);

    // The world rectangles of the battle's bars (both fighters' health and stamina bars), of the
    // run timer and of the controls on screen, as they are on screen now.
    static std::vector<engine::Rect> KeepOuts(const engine::World& _world);

    // The box a number of _size takes when it turns up to _degrees either way (a critical shake).
    static engine::Vec2 TurnedSize(engine::Vec2 _size, float _degrees);
};

}  // namespace game
