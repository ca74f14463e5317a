#pragma once

#include <cstdint>

#include "game/core/PersistedFields.h"

namespace game {

// At which global-progress values the next narrative and gift objectives fall. Saved inside the
// progress record.
class ObjectiveManager {
public:
    static constexpr std::uint32_t ProgressPerRoom = 1;
    static constexpr std::uint32_t minGiftObjectiveDelta = 160;
    static constexpr std::uint32_t maxGiftObjectiveDelta = 200;
    static constexpr std::uint32_t FirstNarrativeObjective = 120;

    // Fresh thresholds: the narrative one at 120, the gift one drawn between 160 and 200.
    ObjectiveManager();

    std::uint32_t GetNextNarrativeObjectivePercent() const { return NextNarrativeObjectivePercent; }
    void SetNextNarrativeObjectivePercent(std::uint32_t _value) { NextNarrativeObjectivePercent = _value; }
    std::uint32_t GetNextGiftObjectivePercent() const { return NextGiftObjectivePercent; }
    void SetNextGiftObjectivePercent(std::uint32_t _value) { NextGiftObjectivePercent = _value; }

    template <PersistedSelf<ObjectiveManager> Self, class Visitor>
    static void VisitPersisted(Self& _self, Visitor&& _visit) {
        _visit("NextNarrativeObjectivePercent", _self.NextNarrativeObjectivePercent);
        _visit("NextGiftObjectivePercent", _self.NextGiftObjectivePercent);
    }

private:
    std::uint32_t NextNarrativeObjectivePercent;
    std::uint32_t NextGiftObjectivePercent;
};

}  // namespace game
