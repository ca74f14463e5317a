#include "content/pickups/PickupTemplates.h"

#include "content/pickups/PickupContent.h"

#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/BTimerHUD.h"

namespace content {

namespace {

// The run timer: a dark pill at the top left with a large white clock that turns red and pulses
// in the last seconds.
engine::GameObject* MakeTimerHud(engine::World& _world) {
    engine::GameObject* root = _world.CreateObject("TimerHUDCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 10;

    engine::GameObject* hud = _world.CreateObject("TimerHUD", &root->transform());
    hud->SetActive(false);
    auto* rect = hud->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {360.0f, 104.0f};
    rect->anchoredPosition = {230.0f, -80.0f};
    auto* back = hud->AddComponent<engine::UIImage>();
    back->shape = engine::ImageShape::RoundedRectangle;
    back->cornerRadius = 52.0f;
    back->color = engine::Color::Hex(0x0d1424, 0.82f);
    back->raycastTarget = false;

    engine::GameObject* labelObject = _world.CreateObject("Time", &hud->transform());
    auto* label = labelObject->AddComponent<engine::UIText>();
    label->fontSize = 64.0f;
    label->bold = true;
    label->horizontalAlign = engine::HorizontalAlign::Center;
    label->verticalAlign = engine::VerticalAlign::Middle;
    label->wordWrap = false;
    label->raycastTarget = false;
    label->text = game::BTimerHUD::Format(game::DesignValues::TimerValues::TotalTime);

    // A green tick mark at the pill's end while the slow-drain mod slows the clock (the HUD removes
    // it when the mod is not equipped).
    engine::GameObject* slowDrain = _world.CreateObject("SlowDrainFX", &hud->transform());
    auto* slowRect = slowDrain->AddComponent<engine::RectTransform>();
    slowRect->anchorMin = slowRect->anchorMax = {1.0f, 0.5f};
    slowRect->pivot = {0.5f, 0.5f};
    slowRect->sizeDelta = {58.0f, 58.0f};
    slowRect->anchoredPosition = {6.0f, 0.0f};
    auto* badge = slowDrain->AddComponent<engine::UIImage>();
    badge->shape = engine::ImageShape::Circle;
    badge->color = engine::Color::Hex(0x2f9e44);
    badge->raycastTarget = false;
    engine::GameObject* dial = _world.CreateObject("Dial", &slowDrain->transform());
    auto* dialRect = dial->AddComponent<engine::RectTransform>();
    dialRect->anchorMin = dialRect->anchorMax = dialRect->pivot = {0.5f, 0.5f};
    dialRect->sizeDelta = {40.0f, 40.0f};
    auto* ring = dial->AddComponent<engine::UIImage>();
    ring->shape = engine::ImageShape::Ring;
    ring->ringThickness = 6.0f;
    ring->color = engine::Color::Hex(0xebfbee);
    ring->raycastTarget = false;
    engine::GameObject* hand = _world.CreateObject("Hand", &slowDrain->transform());
    auto* handRect = hand->AddComponent<engine::RectTransform>();
    handRect->anchorMin = handRect->anchorMax = {0.5f, 0.5f};
    handRect->pivot = {0.5f, 0.0f};
    handRect->sizeDelta = {6.0f, 14.0f};
    auto* handImage = hand->AddComponent<engine::UIImage>();
    handImage->color = engine::Color::Hex(0xebfbee);
    handImage->raycastTarget = false;

    auto* timer = hud->AddComponent<game::BTimerHUD>();
    timer->timerText = label;
    timer->slowDrainFX = slowDrain;
    timer->hurryupColor = engine::Color::Hex(0xff3b30);
    hud->SetActive(true);
    return root;
}

}  // namespace

void RegisterTimerHudTemplate() { engine::Templates::Register(std::string(TimerHudPath), MakeTimerHud); }

}  // namespace content
