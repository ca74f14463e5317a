#pragma once

#include <memory>

#include "game/core/GameEnums.h"

namespace engine {
class Image;
}

// The pictures of rewards and currencies, painted once on first use and shared.
namespace content::rewardart {

// A gold coin with a star stamped in it.
std::shared_ptr<const engine::Image> CoinIcon();
// A pink heart shard.
std::shared_ptr<const engine::Image> HeartShardIcon();
// A wrapped present with a bow (the free gift and the prize machine).
std::shared_ptr<const engine::Image> GiftIcon();
// A chip of that kind: a square body in the kind's colour with pins and the kind's mark (a bolt,
// a shield, a cog, a star). None paints a grey blank.
std::shared_ptr<const engine::Image> ChipSprite(game::ChipType _kind);
// Rays bursting from the centre, white (tinted by the image's colour).
std::shared_ptr<const engine::Image> BurstRays();
// A trophy cup (the best score).
std::shared_ptr<const engine::Image> TrophyIcon();
// A play triangle, a house and a wrench: the results screen's three ways on.
std::shared_ptr<const engine::Image> PlayIcon();
std::shared_ptr<const engine::Image> HomeIcon();
std::shared_ptr<const engine::Image> WrenchIcon();
// A screen with a play mark (the advert banner).
std::shared_ptr<const engine::Image> AdvertIcon();

}  // namespace content::rewardart
