#include "game/app/BBillboardSponsorshipImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/BSponsorshipManager.h"

namespace game {

void BBillboardSponsorshipImage::Start() {
    const BSponsorshipManager::Sprite artwork = BSponsorshipManager::GetSponsorImage(BSponsorshipManager::billboardKey);
    engine::SpriteRenderer* sprite = sponsorSprite.Get();
    if (!artwork || !sprite) {
        if (engine::GameObject* container = sponsorContainer.Get()) GetWorld().Destroy(container);
        return;
    }
    sprite->image = artwork;
    sprite->pivot = {0.5f, 0.5f};
    const float scale = std::min(frameSize.x / static_cast<float>(artwork->Width()), frameSize.y / static_cast<float>(artwork->Height()));
    sprite->size = {artwork->Width() * scale, artwork->Height() * scale};
}

}  // namespace game
