#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace game {

// The keyboard's game actions.
enum class GameAction : std::uint8_t { Attack, Block, MoveOn, Back, Count };

// Which key does each game action: a small table the player can change in the controls panel.
// Kept in the key-value store under StoreKey as one line "attack=J;block=K;..." beside the save
// (the save record knows nothing of it); loaded at start, a damaged entry gives the defaults.
class ControlBindings {
public:
    static constexpr std::string_view StoreKey = "controls_bindings";
    static constexpr std::size_t ActionCount = static_cast<std::size_t>(GameAction::Count);
    using Table = std::array<engine::Key, ActionCount>;

    // J attack, K block, Right move on, Escape pause and back.
    static constexpr Table Defaults{engine::Key::J, engine::Key::K, engine::Key::Right, engine::Key::Escape};

    // The pad's button for each action: fixed, never bound to anything else.
    static constexpr Table PadButtons{engine::Key::PadSouth, engine::Key::PadEast, engine::Key::PadRight,
                                      engine::Key::PadStart};

    static engine::Key KeyFor(GameAction _action);
    static engine::Key PadButtonFor(GameAction _action) { return PadButtons[static_cast<std::size_t>(_action)]; }
    // The action's key or pad button went down, is held, went up this frame.
    static bool Down(GameAction _action) {
        return engine::Input::GetKeyDown(KeyFor(_action)) || engine::Input::GetKeyDown(PadButtonFor(_action));
    }
    static bool Held(GameAction _action) {
        return engine::Input::GetKey(KeyFor(_action)) || engine::Input::GetKey(PadButtonFor(_action));
    }
    static bool Up(GameAction _action) {
        return engine::Input::GetKeyUp(KeyFor(_action)) || engine::Input::GetKeyUp(PadButtonFor(_action));
    }
    // The back action's key or the device's back key (Escape), which always takes the player back.
    static bool BackDown() { return Down(GameAction::Back) || engine::Input::GetKeyDown(engine::Key::Escape); }

    // The window's full-screen switch, which no action may have (the window takes it first).
    static constexpr engine::Key FullScreenKey = engine::Key::F11;

    // Binds _key to _action and keeps the table. Refused (nothing changes) when another action
    // has the key (that action is returned) or when it is the full-screen key; Unknown and the
    // pad's buttons are never bound.
    struct RebindResult {
        bool bound = false;
        std::optional<GameAction> heldBy;
        bool fullScreenKey = false;
    };
    static RebindResult Rebind(GameAction _action, engine::Key _key);
    // Back to the defaults, kept.
    static void ResetToDefaults();

    // Reads the kept table; a damaged entry gives the defaults and one log line.
    static void Load();
    // Writes the table to the store (the next flush makes it durable).
    static void Store();
    // The text form and its reading; nullopt when the text is damaged (an unknown action or key,
    // an action missing or twice, one key on two actions, a key no action may have).
    static std::string Serialise(const Table& _table);
    static std::optional<Table> Parse(std::string_view _text);

    // The action's name in the text form ("attack") and its term in the string tables.
    static std::string_view ActionId(GameAction _action);
    static std::string ActionTerm(GameAction _action);
    // The key's name in the text form ("J", "Right", "Num3"); empty for Unknown.
    static std::string_view KeyId(engine::Key _key);
    static engine::Key KeyFromId(std::string_view _id);
    // The term of a key named by a word (the arrows, Escape, Enter ...), empty for one shown as
    // its own letter, digit or F-number.
    static std::string KeyTerm(engine::Key _key);

    static void Reset() { table = Defaults; }

private:
    static inline Table table = Defaults;
};

}  // namespace game
