/*
 * Builds the mod list when the tab starts, then fills it in a second step. Start makes one row per
 * entry of Mods, places it and passes it to wireRow, and rows keeps the same order, so index i
 * means the same mod in both lists. The second Update hands out the mods through SetState.
 */
#include "game/workbench/BModTab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DesignValuesCutoffs.h"
#include "game/workbench/BSingleModUpgrade.h"

namespace game {

// Null for a mod without a row, and also for every row until its SetState has run.
BSingleModUpgrade* BModTab::RowOf(ModType _mod) const {
    for (const engine::Ref<BSingleModUpgrade>& row : rows)
        if (BSingleModUpgrade* live = row.Get(); live && live->Mod() == _mod && live->Initialized()) return live;
    return nullptr;
}

void BModTab::Start() {
    instance = this;
    engine::RectTransform* parent = rowParent.Get();
    if (!parent) {
        engine::Log::Error("the mod tab has no parent for its rows");
        return;
    }
    for (std::size_t i = 0; i < Mods.size(); ++i) {
        engine::GameObject* made = engine::Templates::Instantiate(rowTemplate, &parent->transform());
        BSingleModUpgrade* row = made ? made->GetComponentInChildren<BSingleModUpgrade>(true) : nullptr;
        // A missing row keeps its place, so every later row still gets its own mod.
        rows.emplace_back(row);
        if (!row) {
            engine::Log::Error("the template '{}' gives no mod row", rowTemplate);
            continue;
        }
        // Rows run down the negative y axis: row 0 sits at 0, row 1 at -250, row 2 at -500.
        if (engine::RectTransform* rect = made->GetComponent<engine::RectTransform>())
            rect->anchoredPosition.y = -RowStep * static_cast<float>(i);
        if (wireRow) wireRow(*row);
    }
    parent->sizeDelta.y = RowStep * static_cast<float>(Mods.size());
}

void BModTab::Update() {
    // Checked ahead of the early return, so the display keeps following the cutoff after the rows
    // have their mods.
    if (engine::GameObject* second = slot2Display.Get()) second->SetActive(DesignValues::Cutoffs::CanUseSecondModSlot());
    // One frame after the rows were made, each gets its mod.
    if (statesGiven) return;
    if (!waitedFrame) {
        waitedFrame = true;
        return;
    }
    statesGiven = true;
    for (std::size_t i = 0; i < rows.size() && i < Mods.size(); ++i)
        if (BSingleModUpgrade* row = rows[i].Get()) row->SetState(Mods[i]);
}

void BModTab::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace game
