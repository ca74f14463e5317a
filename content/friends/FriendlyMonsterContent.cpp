#include "content/friends/FriendlyMonsterContent.h"

#include <map>

#include "content/friends/FriendlyMonsterSounds.h"
#include "engine/anim/BoneObjects.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Templates.h"
#include "game/mods/BCoachFriendlyMonster.h"
#include "game/mods/BFighterFriendlyMonster.h"
#include "game/mods/BGuardFriendlyMonster.h"
#include "game/mods/BMedicFriendlyMonster.h"
#include "game/mods/BPatronFriendlyMonster.h"

namespace content {

namespace {

using friends::FriendKind;

// Where each monster stands under the party (the heroine stands at x = 0), left to right: the
// fighter nearest the enemy. The row lies on the front of the floor, below the heroine's feet.
constexpr float RowY = -330.0f;
const std::map<FriendKind, float>& RowX() {
    static const std::map<FriendKind, float> row{
        {FriendKind::Coach, -330.0f}, {FriendKind::Medic, -130.0f}, {FriendKind::Guard, 70.0f},
        {FriendKind::Patron, 270.0f}, {FriendKind::Fighter, 470.0f},
    };
    return row;
}

// The jobs' timing.
constexpr float FighterInterval = 3.0f;
constexpr float MedicInterval = 6.0f;
constexpr float MedicHeal = 0.5f;
constexpr float PatronInterval = 4.0f;
constexpr int PatronThrows = 3;

constexpr float ShadowHalfWidth = 46.0f;
constexpr int ShadowOrder = friends::FirstFriendOrder - 1;

game::BBaseFriendlyMonster* AddKind(engine::GameObject& _root, FriendKind _kind) {
    switch (_kind) {
        case FriendKind::Fighter: {
            auto* fighter = _root.AddComponent<game::BFighterFriendlyMonster>();
            fighter->timeInterval = FighterInterval;
            fighter->actionSound = engine::AudioClips::Find(friends::FriendSoundPaths::FighterPunch);
            return fighter;
        }
        case FriendKind::Guard: return _root.AddComponent<game::BGuardFriendlyMonster>();
        case FriendKind::Medic: {
            auto* medic = _root.AddComponent<game::BMedicFriendlyMonster>();
            medic->timeInterval = MedicInterval;
            medic->healAmount = MedicHeal;
            medic->actionSound = engine::AudioClips::Find(friends::FriendSoundPaths::MedicHeal);
            return medic;
        }
        case FriendKind::Patron: {
            auto* patron = _root.AddComponent<game::BPatronFriendlyMonster>();
            patron->timeInterval = PatronInterval;
            patron->maxThrows = PatronThrows;
            patron->actionSound = engine::AudioClips::Find(friends::FriendSoundPaths::PatronToss);
            return patron;
        }
        case FriendKind::Coach: return _root.AddComponent<game::BCoachFriendlyMonster>();
    }
    return nullptr;
}

// The monster: child 0 "Body" is the rig playing "Idle", child 1 "Shadow" lies under it.
engine::GameObject* MakeFriend(engine::World& _world, FriendKind _kind) {
    engine::GameObject* root = _world.CreateObject(std::string(friends::FriendName(_kind)));
    root->SetActive(false);

    engine::GameObject* body = _world.CreateObject("Body", &root->transform());
    const auto rig = friends::FriendRig(_kind);
    auto* animation = body->AddComponent<engine::SkeletalAnimation>(rig);
    engine::CreateBoneObjects(*body, *rig);
    friends::PaintFriend(*body, _kind);
    animation->SetAnimation(0, "Idle", true);

    engine::GameObject* shadow = _world.CreateObject("Shadow", &root->transform());
    auto* shape = shadow->AddComponent<engine::ShapeRenderer>();
    shape->sortingOrder = ShadowOrder;
    shape->AddEllipse({0, 0}, {ShadowHalfWidth, ShadowHalfWidth * 0.28f}, engine::Color::Hex(0x000000, 0.35f));

    game::BBaseFriendlyMonster* monster = AddKind(*root, _kind);
    monster->appearSound = engine::AudioClips::Find(friends::FriendSoundPaths::Appear(_kind));
    root->SetActive(true);
    return root;
}

}  // namespace

std::string FriendlyMonsterPath(FriendKind _kind) { return "Prefabs/FriendlyMonsters/" + std::string(friends::FriendName(_kind)); }

void RegisterFriendlyMonsters() {
    friends::RegisterFriendSounds();
    for (const FriendKind kind : friends::AllFriendKinds)
        engine::Templates::Register(FriendlyMonsterPath(kind), [kind](engine::World& _world) { return MakeFriend(_world, kind); });
}

void PlaceFriendlyMonsters(engine::GameObject& _party) {
    for (const auto& [kind, x] : RowX())
        if (engine::GameObject* monster = engine::Templates::Instantiate(FriendlyMonsterPath(kind), &_party.transform()))
            monster->transform().localPosition = {x, RowY};
}

}  // namespace content
