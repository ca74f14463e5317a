#include "game/core/ControlBindings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace game {

using engine::Key;

namespace {

constexpr std::array<std::string_view, ControlBindings::ActionCount> ActionIds{"attack", "block", "move_on", "back"};
constexpr std::array<std::string_view, ControlBindings::ActionCount> ActionTerms{"Controls/Attack", "Controls/Block",
                                                                                 "Controls/MoveOn", "Controls/Back"};

// Every key by its name, in the order of engine::Key (Unknown first, unnamed).
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> KeyIds{
    "",    "Left", "Right", "Up", "Down", "Escape", "Enter", "Space", "Tab", "Backspace",
    "A",   "B",    "C",     "D",  "E",    "F",      "G",     "H",     "I",   "J",
    "K",   "L",    "M",     "N",  "O",    "P",      "Q",     "R",     "S",   "T",
    "U",   "V",    "W",     "X",  "Y",    "Z",      "Num0",  "Num1",  "Num2", "Num3",
    "Num4", "Num5", "Num6", "Num7", "Num8", "Num9", "F1",    "F2",    "F3",  "F4",
    "F5",  "F6",   "F7",    "F8", "F9",   "F10",    "F11",   "F12",
    // The pad's buttons have no name here: they are never written in the table.
    "",    "",     "",      "",  "",    "",       "",      ""};

std::size_t Index(GameAction _action) { return static_cast<std::size_t>(_action); }

}  // namespace

Key ControlBindings::KeyFor(GameAction _action) {
    return Index(_action) < ActionCount ? table[Index(_action)] : Key::Unknown;
}

ControlBindings::RebindResult ControlBindings::Rebind(GameAction _action, Key _key) {
    if (Index(_action) >= ActionCount || _key == Key::Unknown || _key >= Key::Count || engine::IsPadButton(_key)) return {};
    // The device's back key always takes the player back (it is the way out of every screen,
    // the controls panel too), so no other action may have it.
    if (_key == Key::Escape && _action != GameAction::Back) return {false, GameAction::Back};
    if (_key == FullScreenKey) return {false, std::nullopt, true};
    for (std::size_t i = 0; i < ActionCount; ++i)
        if (i != Index(_action) && table[i] == _key) return {false, static_cast<GameAction>(i)};
    table[Index(_action)] = _key;
    Store();
    return {true, std::nullopt};
}

void ControlBindings::ResetToDefaults() {
    table = Defaults;
    Store();
}

void ControlBindings::Load() {
    table = Defaults;
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (!store.HasKey(StoreKey)) return;
    const std::string text = store.GetString(StoreKey);
    if (const std::optional<Table> kept = Parse(text)) {
        table = *kept;
        return;
    }
    engine::Log::Warning("The kept key bindings \"{}\" are damaged; the default keys are used", text);
}

void ControlBindings::Store() { engine::KeyValueStore::Current().SetString(StoreKey, Serialise(table)); }

std::string ControlBindings::Serialise(const Table& _table) {
    std::string text;
    for (std::size_t i = 0; i < ActionCount; ++i) {
        if (i > 0) text += ';';
        text += ActionIds[i];
        text += '=';
        text += KeyId(_table[i]);
    }
    return text;
}

std::optional<ControlBindings::Table> ControlBindings::Parse(std::string_view _text) {
    Table parsed{};
    std::array<bool, ActionCount> seen{};
    while (!_text.empty()) {
        const std::size_t end = std::min(_text.find(';'), _text.size());
        const std::string_view pair = _text.substr(0, end);
        _text.remove_prefix(end == _text.size() ? end : end + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const auto action = std::ranges::find(ActionIds, pair.substr(0, equals));
        const Key key = KeyFromId(pair.substr(equals + 1));
        if (action == ActionIds.end() || key == Key::Unknown) return std::nullopt;
        const auto index = static_cast<std::size_t>(action - ActionIds.begin());
        if (seen[index]) return std::nullopt;
        seen[index] = true;
        parsed[index] = key;
    }
    if (!std::ranges::all_of(seen, [](bool _seen) { return _seen; })) return std::nullopt;
    for (std::size_t i = 0; i < ActionCount; ++i) {
        if (parsed[i] == Key::Escape && i != Index(GameAction::Back)) return std::nullopt;
        if (parsed[i] == FullScreenKey) return std::nullopt;
        for (std::size_t j = i + 1; j < ActionCount; ++j)
            if (parsed[i] == parsed[j]) return std::nullopt;
    }
    return parsed;
}

std::string_view ControlBindings::ActionId(GameAction _action) {
    return Index(_action) < ActionCount ? ActionIds[Index(_action)] : std::string_view{};
}

std::string ControlBindings::ActionTerm(GameAction _action) {
    return Index(_action) < ActionCount ? std::string(ActionTerms[Index(_action)]) : std::string{};
}

std::string_view ControlBindings::KeyId(Key _key) {
    return _key < Key::Count ? KeyIds[static_cast<std::size_t>(_key)] : std::string_view{};
}

Key ControlBindings::KeyFromId(std::string_view _id) {
    if (_id.empty()) return Key::Unknown;
    const auto found = std::ranges::find(KeyIds, _id);
    return found == KeyIds.end() ? Key::Unknown : static_cast<Key>(found - KeyIds.begin());
}

std::string ControlBindings::KeyTerm(Key _key) {
    if (_key >= Key::Left && _key <= Key::Backspace) return "Keys/" + std::string(KeyId(_key));
    return {};
}

}  // namespace game
