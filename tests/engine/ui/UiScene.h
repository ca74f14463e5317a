#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/WorldFixture.h"

namespace testing_support {

// A world with a pointer router and a 2048 × 1152 screen, so one canvas unit is one pixel and a
// canvas point (x, y) is the screen pixel (1024 + x, 576 − y).
class UiScene : public WorldFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(2048, 1152);
        engine::Input::Reset();
        router = &world->System<engine::PointerRouter>();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::SetSize(2048, 1152);
    }

    engine::Canvas* MakeCanvas(const std::string& _name, int _sortingOrder = 0) {
        auto* canvas = world->CreateObject(_name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = _sortingOrder;
        return canvas;
    }

    // An element centred at a canvas point with a size in canvas units.
    template <class T>
    T* Add(engine::Component* _parent, const std::string& _name, engine::Vec2 _center, engine::Vec2 _size) {
        engine::GameObject* object = world->CreateObject(_name, &_parent->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = _center;
        rect->sizeDelta = _size;
        return object->AddComponent<T>();
    }

    static engine::Vec2 ScreenOf(engine::Vec2 _canvas) { return {1024.0f + _canvas.x, 576.0f - _canvas.y}; }

    static void Push(engine::PointerEvent::Type _type, engine::Vec2 _screen, int _pointer = 0, int _button = 0) {
        engine::Input::PushPointer({_type, _pointer, _button, _screen});
    }
    void Press(engine::Vec2 _screen, int _pointer = 0) {
        Push(engine::PointerEvent::Type::Down, _screen, _pointer);
        StepFrames(1);
    }
    void MoveTo(engine::Vec2 _screen, int _pointer = 0) {
        Push(engine::PointerEvent::Type::Move, _screen, _pointer);
        StepFrames(1);
    }
    void Release(engine::Vec2 _screen, int _pointer = 0) {
        Push(engine::PointerEvent::Type::Up, _screen, _pointer);
        StepFrames(1);
    }
    void Tap(engine::Vec2 _screen, int _pointer = 0) {
        Push(engine::PointerEvent::Type::Down, _screen, _pointer);
        Push(engine::PointerEvent::Type::Up, _screen, _pointer);
        StepFrames(1);
    }

    engine::PointerRouter* router = nullptr;
};

}  // namespace testing_support
