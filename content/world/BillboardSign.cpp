#include "content/world/BillboardSign.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/BBillboardSponsorshipImage.h"

namespace content {

namespace {
// The white face of room_art::Billboard, less a margin inside its yellow edge.
constexpr engine::Vec2 FaceCentre{0.0f, 330.0f};
constexpr engine::Vec2 FaceSize{940.0f, 320.0f};
}  // namespace

void AddBillboardSign(engine::ShapeRenderer& _board) {
    engine::GameObject& sign = _board.gameObject();
    engine::GameObject* container = sign.GetWorld().CreateObject("SponsorContainer", &sign.transform());
    container->transform().localPosition = FaceCentre;
    auto* sprite = container->AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder = _board.sortingOrder + 1;
    auto* billboard = sign.AddComponent<game::BBillboardSponsorshipImage>();
    billboard->sponsorContainer = container;
    billboard->sponsorSprite = sprite;
    billboard->frameSize = FaceSize;
}

}  // namespace content
