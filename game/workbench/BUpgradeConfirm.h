#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"
#include "game/ui/BBaseOverlay.h"
#include "game/workbench/WorkbenchPurchase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class LocalizedText;

// The workbench's one purchase dialog, resident in the scene and hidden until asked. It shows
// what is bought and its price, greys the confirm button and says why when the price cannot be
// paid, and on confirm pays, plays the purchase sound, records the purchase and saves, all at once
// (WorkbenchPurchase). Confirm acts once: taps while the panel is still growing in, a second tap,
// or a tap once the player can no longer pay buy nothing. The back key works its cancel button.
class BUpgradeConfirm : public BBaseOverlay {
public:
    using Sprite = std::shared_ptr<const engine::Image>;

    static BUpgradeConfirm* Instance() { return instance.Get(); }

    engine::Ref<engine::GameObject> imageLayoutParent;
    engine::Ref<LocalizedText> header;
    engine::Ref<LocalizedText> body;
    engine::Ref<engine::UIImage> itemImage;
    engine::Ref<engine::GameObject> noImageLayoutParent;
    engine::Ref<LocalizedText> noImageHeader;
    engine::Ref<LocalizedText> noImageBody;
    // The first sits on the confirm button.
    std::vector<engine::Ref<engine::UIImage>> currencyImages;
    std::vector<engine::Ref<engine::UIText>> buttonTexts;
    engine::Ref<engine::Button> confirm;
    engine::Ref<engine::Button> cancel;
    // Says why the purchase cannot be made; hidden otherwise.
    engine::Ref<LocalizedText> refusalMessage;

    Clip basicPurchaseSound;
    Clip abilityPurchaseSound;
    Clip modPurchaseSound;
    Clip modUpgradeSound;
    Sprite goldSprite;
    Sprite shardSprite;

    // Opens the dialog for a purchase of _cost in _currencyType (_hideButton: only describes the
    // item, with no confirm button). _onConfirm records the purchase; it runs after the currency
    // is taken and before the save. False, and nothing shown, while a purchase tap must not land:
    // the dialog is already open, or a tab switch or the carousel is moving.
    static bool InitBuyOrEquipCanvas(std::string _header, std::string _body, Sprite _itemSprite, CurrencyType _currencyType,
                                     PurchaseType _purchaseType, std::uint32_t _cost, std::function<void()> _onConfirm,
                                     bool _hideButton = false, bool _setAsUnequip = false);

    // Open and grown in: a confirm tap now buys.
    bool AcceptsConfirm() const { return phase == Phase::Shown; }
    // Why the purchase on show cannot be made (None when it can, or when nothing is on show).
    PurchaseRefusal Refusal() const { return refusal; }

    void onEscape() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Phase { Hidden, Opening, Shown, Closing };

    struct Request {
        std::string header;
        std::string body;
        Sprite itemSprite;
        CurrencyType currency = CurrencyType::Gold;
        PurchaseType type = PurchaseType::Stat;
        std::uint32_t cost = 0;
        std::function<void()> onConfirm;
        bool hideButton = false;
    };

    void Open(Request _request);
    void ShowLayout(const Request& _request);
    void ShowPrice(const Request& _request);
    void ShowRefusal(PurchaseRefusal _refusal);
    void Confirm();
    void Cancel();
    void Close();
    Clip SoundFor(PurchaseType _type) const;

    static inline engine::Ref<BUpgradeConfirm> instance;

    Phase phase = Phase::Hidden;
    Request request;
    PurchaseRefusal refusal = PurchaseRefusal::None;
};

}  // namespace game
