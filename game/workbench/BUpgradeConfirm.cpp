/*
 * Runs one reusable purchase dialog through the phases Hidden, Opening, Shown and Closing.
 * InitBuyOrEquipCanvas accepts a request only in Hidden; Open stores it, fills in layout and price
 * and attaches the button listeners, and the end of the grow-in tween moves the phase to Shown.
 * Confirm pays through WorkbenchPurchase and closes on success, while a refusal keeps the dialog
 * open with the reason on show. The tween callbacks check the phase before they act, because a
 * cancel can overtake the opening animation.
 */
#include "game/workbench/BUpgradeConfirm.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BAudioManager.h"
#include "game/workbench/BGreyable.h"
#include "game/workbench/BUpgradeOverlay.h"

namespace game {

using engine::Color;

namespace {

void SetTerm(const engine::Ref<LocalizedText>& _text, const std::string& _term) {
    if (LocalizedText* text = _text.Get()) text->SetTerm(_term);
}

void SetActive(const engine::Ref<engine::GameObject>& _object, bool _active) {
    if (engine::GameObject* object = _object.Get()) object->SetActive(_active);
}

}  // namespace

void BUpgradeConfirm::Awake() {
    instance = this;
    BBaseOverlay::Awake();
    // Starts inactive to match the initial Hidden phase; Instance still finds the dialog, so a
    // request can activate it.
    gameObject().SetActive(false);
}

void BUpgradeConfirm::OnDestroy() {
    // Cleared only if it still points here, so destroying an old dialog does not unregister a
    // newer one.
    if (instance == this) instance = nullptr;
}

bool BUpgradeConfirm::InitBuyOrEquipCanvas(std::string _header, std::string _body, Sprite _itemSprite,
                                           CurrencyType _currencyType, PurchaseType _purchaseType, std::uint32_t _cost,
                                           std::function<void()> _onConfirm, bool _hideButton, bool _setAsUnequip) {
    // Every purchase is a purchase: the unequip form of the dialog has no caller.
    (void)_setAsUnequip;
    BUpgradeConfirm* dialog = Instance();
    if (!dialog) return false;
    // Also refused while the dialog itself is open or still closing: one purchase at a time.
    if (dialog->phase != Phase::Hidden || BUpgradeOverlay::PanelsMoving()) return false;
    Request request{std::move(_header), std::move(_body), std::move(_itemSprite), _currencyType, _purchaseType, _cost,
                    std::move(_onConfirm), _hideButton};
    dialog->Open(std::move(request));
    return true;
}

void BUpgradeConfirm::Open(Request _request) {
    request = std::move(_request);
    gameObject().SetActive(true);
    phase = Phase::Opening;
    const engine::Ref<BUpgradeConfirm> self(this);
    engine::TweenHandle in = animateInScale();
    const auto settle = [self] {
        // A cancel during the grow-in has already set Closing; without the phase check a late
        // completion would put the dialog back to Shown.
        if (BUpgradeConfirm* dialog = self.Get(); dialog && dialog->phase == Phase::Opening) dialog->phase = Phase::Shown;
    };
    // If the tween is not active there is no completion to wait for, so the phase settles at once.
    if (in.IsActive()) in.OnComplete(settle);
    else settle();
    ShowLayout(request);
    ShowPrice(request);

    engine::Button* yes = confirm.Get();
    engine::Button* no = cancel.Get();
    // The buttons are reused for each request; listeners left from an earlier one would make a
    // single tap act twice.
    if (yes) yes->onClick.Clear();
    if (no) no->onClick.Clear();
    if (yes && !request.hideButton)
        yes->onClick.Add([self] {
            if (BUpgradeConfirm* dialog = self.Get()) dialog->Confirm();
        });
    if (no)
        no->onClick.Add([self] {
            if (BUpgradeConfirm* dialog = self.Get()) dialog->Cancel();
        });
}

void BUpgradeConfirm::ShowLayout(const Request& _request) {
    // The sprite alone picks the layout: a null one, as the stat rows pass, shows the header and
    // body without an image.
    const bool withImage = _request.itemSprite != nullptr;
    SetActive(imageLayoutParent, withImage);
    SetActive(noImageLayoutParent, !withImage);
    if (withImage) {
        if (engine::UIImage* image = itemImage.Get()) image->sprite = _request.itemSprite;
        SetTerm(header, _request.header);
        SetTerm(body, _request.body);
    } else {
        SetTerm(noImageHeader, _request.header);
        SetTerm(noImageBody, _request.body);
    }
    // A currency other than gold or shards gets a null sprite, which also clears the icon of the
    // previous request.
    const Sprite icon = _request.currency == CurrencyType::Gold    ? goldSprite
                        : _request.currency == CurrencyType::Shard ? shardSprite
                                                                   : nullptr;
    for (const auto& image : currencyImages)
        if (engine::UIImage* live = image.Get()) live->sprite = icon;
}

void BUpgradeConfirm::ShowPrice(const Request& _request) {
    engine::Button* yes = confirm.Get();
    if (yes) yes->gameObject().SetActive(!_request.hideButton);
    if (_request.hideButton) {
        // Without a confirm button there is nothing to refuse, so any message from an earlier
        // request is hidden and the price is not checked.
        ShowRefusal(PurchaseRefusal::None);
        return;
    }
    // This check only sets the look of the dialog; Confirm relies on the outcome of Buy at the
    // moment of the tap.
    ShowRefusal(WorkbenchPurchase::Check({_request.currency, _request.cost}));
    for (const auto& label : buttonTexts)
        if (engine::UIText* text = label.Get()) text->text = std::to_string(_request.cost);
    if (!currencyImages.empty())
        if (engine::UIImage* first = currencyImages.front().Get()) first->gameObject().SetActive(true);
}

void BUpgradeConfirm::ShowRefusal(PurchaseRefusal _refusal) {
    refusal = _refusal;
    const bool refused = _refusal != PurchaseRefusal::None;
    // The price labels sit on the confirm button, so greying the button greys them too.
    if (engine::Button* yes = confirm.Get()) {
        // Written in both directions, so a request that can be paid undoes the greying of an
        // earlier refused one.
        yes->interactable = !refused;
        BGreyable::Of(yes->gameObject()).SetGreyed(refused);
    }
    if (LocalizedText* message = refusalMessage.Get()) {
        message->gameObject().SetActive(refused);
        if (refused) message->SetTerm(std::string(WorkbenchPurchase::RefusalTerm(_refusal, request.currency)));
    }
}

void BUpgradeConfirm::Confirm() {
    if (phase != Phase::Shown || request.hideButton) return;
    const Clip sound = SoundFor(request.type);
    // A copy, so the callback stays intact for the whole call even if the stored request changes
    // while it runs.
    const std::function<void()> onConfirm = request.onConfirm;
    const PurchaseRefusal outcome = WorkbenchPurchase::Buy({request.currency, request.cost}, [&sound, &onConfirm] {
        if (sound)
            if (BAudioManager* audio = BAudioManager::Instance()) audio->CreateAndPlayAudio(sound);
        if (onConfirm) onConfirm();
    });
    if (outcome != PurchaseRefusal::None) {
        // The phase stays Shown, so the player reads the reason and can still cancel.
        ShowRefusal(outcome);
        return;
    }
    Close();
}

void BUpgradeConfirm::Cancel() {
    // Cancelling is allowed while the dialog is still growing in, unlike confirming.
    if (phase == Phase::Hidden || phase == Phase::Closing) return;
    PlayButtonBackwardSound();
    Close();
}

void BUpgradeConfirm::Close() {
    // Set before the animation starts, so further confirm or cancel calls return early and new
    // requests are refused until the dialog is Hidden.
    phase = Phase::Closing;
    // Releases whatever the callback captured instead of holding it until the next request.
    request.onConfirm = nullptr;
    if (engine::Button* yes = confirm.Get()) yes->onClick.Clear();
    if (engine::Button* no = cancel.Get()) no->onClick.Clear();
    const engine::Ref<BUpgradeConfirm> self(this);
    const auto hide = [self] {
        BUpgradeConfirm* dialog = self.Get();
        if (!dialog || dialog->phase != Phase::Closing) return;
        dialog->phase = Phase::Hidden;
        // Deactivated only once the shrink has finished, or at once when no tween is active.
        dialog->gameObject().SetActive(false);
    };
    engine::TweenHandle out = animateOutScale();
    if (out.IsActive()) out.OnComplete(hide);
    else hide();
}

BBaseUI::Clip BUpgradeConfirm::SoundFor(PurchaseType _type) const {
    switch (_type) {
        case PurchaseType::Stat: return basicPurchaseSound;
        case PurchaseType::Ability:
        case PurchaseType::Character: return abilityPurchaseSound;
        case PurchaseType::ModPurchase: return modPurchaseSound;
        case PurchaseType::ModUpgrade: return modUpgradeSound;
    }
    // Reached only by a value outside the listed cases; it falls back to the basic sound.
    return basicPurchaseSound;
}

void BUpgradeConfirm::onEscape() {
    // Going through the button's listeners gives the back key the same sound and phase checks as a
    // tap, and it does nothing once Close has cleared them.
    if (engine::Button* no = cancel.Get()) no->onClick.Invoke();
}

}  // namespace game
