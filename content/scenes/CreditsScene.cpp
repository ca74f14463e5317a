#include "content/scenes/CreditsScene.h"

#include <string>

#include "content/audio/SoundPaths.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/SceneNames.h"
#include "game/ui/BBaseUI.h"
#include "game/ui/BCreditTextScroll.h"
#include "game/ui/BCreditsScene.h"

namespace content {

using namespace engine;

namespace {

namespace Paths {
constexpr std::string_view Heading1 = "Prefabs/UI/Credits/Heading1";
constexpr std::string_view Heading2 = "Prefabs/UI/Credits/Heading2";
constexpr std::string_view Normal = "Prefabs/UI/Credits/Normal";
constexpr std::string_view GameLogo = "Prefabs/UI/Credits/GameLogo";
constexpr std::string_view DevLogos = "Prefabs/UI/Credits/DevLogos";
constexpr std::string_view QVLogo = "Prefabs/UI/Credits/QVLogo";
}  // namespace Paths

constexpr Color Night = Color::Hex(0x0b1a33);
constexpr Color Sun = Color::Hex(0xffc46b);
constexpr Color Teal = Color::Hex(0xbfe8e8);
// Lines are laid out this wide at most; longer ones wrap.
constexpr float LineWidth = 1600.0f;

// A text item: the scroller sets its text and sizes it to the text.
GameObject* TextItem(World& _world, const char* _name, float _size, Color _color, bool _bold) {
    GameObject* item = _world.CreateObject(_name);
    RectTransform* rect = item->AddComponent<RectTransform>();
    rect->sizeDelta = {LineWidth, _size * 1.4f};
    UIText* label = item->AddComponent<UIText>();
    label->fontSize = _size;
    label->color = _color;
    label->bold = _bold;
    label->wordWrap = false;
    label->horizontalAlign = HorizontalAlign::Center;
    label->verticalAlign = VerticalAlign::Middle;
    label->raycastTarget = false;
    return item;
}

// A logo: a rounded plate with a name on it.
GameObject* LogoItem(World& _world, const char* _name, Vec2 _size, Color _plate, const std::string& _text, float _textSize) {
    GameObject* item = _world.CreateObject(_name);
    RectTransform* rect = item->AddComponent<RectTransform>();
    rect->sizeDelta = _size;
    UIImage* plate = item->AddComponent<UIImage>();
    plate->shape = ImageShape::RoundedRectangle;
    plate->cornerRadius = _size.y * 0.25f;
    plate->color = _plate;
    plate->raycastTarget = false;
    kit::MakeLabel(_world, *item, "<b>" + _text + "</b>", _textSize, {0.5f, 0.5f}, {}, _size, overlay::Cream);
    return item;
}

void RegisterItemTemplates() {
    Templates::Register(std::string(Paths::Heading1), [](World& _world) { return TextItem(_world, "Heading1", 84.0f, Sun, true); });
    Templates::Register(std::string(Paths::Heading2), [](World& _world) { return TextItem(_world, "Heading2", 60.0f, Teal, true); });
    Templates::Register(std::string(Paths::Normal), [](World& _world) { return TextItem(_world, "Normal", 48.0f, Color::White(), false); });
    Templates::Register(std::string(Paths::GameLogo), [](World& _world) {
        return LogoItem(_world, "GameLogo", {900.0f, 320.0f}, Color::Hex(0xf26b3a), "Skerry", 200.0f);
    });
    Templates::Register(std::string(Paths::DevLogos), [](World& _world) {
        return LogoItem(_world, "DevLogos", {760.0f, 220.0f}, Color::Hex(0x2b5c8a), "Skerry Works", 110.0f);
    });
    Templates::Register(std::string(Paths::QVLogo), [](World& _world) {
        return LogoItem(_world, "QVLogo", {620.0f, 200.0f}, Color::Hex(0x4f9d69), "Tidewave", 110.0f);
    });
}

void BuildCredits(World& _world) {
    GameObject& camera = kit::MakeCamera(_world, Night);
    camera.AddComponent<AudioListener>();
    Canvas& canvas = kit::MakeCanvas(_world, "Credits Canvas");
    GameObject& ui = canvas.gameObject();
    GameObject& scroller = kit::MakeUiObject(_world, ui, "Credits", {0.5f, 0.5f}, {}, {2048.0f, 1152.0f}).gameObject();
    auto& scroll = overlay::AddWired<game::BCreditTextScroll>(scroller, [](game::BCreditTextScroll& _scroll) {
        _scroll.header1Prefab = Paths::Heading1;
        _scroll.header2Prefab = Paths::Heading2;
        _scroll.normalTextPrefab = Paths::Normal;
        _scroll.gameLogoPrefab = Paths::GameLogo;
        _scroll.devLogosPrefab = Paths::DevLogos;
        _scroll.qvLogoPrefab = Paths::QVLogo;
        _scroll.scrollSpeed = 120.0f;
        _scroll.creditsMusic = AudioClips::Load(SoundPaths::MenuMusic);
    });
    scroller.AddComponent<game::BCreditsScene>();

    Canvas& front = kit::MakeCanvas(_world, "Credits Back Canvas", 10);
    Button& back = overlay::MakeButton(_world, front.gameObject(), "Back Button", "Back", {}, {260.0f, 110.0f}, overlay::CancelFill);
    RectTransform& backRect = *back.gameObject().GetComponent<RectTransform>();
    backRect.anchorMin = backRect.anchorMax = backRect.pivot = {0.0f, 1.0f};
    backRect.anchoredPosition = {60.0f, -60.0f};
    const Ref<game::BCreditTextScroll> self(&scroll);
    back.onClick.Add([self] {
        if (game::BCreditTextScroll* credits = self.Get()) {
            game::BBaseUI::PlayButtonBackwardSound();
            credits->GoToTitle();
        }
    });
}

}  // namespace

void RegisterCreditsScene() {
    RegisterItemTemplates();
    SceneManager::Register(std::string(game::SceneNames::Credits), BuildCredits);
}

}  // namespace content
