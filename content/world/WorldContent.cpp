#include "content/world/WorldContent.h"

#include <functional>
#include <string>
#include <vector>

#include "content/battle/EnemyTemplates.h"
#include "content/world/BillboardSign.h"
#include "content/world/RoomArt.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "game/world/BHiddenPFXCoinManager.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/BWorldMapGenerator.h"
#include "game/world/EnvironmentCollectionData.h"

namespace content {

namespace {

using engine::Color;
using engine::Fill;
using engine::GameObject;
using engine::ShapeRenderer;
using engine::World;
namespace art = room_art;

constexpr const char* SparkleTemplate = "Prefabs/Environment/SecretSparkle";

struct Look {
    const char* name;
    std::function<void(GameObject&, int)> shell;
    Color step;
    Color glow;
    Color frame;
};

GameObject* NewRoom(World& _world, const std::string& _name, const Look& _look, int _variant) {
    GameObject* room = _world.CreateObject(_name);
    _look.shell(*room, _variant);
    return room;
}

// Registers one room template and returns its path.
std::string AddRoom(const Look& _look, const std::string& _room, int _variant,
                    std::function<void(ShapeRenderer&)> _extra = {}) {
    std::string path = RoomTemplatePath(_look.name, _room);
    engine::Templates::Register(path, [look = _look, _room, _variant, _extra](World& _world) {
        GameObject* room = NewRoom(_world, _room, look, _variant);
        if (_extra) _extra(art::Layer(*room, "Feature", art::DecorOrder + 10));
        return room;
    });
    return path;
}

// A station object (origin at its base): the behaviour is added when it is placed.
std::string AddStation(const Look& _look, game::StationType _type) {
    const bool earn = _type == game::StationType::Earn;
    std::string path = RoomTemplatePath(_look.name, earn ? "EarnStation" : "HealStation");
    engine::Templates::Register(path, [earn, frame = _look.frame](World& _world) {
        GameObject* station = _world.CreateObject(earn ? "EarnStation" : "HealStation");
        auto* body = station->AddComponent<ShapeRenderer>();
        body->AddEllipse({0.0f, 0.0f}, {150.0f, 30.0f}, Color::Hex(0x000000, 0.25f));
        if (earn) {
            body->AddRoundedRect({-110.0f, 0.0f, 220.0f, 320.0f}, 26.0f, Fill::Vertical(Color::Hex(0x2d6a3e), Color::Hex(0x48a860)));
            body->AddRoundedRect({-80.0f, 170.0f, 160.0f, 110.0f}, 14.0f, Color::Hex(0x102018));
            body->AddCircle({0.0f, 225.0f}, 40.0f, Color::Hex(0xc89010));
            body->AddCircle({0.0f, 225.0f}, 32.0f, Color::Hex(0xffd84a));
            body->AddRect({-50.0f, 60.0f, 100.0f, 24.0f}, frame);
        } else {
            body->AddPolygon({{-120.0f, 0.0f}, {120.0f, 0.0f}, {80.0f, 160.0f}, {-80.0f, 160.0f}}, Fill::Vertical(Color::Hex(0x6a6f7a), Color::Hex(0xa8adb8)));
            body->AddCircle({0.0f, 250.0f}, 90.0f, Color::Hex(0xff6070, 0.3f));
            body->AddCircle({-32.0f, 262.0f}, 38.0f, Color::Hex(0xe83048));
            body->AddCircle({32.0f, 262.0f}, 38.0f, Color::Hex(0xe83048));
            body->AddPolygon({{-68.0f, 252.0f}, {68.0f, 252.0f}, {0.0f, 180.0f}}, Color::Hex(0xe83048));
            body->AddRect({-10.0f, 230.0f, 20.0f, 56.0f}, Color::White());
            body->AddRect({-28.0f, 248.0f, 56.0f, 20.0f}, Color::White());
        }
        return station;
    });
    return path;
}

game::EnvironmentCollectionData RegisterEnvironment(const Look& _look, const Look& _secretLook) {
    game::EnvironmentCollectionData data;
    for (int variant = 0; variant < 3; ++variant)
        data.straight.push_back(AddRoom(_look, "Straight0" + std::to_string(variant + 1), variant));
    data.pathUp = {AddRoom(_look, "PathUp", 1, [l = _look](ShapeRenderer& _s) { art::PathUp(_s, l.step, l.glow); })};
    data.pathDown = {AddRoom(_look, "PathDown", 2, [l = _look](ShapeRenderer& _s) { art::PathDown(_s, l.step, l.glow); })};
    data.secretUp = {AddRoom(_secretLook, "SecretUp", 0, art::Treasure)};
    data.secretDown = {AddRoom(_secretLook, "SecretDown", 1, art::Treasure)};
    data.startChunk = AddRoom(_look, "Start", 0, [l = _look](ShapeRenderer& _s) {
        _s.AddRoundedRect({-960.0f, art::FloorLine - 10.0f, 260.0f, 420.0f}, 40.0f, l.frame);
        _s.AddRoundedRect({-930.0f, art::FloorLine - 10.0f, 200.0f, 380.0f}, 30.0f, Color::Hex(0x2a1a0c));
    });
    data.endChunk = AddRoom(_look, "End", 1, [l = _look](ShapeRenderer& _s) { art::Portal(_s, l.frame, l.glow); });
    data.sponsorship = {AddRoom(_look, "Billboard", 2, [l = _look](ShapeRenderer& _s) {
        art::Billboard(_s, l.frame);
        AddBillboardSign(_s);
    })};
    data.earnStation = AddStation(_look, game::StationType::Earn);
    data.healStation = AddStation(_look, game::StationType::Heal);
    return data;
}

game::EnemyCollectionData Enemies() {
    using battle::EnemyTemplatePath;
    return {EnemyTemplatePath("Scuba"), EnemyTemplatePath("Spinner"), EnemyTemplatePath("Squid"),
            EnemyTemplatePath("Tank"),  EnemyTemplatePath("Driller"), EnemyTemplatePath("Viduri")};
}

}  // namespace

std::string RoomTemplatePath(const std::string& _environment, const std::string& _room) {
    return "Prefabs/Environment/" + _environment + "/" + _room;
}

void RegisterWorld() {
    const Look interior{"Interior", art::InteriorShell, Color::Hex(0x5d4f86), Color::Hex(0x9a70ff, 0.6f), Color::Hex(0x3a2a18)};
    const Look exterior{"Exterior", art::ExteriorShell, Color::Hex(0x9aa0aa), Color::Hex(0x60e0ff, 0.6f), Color::Hex(0x6a4a2a)};
    game::EnvironmentCollectionData::Register(game::EnvironmentCollectionData::ResourcePath("Interior"),
                                              RegisterEnvironment(interior, interior));
    game::EnvironmentCollectionData::Register(game::EnvironmentCollectionData::ResourcePath("Exterior"),
                                              RegisterEnvironment(exterior, interior));

    battle::RegisterEnemies();

    engine::Templates::Register(SparkleTemplate, [](World& _world) {
        GameObject* sparkle = _world.CreateObject(game::BHiddenPFXCoinManager::SparkleName);
        auto* shape = sparkle->AddComponent<ShapeRenderer>();
        shape->AddCircle({0.0f, 0.0f}, 70.0f, Color::Hex(0xfff0a0, 0.3f));
        shape->AddPolygon({{0, 60}, {14, 14}, {60, 0}, {14, -14}, {0, -60}, {-14, -14}, {-60, 0}, {-14, 14}}, Color::Hex(0xffffff));
        return sparkle;
    });

    engine::Templates::Register(WorldMapTemplate, [](World& _world) {
        GameObject* map = _world.CreateObject("World Map");
        auto* generator = map->AddComponent<game::BWorldMapGenerator>();
        generator->enemyData = Enemies();
        generator->tutorialEnemy = battle::EnemyTemplatePath("TutorialScuba");
        generator->tutorialStartRoom = RoomTemplatePath("Interior", "Start");
        generator->secretSparkle = SparkleTemplate;
        map->AddComponent<game::BWorldMapDragger>();
        return map;
    });

}

}  // namespace content
