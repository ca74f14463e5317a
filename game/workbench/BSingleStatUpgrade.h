#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/GameEnums.h"
#include "game/ui/BBaseUI.h"
#include "game/workbench/WorkbenchBroadcast.h"

namespace engine {
class Button;
class RectTransform;
class UIImage;
}  // namespace engine

namespace game {

// One stat row of the Aliens tab: a bar of chunks (the heroine's base value plus what was bought,
// out of base + 3) and the add button that buys one more point through the purchase dialog. The
// button hides once the stat has its three bought points.
class BSingleStatUpgrade : public BBaseUI, public NewGirlReceiver {
public:
    static constexpr int maxStat = 8;
    static constexpr float padding = 10.0f;
    static constexpr float FillStep = 0.1f;
    static constexpr engine::Color EmptyChunk{0.3f, 0.3f, 0.3f, 1.0f};

    StatType stat = StatType::Health;
    // Holds the chunks; its first child is the chunk the others are copied from.
    engine::Ref<engine::RectTransform> statRoot;
    engine::Ref<engine::RectTransform> header;
    engine::Ref<engine::RectTransform> statBacking;
    engine::Ref<engine::Button> addButton;
    std::string statName;
    std::string statDescription;

    // Bound to the add button.
    void IncreaseStat();
    void OnNewGirlActive(Alien _alien) override;

    bool ChunksCreated() const { return statChunksCreated; }
    // The chunk images, left to right.
    const std::vector<engine::Ref<engine::UIImage>>& Chunks() const { return chunks; }

protected:
    void Start() override;

private:
    engine::Routine BuildChunks();
    engine::Routine ShowHeroine();
    void UpdateAddButton() const;
    void MakeChunkWhite(int _index) const;

    bool statChunksCreated = false;
    std::vector<engine::Ref<engine::UIImage>> chunks;
    engine::RoutineHandle showing;
};

}  // namespace game
