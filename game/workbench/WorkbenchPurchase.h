#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/core/GameEnums.h"

namespace game {

// What a workbench purchase costs: an amount of one currency and, for mod upgrades, chips of one
// kind (wildcards make up what the kind lacks).
struct PurchasePrice {
    CurrencyType currency = CurrencyType::Gold;
    std::uint32_t amount = 0;
    ChipType chip = ChipType::None;
    std::int32_t chips = 0;
};

// Why a purchase bought nothing.
enum class PurchaseRefusal {
    None,
    // Less gold or fewer heart shards than the price.
    TooPoor,
    // Fewer chips of the kind plus wildcards than the price.
    TooFewChips,
    // A price no purchase can have: nothing at all, a negative chip count, or chips of no kind.
    BadPrice,
    // A save or load is applying its values right now.
    Busy,
};

// The one way the workbench spends: the currency and the chips are taken, the purchase is
// recorded by _record and the whole progress is saved once, or, when the price cannot be paid,
// nothing changes at all. Since the save writes the whole record in one transaction, a process
// killed at any moment leaves the record from before the purchase or the one after it, never
// the currency taken without the purchase. Main thread only.
class WorkbenchPurchase {
public:
    // Whether the price can be paid now (None when it can).
    static PurchaseRefusal Check(const PurchasePrice& _price);
    // Pays, runs _record (which must not fail: check what it needs before) and saves. Nothing is
    // taken, run or saved when Check refuses.
    static PurchaseRefusal Buy(const PurchasePrice& _price, const std::function<void()>& _record);
    // The string-table term that tells the player why (empty for None); _currency names what
    // was short when the player was too poor.
    static std::string_view RefusalTerm(PurchaseRefusal _refusal, CurrencyType _currency);
    // The chips the price takes from its kind; the rest of the price comes from wildcards.
    static std::int32_t ChipsFromKind(const PurchasePrice& _price);
};

}  // namespace game
