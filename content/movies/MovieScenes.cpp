#include "content/movies/MovieScenes.h"

#include "content/boot/SplashArt.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/tween/TransformTweens.h"

namespace content::movies {

using namespace engine;

namespace {

// A heroine as a figure of the story: a coat of her colour, a head, her hair.
void Heroine(World& _world, float _x, Color _coat, Color _hair, float _arrives) {
    ShapeRenderer& figure = kit::MakeShapes(_world, nullptr, "Heroine", {_x, -900}, 6);
    figure.AddRoundedRect({-40, 0, 80, 150}, 30, Fill::Vertical(_coat, _coat.WithAlpha(0.85f)))
        .AddCircle({0, 190}, 42, Color::Hex(0xf3d2b3))
        .AddEllipse({0, 215}, {48, 24}, _hair);
    TweenLocalMoveY(figure.transform(), -105.0f, 1.2f).SetDelay(_arrives).SetEase(Ease::OutBack);
}

}  // namespace

void BuildIntroMovie(World& _world) {
    kit::MakeCamera(_world, Color::Hex(0x03060d));
    kit::MakeShapes(_world, nullptr, "Glow", {}, 0).AddCircle({}, 520, Color::Hex(0x1f7a8c, 0.18f)).AddCircle({}, 380, Color::Hex(0x1f7a8c, 0.22f));
    boot::BuildBroadcasterEmblem(_world);
}

void BuildStoryMovie(World& _world) {
    kit::MakeCamera(_world, Color::Hex(0x0b1a33));
    kit::MakeShapes(_world, nullptr, "Sky", {}, 0).AddRect({-2600, -200, 5200, 900}, Fill::Vertical(Color::Hex(0xf2a65a), Color::Hex(0x0b1a33)));
    ShapeRenderer& sun = kit::MakeShapes(_world, nullptr, "Sun", {0, -300}, 1);
    sun.AddCircle({}, 160, Color::Hex(0xffd98a, 0.4f)).AddCircle({}, 110, Color::Hex(0xffe6a8));
    TweenLocalMoveY(sun.transform(), 260.0f, 5.0f).SetEase(Ease::OutSine);
    kit::MakeShapes(_world, nullptr, "Sea", {}, 2).AddRect({-2600, -700, 5200, 560}, Fill::Vertical(Color::Hex(0x0d3a52), Color::Hex(0x1f7a8c)));
    ShapeRenderer& island = kit::MakeShapes(_world, nullptr, "Island", {0, -520}, 4);
    island.AddPolygon({{-520, 0}, {520, 0}, {380, -200}, {0, -320}, {-400, -190}}, Color::Hex(0x34404f))
        .AddEllipse({0, 0}, {520, 70}, Color::Hex(0xe3c98f))
        .AddEllipse({-40, 30}, {380, 60}, Color::Hex(0x4f9d69));
    TweenLocalMoveY(island.transform(), -130.0f, 2.5f).SetDelay(0.8f).SetEase(Ease::OutCubic);
    for (int row = 0; row < 3; ++row) {
        ShapeRenderer& wave = kit::MakeShapes(_world, nullptr, "Wave", {0, -200.0f - 130.0f * static_cast<float>(row)}, 5);
        wave.AddEllipse({}, {2600, 10}, Color::Hex(0xbfe8e8, 0.5f - 0.12f * static_cast<float>(row)));
        TweenLocalMoveX(wave.transform(), row % 2 == 0 ? 120.0f : -120.0f, 2.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
    Heroine(_world, -220, Color::Hex(0xf26b3a), Color::Hex(0x5a2e1f), 3.2f);
    Heroine(_world, 0, Color::Hex(0x7fd1e0), Color::Hex(0x1b1230), 4.2f);
    Heroine(_world, 220, Color::Hex(0x9b6bd6), Color::Hex(0xe3c98f), 5.2f);
}

}  // namespace content::movies
