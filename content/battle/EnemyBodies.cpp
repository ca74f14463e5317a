#include "content/battle/EnemyBodies.h"

#include <map>
#include <memory>
#include <string>

#include "content/battle/EnemyRig.h"
#include "engine/anim/BoneObjects.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/RenderMath.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "game/world/BLootable.h"

namespace content::battle {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace rigs;

namespace {

constexpr int ShadowOrder = FirstEnemyOrder - 2;
constexpr int DeathShadowOrder = FirstEnemyOrder - 3;
// Above every body, so a bar never hides behind a neighbour.
constexpr int HealthCanvasOrder = FirstEnemyOrder + 50;

struct Look {
    EnemyRigRecipe recipe;
    std::shared_ptr<const engine::SkeletonData> skeleton;
};

// Built once per look and shared by every copy of its body.
const Look& LookOf(EnemyLook _look) {
    static std::map<EnemyLook, Look> made;
    auto it = made.find(_look);
    if (it != made.end()) return it->second;
    EnemyRigRecipe recipe;
    switch (_look) {
    case EnemyLook::Scuba: recipe = ScubaRecipe(); break;
    case EnemyLook::Tank: recipe = TankRecipe(); break;
    case EnemyLook::Spinner: recipe = SpinnerRecipe(); break;
    case EnemyLook::Driller: recipe = DrillerRecipe(); break;
    case EnemyLook::Squid: recipe = SquidRecipe(); break;
    case EnemyLook::Viduri: recipe = ViduriRecipe(); break;
    case EnemyLook::Tutorial: recipe = TutorialRecipe(); break;
    }
    auto skeleton = BuildEnemySkeleton(recipe);
    return made.emplace(_look, Look{std::move(recipe), std::move(skeleton)}).first->second;
}

engine::RectTransform* Rect(GameObject& _object) {
    auto* rect = _object.GetComponent<engine::RectTransform>();
    return rect ? rect : _object.AddComponent<engine::RectTransform>();
}

engine::UIImage* Image(GameObject& _object, Color _color, float _radius) {
    auto* image = _object.AddComponent<engine::UIImage>();
    image->color = _color;
    image->shape = engine::ImageShape::RoundedRectangle;
    image->cornerRadius = _radius;
    // The bars are for looking at: taps go through to the battle buttons.
    image->raycastTarget = false;
    return image;
}

// A full bar: a fill over the whole track that the slider's value cuts short.
engine::Slider* MakeFilledSlider(engine::World& _world, GameObject& _object, Color _fill, float _radius) {
    auto* slider = _object.AddComponent<engine::Slider>();
    slider->interactable = false;
    GameObject* area = _world.CreateObject("Fill Area", &_object.transform());
    Rect(*area)->Stretch();
    GameObject* fill = _world.CreateObject("Fill", &area->transform());
    engine::RectTransform* fillRect = Rect(*fill);
    fillRect->Stretch();
    Image(*fill, _fill, _radius);
    slider->fillRect = fillRect;
    slider->SetValueWithoutNotify(1.0f);
    return slider;
}

struct Bar {
    engine::Slider* slider;
    engine::Slider* backing;
};

// A bar with its frame and, as child 1, the backing bar that trails the value after a loss. The
// backing is drawn before the fill, so it shows only where the fill has already dropped.
Bar MakeBar(engine::World& _world, GameObject& _canvas, const char* _name, Vec2 _size, float _y, Color _fill, Color _trail) {
    GameObject* bar = _world.CreateObject(_name, &_canvas.transform());
    engine::RectTransform* rect = Rect(*bar);
    rect->sizeDelta = _size;
    rect->anchoredPosition = {0.0f, _y};
    const float radius = _size.y * 0.5f;
    GameObject* frame = _world.CreateObject("Background", &bar->transform());
    engine::RectTransform* frameRect = Rect(*frame);
    frameRect->Stretch();
    frameRect->sizeDelta = {8.0f, 8.0f};
    Image(*frame, Color::Hex(0x140c1c, 0.85f), radius + 4.0f);
    GameObject* backing = _world.CreateObject("Backing", &bar->transform());
    Rect(*backing)->Stretch();
    Bar made{nullptr, MakeFilledSlider(_world, *backing, _trail, radius)};
    // The slider on the bar's own object drives the fill it made as child 2.
    made.slider = MakeFilledSlider(_world, *bar, _fill, radius);
    return made;
}

}  // namespace

bool IsFlyer(EnemyLook _look) { return _look == EnemyLook::Squid || _look == EnemyLook::Viduri; }

bool UsesSpinAttack(EnemyLook _look) {
    return _look == EnemyLook::Spinner || _look == EnemyLook::Driller || _look == EnemyLook::Tutorial;
}

std::string_view EnemyLookName(EnemyLook _look) {
    switch (_look) {
    case EnemyLook::Scuba: return "Scuba";
    case EnemyLook::Tank: return "Tank";
    case EnemyLook::Spinner: return "Spinner";
    case EnemyLook::Driller: return "Driller";
    case EnemyLook::Squid: return "Squid";
    case EnemyLook::Viduri: return "Viduri";
    case EnemyLook::Tutorial: return "Tutorial";
    }
    return "Enemy";
}

EnemyLook LookFor(game::EnemyType _type) {
    switch (_type) {
    case game::EnemyType::Scuba: return EnemyLook::Scuba;
    case game::EnemyType::Spinner: return EnemyLook::Spinner;
    case game::EnemyType::Squid: return EnemyLook::Squid;
    case game::EnemyType::Tank: return EnemyLook::Tank;
    case game::EnemyType::Driller: return EnemyLook::Driller;
    case game::EnemyType::Viduri: return EnemyLook::Viduri;
    }
    return EnemyLook::Scuba;
}

namespace {

// A fallen enemy is looted by tapping it: the box covers the fallen pose, its floor stain and the
// sparkle that marks it. It stays off while the enemy fights (a tap on a living enemy is no tap
// on it); the lootable switches it on.
void AddLootArea(EnemyBody& _body) {
    engine::Rect area = game::BLootable::SparkleArea;
    _body.skeleton->SetAnimation(0, EnemyClips::DeathIdle, true);
    _body.skeleton->ApplyPose();
    const Vec2 origin = _body.root->transform().GetPosition();
    const auto cover = [&](const std::optional<engine::Rect>& _drawn) {
        if (_drawn) area = engine::Union(area, {_drawn->x - origin.x, _drawn->y - origin.y, _drawn->width, _drawn->height});
    };
    cover(engine::DrawnBounds(*_body.mesh));
    // The stain is shown only once the enemy has fallen, so it is measured on its own.
    if (const auto* stain = _body.deathShadow->GetComponent<engine::Renderer>()) cover(stain->WorldBounds());
    // Back to the setup pose, which the placement in a room measures.
    _body.skeleton->ClearTracks();
    _body.skeleton->ApplyPose();

    auto* box = _body.root->AddComponent<engine::BoxCollider2D>();
    box->size = {area.width, area.height};
    box->offset = area.Center();
    box->SetEnabled(false);
}

}  // namespace

bool IsLoopingEnemyClip(std::string_view _clip) {
    return _clip == EnemyClips::Idle || _clip == EnemyClips::Block || _clip == EnemyClips::Stun ||
           _clip == EnemyClips::DeathIdle;
}

EnemyBody BuildEnemyBody(engine::World& _world, EnemyLook _look) {
    const Look& look = LookOf(_look);
    const EnemyRigRecipe& recipe = look.recipe;
    EnemyBody body;
    body.root = _world.CreateObject(std::string(EnemyLookName(_look)));
    engine::Transform& root = body.root->transform();

    body.mesh = _world.CreateObject("Mesh", &root);
    engine::CreateBoneObjects(*body.mesh, *look.skeleton);
    recipe.paint(*body.mesh);
    body.skeleton = body.mesh->AddComponent<engine::SkeletalAnimation>(look.skeleton);
    body.skeleton->SetAnimation(0, EnemyClips::Idle, true);

    // The generator lowers the enemy by half the height of its first renderer: stand the rig's
    // floor that far above FloorY so it lands on the room's floor.
    body.body = body.root->GetComponentInChildren<engine::Renderer>();
    SK_ASSERT(body.body != nullptr, "an enemy rig draws its body on its first bone");
    const std::optional<engine::Rect> bounds = body.body->WorldBounds();
    const Vec2 floor{0.0f, FloorY + (bounds ? bounds->height * 0.5f : 0.0f)};
    body.mesh->transform().localPosition = floor;

    const bool flyer = IsFlyer(_look);
    body.shadow = _world.CreateObject("Shadow", &root);
    body.shadow->transform().localPosition = floor;
    // Soft-edged: three stacked ellipses, darkest in the middle. A flyer's is fainter and smaller.
    auto* shadow = body.shadow->AddComponent<engine::ShapeRenderer>();
    const float layer = flyer ? 0.08f : 0.12f;
    for (float size : {1.0f, 0.8f, 0.6f})
        shadow->AddEllipse({0.0f, 0.0f}, Vec2{recipe.shadowRadius, recipe.shadowRadius * 0.2f} * size,
                           Color::Hex(0x000000, layer));
    shadow->sortingOrder = ShadowOrder;

    body.deathShadow = _world.CreateObject("DeathShadow", &root);
    body.deathShadow->transform().localPosition = floor;
    auto* stain = body.deathShadow->AddComponent<engine::ShapeRenderer>();
    const float r = recipe.shadowRadius * 1.35f;
    stain->AddEllipse({r * 0.1f, 0.0f}, {r, r * 0.24f}, Color::Hex(0x120816, 0.45f))
        .AddEllipse({-r * 0.55f, -r * 0.05f}, {r * 0.3f, r * 0.1f}, Color::Hex(0x120816, 0.35f))
        .AddEllipse({r * 0.75f, r * 0.04f}, {r * 0.25f, r * 0.08f}, Color::Hex(0x120816, 0.3f));
    stain->sortingOrder = DeathShadowOrder;
    body.deathShadow->SetActive(false);

    body.stunPos = _world.CreateObject("StunPos", &root);
    body.stunPos->transform().localPosition = floor + recipe.stunPos;
    if (flyer) {
        body.projectileSpawn = _world.CreateObject("ProjectileSpawn", &root);
        body.projectileSpawn->transform().localPosition = floor + recipe.projectileSpawn;
    }

    body.healthCanvas = _world.CreateObject("Health Canvas", &root);
    body.healthCanvas->transform().localPosition = floor + Vec2{0.0f, recipe.barHeight.value_or(recipe.height + 56.0f)};
    auto* canvas = body.healthCanvas->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->sortingOrder = HealthCanvasOrder;
    Rect(*body.healthCanvas)->sizeDelta = {recipe.barWidth + 12.0f, 52.0f};
    const Bar health = MakeBar(_world, *body.healthCanvas, "HealthBar", {recipe.barWidth, 22.0f}, 9.0f,
                               Color::Hex(0xe8414a), Color::Hex(0xffe3a0));
    const Bar stamina = MakeBar(_world, *body.healthCanvas, "StaminaBar", {recipe.barWidth * 0.8f, 11.0f}, -15.0f,
                                Color::Hex(0x46c8ff), Color::Hex(0xd2f4ff));
    body.healthSlider = health.slider;
    body.healthSliderBacking = health.backing;
    body.staminaSlider = stamina.slider;
    body.staminaSliderBacking = stamina.backing;
    AddLootArea(body);
    body.skeleton->SetAnimation(0, EnemyClips::Idle, true);
    return body;
}

}  // namespace content::battle
