#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Tiles a room's floor with boards before the room's first frame, a quarter of them in one of two
// worn variants, and shows a floor divider in every fourth or fifth room of the app run.
class BFloorBoardManager : public engine::Component {
public:
    // Shared by every room while the app runs.
    static inline int roomCounter = 0;
    static inline int roomsTillFloorBoard = 5;

    // The floor area; its bounds are what the boards cover.
    engine::Ref<engine::SpriteRenderer> floorTexture;
    // One board, copied for the other tiles. Its pivot is its bottom centre.
    engine::Ref<engine::SpriteRenderer> baseBoardMainTexture;
    engine::Ref<engine::SpriteRenderer> floorDivider;
    // The board pictures by name: "…01" is the plain board, "…02" and "…03" its variants.
    std::map<std::string, std::shared_ptr<const engine::Image>> boardSprites;

    // As at app start (tests and the statics' reset).
    static void ResetCounters();

protected:
    void Start() override;

private:
    void UseVariant(engine::SpriteRenderer& _board) const;
    void PlaceDivider() const;
};

}  // namespace game
