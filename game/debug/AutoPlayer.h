#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The --bot autoplayer: plays the island the way a player would, through key and pointer events
// pushed into engine::Input, and decides from what the game shows. It picks the first heroine it
// may when the heroine select asks, taps the coins, bodies and stations of the room, says yes to a
// station's offer, and moves on with the right-arrow key. It cannot fight yet: a room with an
// enemy ends its walk. Every decision depends only on the game's state, so a seeded run repeats.
// Lives on the persistent manager object, so it outlives scene changes.
class AutoPlayer : public engine::Component {
public:
    // Real seconds an overlay must have been showing before the bot answers it (its slide-in).
    static constexpr float OverlaySettleSeconds = 1.0f;
    // Frames between two actions, so each one has taken effect before the next is chosen.
    static constexpr int FramesBetweenActions = 6;

    struct Summary {
        int roomsEntered = 0;
        std::uint32_t gold = 0;
        std::uint32_t score = 0;
        int enemiesDefeated = 0;
        // Station offers the bot said yes to.
        int stationsUsed = 0;
        // How the run ended, in words ("blocked by an enemy", "time ran out", ...).
        std::string ending;
    };

    // Adds the autoplayer to the persistent manager object of the current world.
    static AutoPlayer& Launch();

    // What the bot has done so far and how things stand now.
    Summary Tally() const;
    // One line: "bot: rooms entered 3, gold 4, score 30, enemies defeated 0, stations used 0, ended: ...".
    static std::string FormatSummary(const Summary& _summary);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool AnswerHeroineSelect();
    bool AnswerConfirm();
    bool PlayRoom();
    bool TapWorld(engine::Vec2 _world);
    void TapScreen(engine::Vec2 _screen);
    void PressKey(engine::Key _key);
    void ReleaseHeld();
    bool SettledFor(const engine::GameObject& _overlay);
    static bool TapButton(AutoPlayer& _self, const engine::Button* _button);
    std::string Ending() const;

    engine::ScopedConnection roomEntered;
    engine::ScopedConnection goldCollected;
    engine::ScopedConnection enemyDefeated;
    engine::ScopedConnection stateSwitch;
    int roomsEntered = 0;
    std::uint32_t gold = 0;
    std::uint32_t bestScore = 0;
    int enemiesDefeated = 0;
    int stationsUsed = 0;
    bool sawGameOver = false;
    bool sawTimerRunOut = false;
    // The overlay being watched and how long it has shown.
    std::uint64_t overlayId = 0;
    double overlaySince = 0.0;
    int cooldown = 0;
    bool keyHeld = false;
    engine::Key heldKey = engine::Key::Unknown;
    bool pointerHeld = false;
    engine::Vec2 pointerAt;
};

}  // namespace game
