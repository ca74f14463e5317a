#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/DataAssets.h"
#include "game/ui/BBaseUI.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class BSingleModUpgrade;

// The mod tab's list: one row per mod, in the order of Mods, each made from the row template
// under the rows' parent and placed one step below the last. The rows are given their mod one
// frame after they are made.
class BModTab : public BBaseUI {
public:
    // Canvas units from one row to the next.
    static constexpr float RowStep = 250.0f;

    static BModTab* Instance() { return instance.Get(); }

    // The rows' parent (the scrolled content, grown to hold every row) and the template each row
    // is made from.
    engine::Ref<engine::RectTransform> rowParent;
    std::string rowTemplate;
    // The second equipped-mod display: shown only while the second slot can be used.
    engine::Ref<engine::GameObject> slot2Display;
    // Wires the shared parts (slot displays, chooser, art) into a row made from the template.
    std::function<void(BSingleModUpgrade&)> wireRow;
    std::vector<SOMod> Mods;

    const std::vector<engine::Ref<BSingleModUpgrade>>& Rows() const { return rows; }
    BSingleModUpgrade* RowOf(ModType _mod) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BModTab> instance;
    std::vector<engine::Ref<BSingleModUpgrade>> rows;
    bool waitedFrame = false;
    bool statesGiven = false;
};

}  // namespace game
