#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SequenceHandle;
class TextRenderer;
}

namespace game {

class ObjectPool;

// The floating number over a fighter: the health change, ten times larger as every battle number
// is shown, red for a loss and green for a gain, rising and fading; bigger and shaking for a
// critical hit. It rises from above the body along a path clear of the bars, the run timer and
// the other numbers still showing (PopupPlacement). The same template shows the slow mod's "frozen" slam. Returns itself to its pool
// when its animation ends.
class BHealthChangePopup : public engine::Component {
public:
    // Rise time of a number, seconds.
    static constexpr float travelTime = 1.0f;
    // How far a critical number turns either way as it shakes.
    static constexpr float CriticalShakeDegrees = 50.0f;
    static constexpr float fadeTime = 0.5f;
    // Shown for the lowest changes, whatever their size.
    static constexpr int floorShown = -9999;

    engine::Ref<engine::TextRenderer> text;
    // Optional drop shadow: shows what the text shows, at its own share of the text's alpha.
    engine::Ref<engine::TextRenderer> shadow;
    engine::Color healthDown = engine::Color::Hex(0xff3b30);
    engine::Color healthUp = engine::Color::Hex(0x4cd964);
    engine::Color frozenColor = engine::Color::Hex(0x9eeaff);
    // Localisation term of the frozen text.
    std::string enemyFrozen;
    // Where the popup goes back when its animation ends; an expired pool destroys it instead.
    std::weak_ptr<ObjectPool> PoolHandle;

    // The text a change shows: "+25" for 2.5, "-58" for -5.8, "-9999" for -999 or less.
    static std::string FormatChange(float _change);

    void Show(float _change, engine::Vec2 _position, bool _critical);
    // The rectangle the number sweeps while it shows; empty otherwise.
    const std::optional<engine::Rect>& Swept() const { return swept; }
    // The frozen text slams in at the middle of the room on screen (at _position without a room).
    void ShowFreeze(engine::Vec2 _position);

private:
    // Takes the label's authored size and the object's scale as the popup's own, the first time.
    void RememberLook();
    // Stops what a previous show left running and puts size, turn and scale back.
    void ResetLook();
    // Keeps the shadow in step with the show and ends the popup when the show completes.
    void follow(engine::SequenceHandle& _show);
    void Finish();
    void SyncShadow();
    // The paths of the other numbers still showing.
    std::vector<engine::Rect> ShownPaths() const;

    bool lookKnown = false;
    float baseFontSize = 0.0f;
    float shadowAlpha = 1.0f;
    engine::Vec2 baseScale{1.0f, 1.0f};
    std::optional<engine::Rect> swept;
};

}  // namespace game
