/*
 * Builds a bar of chunk images from one template, fills it step by step whenever the selected
 * heroine changes, and sells one more point through the purchase dialog. Start launches
 * BuildChunks, which ends by setting statChunksCreated; ShowHeroine waits for that flag, so a
 * heroine change that comes before the bar exists is delayed and not lost. The heroine, her base
 * values and her bought points are read from BCharacterSelect's static fields. IncreaseStat takes
 * state and price from WorkbenchOffers and hands BUpgradeConfirm a callback that records the point
 * and lights its chunk.
 */
#include "game/workbench/BSingleStatUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/core/AcquiredStats.h"
#include "game/core/PlayerManager.h"
#include "game/workbench/BCharacterSelect.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/BUpgradeOverlay.h"
#include "game/workbench/WorkbenchOffers.h"

namespace game {

using engine::Color;
using engine::Ref;

namespace {

// A copy of the template chunk: its placement and its look.
engine::UIImage* CopyChunk(const engine::UIImage& _template, engine::RectTransform& _parent, int _index) {
    const engine::RectTransform* from = _template.rectTransform();
    engine::GameObject* object = _parent.GetWorld().CreateObject("Chunk " + std::to_string(_index), &_parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = from->anchorMin;
    rect->anchorMax = from->anchorMax;
    rect->pivot = from->pivot;
    rect->sizeDelta = from->sizeDelta;
    rect->anchoredPosition = from->anchoredPosition;
    auto* image = object->AddComponent<engine::UIImage>();
    image->shape = _template.shape;
    image->cornerRadius = _template.cornerRadius;
    image->sprite = _template.sprite;
    image->color = _template.color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

void BSingleStatUpgrade::Start() { StartRoutine(BuildChunks()); }

engine::Routine BSingleStatUpgrade::BuildChunks() {
    engine::RectTransform* root = statRoot.Get();
    if (root && !root->transform().Children().empty()) {
        auto* first = root->transform().Children().front()->gameObject().GetComponent<engine::UIImage>();
        if (first) {
            // The template itself becomes chunk 0, so the loop starts at 1 and adds maxStat - 1 =
            // 7 copies.
            chunks.push_back(first);
            engine::RectTransform* previous = first->rectTransform();
            for (int i = 1; i < maxStat; ++i) {
                engine::UIImage* chunk = CopyChunk(*first, *root, i);
                // Each copy starts where the previous chunk ends plus the padding: with a template
                // 40 wide at x = 0, the copies land at 50, 100, 150 and so on.
                chunk->rectTransform()->anchoredPosition.x = previous->anchoredPosition.x + previous->sizeDelta.x + padding;
                previous = chunk->rectTransform();
                chunks.push_back(chunk);
            }
        }
    }
    co_await engine::NextFrame();
    // Set even when no template was found; otherwise ShowHeroine would wait forever.
    statChunksCreated = true;
    UpdateAddButton();
}

void BSingleStatUpgrade::UpdateAddButton() const {
    engine::Button* button = addButton.Get();
    if (!button) return;
    const AcquiredStats* bought = BCharacterSelect::CurrentAcquiredStat;
    // Without a heroine or her bought stats nothing counts as maxed, so the button stays visible.
    const bool maxed = BCharacterSelect::CurrentAlien != Alien::None && bought && bought->IsStatMaxed(stat);
    button->gameObject().SetActive(!maxed);
}

void BSingleStatUpgrade::OnNewGirlActive(Alien) {
    // A newer heroine restarts the bar's fill.
    if (showing) StopRoutine(showing);
    showing = StartRoutine(ShowHeroine());
}

engine::Routine BSingleStatUpgrade::ShowHeroine() {
    co_await engine::NextFrame();
    while (!statChunksCreated) co_await engine::NextFrame();
    UpdateAddButton();
    if (BCharacterSelect::CurrentAlien == Alien::None || !BCharacterSelect::CurrentBaseStat) co_return;
    // Example: base 3 with 2 bought gives total 6 and filled 5, so six chunks show, five turn
    // white and the sixth stays grey.
    const int base = static_cast<int>((*BCharacterSelect::CurrentBaseStat)[stat]);
    const int total = base + AcquiredStats::MaxStatCount;
    const int bought = BCharacterSelect::CurrentAcquiredStat ? (*BCharacterSelect::CurrentAcquiredStat)[stat] : 0;
    const int filled = base + bought;
    if (engine::RectTransform* backing = statBacking.Get()) {
        const float chunkWidth = chunks.empty() ? 0.0f : chunks.front()->rectTransform()->sizeDelta.x;
        const float headerWidth = header ? header->sizeDelta.x : 0.0f;
        // Every visible chunk counts with one padding: a header of 100 and six chunks of 40 give
        // 100 + 50 * 6 = 400.
        backing->sizeDelta.x = headerWidth + (chunkWidth + padding) * static_cast<float>(total);
    }
    for (int i = 0; i < static_cast<int>(chunks.size()); ++i) {
        engine::UIImage* chunk = chunks[i].Get();
        if (!chunk) continue;
        chunk->gameObject().SetActive(i < total);
        // All chunks go grey first, which wipes the fill left by the previous heroine.
        chunk->color = EmptyChunk;
    }
    for (int i = 0; i < filled && i < static_cast<int>(chunks.size()); ++i) {
        co_await engine::WaitSeconds(FillStep);
        MakeChunkWhite(i);
    }
}

void BSingleStatUpgrade::MakeChunkWhite(int _index) const {
    // Callers may pass a computed index, so one outside the bar is ignored.
    if (_index < 0 || _index >= static_cast<int>(chunks.size())) return;
    if (engine::UIImage* chunk = chunks[_index].Get()) chunk->color = Color::White();
}

void BSingleStatUpgrade::IncreaseStat() {
    const Alien heroine = BCharacterSelect::CurrentAlien;
    const Offer offer = WorkbenchOffers::StatOffer(heroine, stat);
    // Locked, maxed or no heroine: the restriction banner and the hidden button say so already.
    if (offer.state != OfferState::Open && offer.state != OfferState::TooPoor) return;
    // A player who is too poor also gets here, since the dialog checks the price itself and can
    // show the reason.
    PlayButtonForwardSound();
    // The callback runs later, when the row may be gone or another heroine selected, so it holds a
    // Ref and its own copies of heroine and stat.
    const Ref<BSingleStatUpgrade> self(this);
    const StatType type = stat;
    BUpgradeConfirm::InitBuyOrEquipCanvas(statName, statDescription, nullptr, offer.price.currency, PurchaseType::Stat,
                                          offer.price.amount, [self, heroine, type] {
                                              // Recorded before the row is looked up, so the
                                              // purchase counts even if the row no longer exists.
                                              WorkbenchOffers::RecordStat(heroine, type);
                                              BSingleStatUpgrade* row = self.Get();
                                              if (!row) return;
                                              const AcquiredStats& bought = PlayerManager::Instance().GetAcquiredStatForGirl(heroine);
                                              const int base = BCharacterSelect::CurrentBaseStat
                                                                   ? static_cast<int>((*BCharacterSelect::CurrentBaseStat)[type])
                                                                   : 0;
                                              // The count already includes the new point: base 3
                                              // with 2 bought lights index 4, the fifth chunk.
                                              row->MakeChunkWhite(bought[type] + base - 1);
                                              row->UpdateAddButton();
                                          });
}

}  // namespace game
