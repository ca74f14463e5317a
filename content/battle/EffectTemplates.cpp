/*
 * Connects template paths to the functions that build battle effects, and sets up the pool that
 * uses those paths. RegisterEffects only stores factories; an object comes into being when a
 * factory is called with a world. Banners and floating texts are built here, the other effects by
 * the builders in EffectBodies.h. BuildEffectsPool writes the same EffectPaths constants into the
 * pool, so a path has to appear in both functions to work. Objects with game components are
 * assembled while inactive and switched on last, so those components wake with their fields set.
 */
#include "content/battle/EffectTemplates.h"

#include <string>

#include "content/battle/EffectBodies.h"
#include "content/battle/FxKit.h"
#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/battle/BEffectsPool.h"
#include "game/battle/BHealthChangePopup.h"
#include "game/battle/BTextBanner.h"

namespace content {

namespace {

using engine::Color;

// The banners draw over the world and the battle HUD, under the overlays.
constexpr int BannerSortingOrder = 30;

// A strip across the whole width, 240 high, _offset from the middle of the screen.
engine::GameObject* BannerStrip(engine::World& _world, engine::GameObject& _root, const char* _name, engine::Vec2 _offset) {
    engine::GameObject* strip = _world.CreateObject(_name, &_root.transform());
    auto* rect = strip->AddComponent<engine::RectTransform>();
    // The anchors span the parent's full width at half its height, so a sizeDelta of 0 in x adds
    // nothing to that width, while y is the plain height.
    rect->anchorMin = {0.0f, 0.5f};
    rect->anchorMax = {1.0f, 0.5f};
    rect->anchoredPosition = _offset;
    rect->sizeDelta = {0.0f, 240.0f};
    return strip;
}

// The banner's word in big bold letters, centred on one line of the strip.
engine::UIText* BannerWord(engine::GameObject& _strip, Color _color) {
    auto* text = _strip.AddComponent<engine::UIText>();
    text->fontSize = 170.0f;
    text->bold = true;
    text->horizontalAlign = engine::HorizontalAlign::Center;
    text->verticalAlign = engine::VerticalAlign::Middle;
    // Without wrapping, a long translated word stays on its one line instead of breaking inside
    // the strip.
    text->wordWrap = false;
    text->color = _color;
    // Keeps the word from catching pointer input meant for what lies beneath; the band gets the
    // same setting.
    text->raycastTarget = false;
    return text;
}

// Builds a canvas with three strips, from back to front: the dark band, the shadow and the word.
// The BTextBanner receives pointers to them and the term, while the text components themselves are
// left without a string here.
engine::GameObject* MakeBanner(engine::World& _world, const char* _name, std::string_view _term, Color _color) {
    engine::GameObject* root = _world.CreateObject(_name);
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = BannerSortingOrder;

    auto* stripe = BannerStrip(_world, *root, "Band", {0.0f, 60.0f})->AddComponent<engine::UIImage>();
    stripe->color = Color::Hex(0x0b0614, 0.85f);
    stripe->raycastTarget = false;
    // The shadow strip is offset 9 to the right and 9 below the label, 51 against 60, so it has to
    // move along if the label's offset changes.
    engine::UIText* shadowText = BannerWord(*BannerStrip(_world, *root, "Shadow", {9.0f, 51.0f}), Color::Hex(0x000000, 0.7f));
    engine::UIText* text = BannerWord(*BannerStrip(_world, *root, "Label", {0.0f, 60.0f}), _color);

    auto* banner = root->AddComponent<game::BTextBanner>();
    banner->label = text;
    banner->band = stripe;
    // Copies the term into the component's own string, so the banner doesn't depend on how long
    // the caller's view stays valid.
    banner->term = std::string(_term);
    banner->shadow = shadowText;
    root->SetActive(true);
    return root;
}

// The main text sits on the root and its shadow on a child, so moving the root carries both. The
// popup component gets both renderers and the frozen term; no text is set here.
engine::GameObject* MakeFloatingText(engine::World& _world, const char* _name, float _fontSize, std::string_view _frozenTerm) {
    engine::GameObject* root = _world.CreateObject(_name);
    root->SetActive(false);
    auto* text = root->AddComponent<engine::TextRenderer>();
    text->fontSize = _fontSize;
    text->bold = true;
    text->sortingOrder = fx::PopupSortingOrder;
    engine::GameObject* under = _world.CreateObject("Shadow", &root->transform());
    // The offset follows the font size, so the shadow looks alike on both popups: 3.84 at size 64
    // and 6.6 at size 110.
    under->transform().localPosition = {_fontSize * 0.06f, -_fontSize * 0.06f};
    auto* shadow = under->AddComponent<engine::TextRenderer>();
    shadow->fontSize = _fontSize;
    shadow->bold = true;
    shadow->textColor = Color::Hex(0x12081c);
    shadow->color = Color::Hex(0xffffff, 0.75f);
    // One step below the main text, so the shadow can't cover the letters it belongs to.
    shadow->sortingOrder = fx::PopupSortingOrder - 1;
    auto* popup = root->AddComponent<game::BHealthChangePopup>();
    popup->text = text;
    popup->shadow = shadow;
    popup->enemyFrozen = std::string(_frozenTerm);
    root->SetActive(true);
    return root;
}

}  // namespace

void RegisterEffects() {
    using Factory = engine::GameObject* (*)(engine::World&);
    // Takes a plain function pointer, so it fits builders whose only parameter is the world.
    // Banners and popups need more arguments, which the capture-free lambdas below fill in.
    const auto add = [](std::string_view _path, Factory _make) { engine::Templates::Register(std::string(_path), _make); };

    add(EffectPaths::NormalHit, effects::MakeNormalHit);
    add(EffectPaths::PlayerShield, effects::MakeShield);
    add(EffectPaths::NormalBlock, effects::MakeBlockHit);
    add(EffectPaths::PerfectBlock, effects::MakePerfectBlock);
    add(EffectPaths::Stun, effects::MakeStun);
    add(EffectPaths::CoalFire, effects::MakeCoalFire);
    add(EffectPaths::CoalProjectile, effects::MakeCoalProjectile);
    add(EffectPaths::CoalImpact, effects::MakeCoalImpact);
    add(EffectPaths::Heal, effects::MakeHeal);
    add(EffectPaths::Collect, effects::MakeCollect);
    engine::Templates::Register(std::string(EffectPaths::FightText), [](engine::World& _w) {
        return MakeBanner(_w, "FightText", EffectTerms::Fight, Color::Hex(0xffd23f));
    });
    engine::Templates::Register(std::string(EffectPaths::DefeatText), [](engine::World& _w) {
        return MakeBanner(_w, "DefeatText", EffectTerms::Defeat, Color::Hex(0xff4b4b));
    });
    engine::Templates::Register(std::string(EffectPaths::OutOfTimeText), [](engine::World& _w) {
        return MakeBanner(_w, "OutOfTimeText", EffectTerms::OutOfTime, Color::Hex(0xffa23f));
    });
    // Both popups share one builder and the same frozen term; they differ in object name and font
    // size.
    engine::Templates::Register(std::string(EffectPaths::HealthChange), [](engine::World& _w) {
        return MakeFloatingText(_w, "HealthChangePopup", 64.0f, EffectTerms::EnemyFrozen);
    });
    engine::Templates::Register(std::string(EffectPaths::EnemyFrozen), [](engine::World& _w) {
        return MakeFloatingText(_w, "EnemyFrozenPopup", 110.0f, EffectTerms::EnemyFrozen);
    });

    using game::BEffectsPool;
    // These paths are constants of BEffectsPool itself, so BuildEffectsPool has no fields to fill
    // for them. A new one needs its constant there and a builder here.
    add(BEffectsPool::CinderjackAttackPath, effects::MakeCinderjackAttack);
    add(BEffectsPool::ZipstreakAttackPath, effects::MakeZipstreakAttack);
    add(BEffectsPool::ZipstreakChargeAttackPath, effects::MakeZipstreakCyclone);
    add(BEffectsPool::VoltcragAttackPath, effects::MakeVoltcragAttack);
    add(BEffectsPool::VoltcragChargeAttackPath, effects::MakeVoltcragCharge);
    add(BEffectsPool::PoisonFXPath, effects::MakePoisonFX);
    add(BEffectsPool::CritFXPath, effects::MakeCritFX);
    add(BEffectsPool::GearFXPath, effects::MakeGearFX);
    add(BEffectsPool::SapFXPath, effects::MakeSapFX);
}

// The pool fills itself on waking, so RegisterEffects has to run before this for the paths to lead
// to a factory.
engine::GameObject* BuildEffectsPool(engine::World& _world) {
    engine::GameObject* object = _world.CreateObject("EffectsPool");
    // The paths go in before the pool wakes and fills itself.
    object->SetActive(false);
    auto* pool = object->AddComponent<game::BEffectsPool>();
    pool->normalHitEffectPrefab = EffectPaths::NormalHit;
    pool->playerShieldPrefab = EffectPaths::PlayerShield;
    pool->normalBlockEffectPrefab = EffectPaths::NormalBlock;
    pool->perfectBlockEffectPrefab = EffectPaths::PerfectBlock;
    pool->stunEffectPrefab = EffectPaths::Stun;
    pool->coalFireEffectPrefab = EffectPaths::CoalFire;
    pool->coalProjectileEffectPrefab = EffectPaths::CoalProjectile;
    pool->coalImpactEffectPrefab = EffectPaths::CoalImpact;
    pool->healEffectPrefab = EffectPaths::Heal;
    pool->collectEffectPrefab = EffectPaths::Collect;
    pool->fightTextPrefab = EffectPaths::FightText;
    pool->defeatTextPrefab = EffectPaths::DefeatText;
    pool->outOfTimeTextPrefab = EffectPaths::OutOfTimeText;
    pool->healthChangePrefab = EffectPaths::HealthChange;
    pool->enemyFrozenPrefab = EffectPaths::EnemyFrozen;
    // Has to stay after the last path assignment, since activating the object is what wakes the
    // pool.
    object->SetActive(true);
    return object;
}

}  // namespace content
