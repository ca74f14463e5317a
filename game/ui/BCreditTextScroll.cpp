#include "game/ui/BCreditTextScroll.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/store/Paths.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/util/BAudioManager.h"

namespace game {

namespace {
constexpr float CreditsMusicVolume = 0.3f;
// Room above and below a line of text.
constexpr float TextHeightPadding = 20.0f;

bool Has(std::string_view _key, std::string_view _part) { return _key.find(_part) != std::string_view::npos; }

std::string ReadResource() {
    const std::filesystem::path file =
        engine::Paths::ContentDirectory() / (std::string(BCreditTextScroll::ResourcePath) + ".txt");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("no credits text at {}: the credits stay empty", file.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

std::optional<BCreditTextScroll::CreditItem> BCreditTextScroll::KindOfKey(std::string_view _key) {
    if (Has(_key, "_image")) {
        if (Has(_key, "_game")) return CreditItem::GameImage;
        if (Has(_key, "_dev")) return CreditItem::DevImage;
        if (Has(_key, "_qv")) return CreditItem::QVImage;
        return std::nullopt;
    }
    if (Has(_key, "_h1")) return CreditItem::Heading1;
    if (Has(_key, "_h2")) return CreditItem::Heading2;
    return CreditItem::Normal;
}

std::vector<BCreditTextScroll::Line> BCreditTextScroll::Parse(std::string_view _text) {
    std::vector<Line> parsed;
    int number = 0;
    while (!_text.empty()) {
        const std::size_t end = _text.find('\n');
        std::string_view line = _text.substr(0, end);
        _text = end == std::string_view::npos ? std::string_view{} : _text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            engine::Log::Warning("credits line {} has no tab between its key and its text; left out", number);
            continue;
        }
        const std::string_view key = line.substr(0, tab);
        const std::optional<CreditItem> kind = KindOfKey(key);
        if (!kind) {
            engine::Log::Warning("credits line {}: the logo key '{}' names no logo; left out", number, key);
            continue;
        }
        parsed.push_back({*kind, std::string(line.substr(tab + 1))});
    }
    return parsed;
}

float BCreditTextScroll::Spacing(CreditItem _above, CreditItem _below) {
    switch (_above) {
        case CreditItem::Heading1: return _below == CreditItem::DevImage ? 50.0f : 100.0f;
        case CreditItem::Heading2: return 30.0f;
        case CreditItem::Normal:
            if (_below == CreditItem::Heading1) return 150.0f;
            return _below == CreditItem::Heading2 ? 70.0f : 20.0f;
        case CreditItem::GameImage: return 500.0f;
        case CreditItem::DevImage: return 400.0f;
        case CreditItem::QVImage: return 300.0f;
        case CreditItem::None: return 0.0f;
    }
    return 0.0f;
}

const std::string& BCreditTextScroll::TemplateFor(CreditItem _kind) const {
    switch (_kind) {
        case CreditItem::Heading1: return header1Prefab;
        case CreditItem::Heading2: return header2Prefab;
        case CreditItem::GameImage: return gameLogoPrefab;
        case CreditItem::DevImage: return devLogosPrefab;
        case CreditItem::QVImage: return qvLogoPrefab;
        case CreditItem::Normal:
        case CreditItem::None: break;
    }
    return normalTextPrefab;
}

void BCreditTextScroll::Start() {
    if (!linesGiven) lines = Parse(ReadResource());
    currentLine = 0;
    if (BAudioManager* audio = BAudioManager::Instance()) audio->PlayMusic(creditsMusic, nullptr, 0.0f, CreditsMusicVolume);
}

void BCreditTextScroll::BuildItem(const Line& _line) {
    engine::GameObject* object = engine::Templates::Instantiate(TemplateFor(_line.kind), &transform());
    engine::RectTransform* item = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!item) {
        engine::Log::WarningOnce("credits-template", "a credits item template is missing; that line is left out");
        return;
    }
    if (engine::UIText* label = object->GetComponent<engine::UIText>()) {
        const engine::Localization& texts = engine::Localization::Current();
        label->text = texts.HasTerm(_line.text) ? texts.Translate(_line.text) : _line.text;
        const engine::Vec2 preferred = label->PreferredSize();
        item->sizeDelta = {preferred.x, preferred.y + TextHeightPadding};
    }
    const float spacing = Spacing(itemAboveNewest, _line.kind);
    itemAboveNewest = _line.kind;
    const float half = item->sizeDelta.y / 2.0f;
    if (const engine::RectTransform* last = toScroll.empty() ? nullptr : toScroll.back().Get()) {
        const float lastHalf = last->sizeDelta.y / 2.0f;
        item->anchoredPosition = {last->anchoredPosition.x, last->anchoredPosition.y - lastHalf - spacing - half};
    } else {
        item->anchoredPosition = {0.0f, -(half + HalfScreenHeight)};
    }
    toScroll.emplace_back(item);
}

void BCreditTextScroll::Update() {
    BBaseOverlay::Update();
    if (!AllowScrolling) return;
    std::erase_if(toScroll, [](const engine::Ref<engine::RectTransform>& _item) { return !_item; });
    const engine::RectTransform* newest = toScroll.empty() ? nullptr : toScroll.back().Get();
    if ((!newest || newest->anchoredPosition.y > -HalfScreenHeight) && currentLine < lines.size())
        BuildItem(lines[currentLine++]);

    const float step = scrollSpeed * (static_cast<float>(engine::Screen::Height()) / baseScreenResolution) *
                       engine::Time::DeltaTime();
    for (const engine::Ref<engine::RectTransform>& item : toScroll)
        if (engine::RectTransform* rect = item.Get()) rect->anchoredPosition.y += step;

    engine::RectTransform* oldest = toScroll.empty() ? nullptr : toScroll.front().Get();
    if (oldest && oldest->anchoredPosition.y - oldest->sizeDelta.y / 2.0f > HalfScreenHeight) {
        GetWorld().Destroy(&oldest->gameObject());
        toScroll.erase(toScroll.begin());
        if (toScroll.empty()) {
            currentLine = 0;
            itemAboveNewest = CreditItem::None;
        }
    }
}

void BCreditTextScroll::onEscape() { GoToTitle(); }

}  // namespace game
