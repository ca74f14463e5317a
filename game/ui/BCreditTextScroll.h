#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class AudioClip;
class RectTransform;
}  // namespace engine

namespace game {

// The credits: the lines of the credits text, built one item at a time just below the screen and
// scrolled up at the same pace on every screen, starting over once the last has gone by. Each
// line of the text is a kind key, a tab and the text: keys with "_image" are logos ("_game" the
// game's, "_dev" the developers', "_qv" the broadcaster's), keys with "_h1" or "_h2" headings, any
// other key a normal line. A heading's or line's text that is a localisation term is shown
// translated. The back key goes to the title.
class BCreditTextScroll : public BBaseOverlay {
public:
    enum class CreditItem { None = 0, Heading1 = 1, Heading2 = 2, Normal = 3, GameImage = 4, DevImage = 5, QVImage = 6 };

    struct Line {
        CreditItem kind = CreditItem::None;
        std::string text;
    };

    // The credits text resource, read from the content folder (with ".txt" after it).
    static constexpr std::string_view ResourcePath = "Prefabs/UI/credits";
    static constexpr float yPadding = 10.0f;
    static constexpr float baseScreenResolution = 712.0f;
    static constexpr float HalfScreenHeight = 576.0f;
    static constexpr float HalfScreenWidth = 1024.0f;

    // Template paths of the six kinds of item.
    std::string header1Prefab, header2Prefab, normalTextPrefab, gameLogoPrefab, devLogosPrefab, qvLogoPrefab;
    // Canvas units per second on a screen 712 pixels high.
    float scrollSpeed = 120.0f;
    std::shared_ptr<const engine::AudioClip> creditsMusic;
    bool AllowScrolling = false;

    // The credit lines of a text; lines without a tab, or naming a logo that is none of the
    // three, are left out with one log line each, blank lines silently.
    static std::vector<Line> Parse(std::string_view _text);
    // The kind a key names; none for a logo key that names no logo.
    static std::optional<CreditItem> KindOfKey(std::string_view _key);
    // Canvas units between an item and the one below it.
    static float Spacing(CreditItem _above, CreditItem _below);

    // The live items, oldest first.
    const std::vector<engine::Ref<engine::RectTransform>>& Items() const { return toScroll; }
    // Uses these lines instead of the resource's (before the first frame).
    void SetLines(std::vector<Line> _lines) {
        lines = std::move(_lines);
        linesGiven = true;
    }

    void onEscape() override;

protected:
    void Start() override;
    void Update() override;

private:
    void BuildItem(const Line& _line);
    const std::string& TemplateFor(CreditItem _kind) const;

    std::vector<Line> lines;
    std::size_t currentLine = 0;
    std::vector<engine::Ref<engine::RectTransform>> toScroll;
    CreditItem itemAboveNewest = CreditItem::None;
    bool linesGiven = false;
};

}  // namespace game
