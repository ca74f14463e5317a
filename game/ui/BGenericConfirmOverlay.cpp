#include "game/ui/BGenericConfirmOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BCoroutine.h"

namespace game {

void BGenericConfirmOverlay::SpawnConfirm(std::string _header, std::string _body, std::string _confirmText,
                                          std::function<void()> _onConfirm, std::function<void()> _onCancel) {
    auto load = std::make_shared<Load>();
    engine::Templates::InstantiateAsync(std::string(TemplatePath), [load](engine::GameObject* _root) {
        load->root = _root;
        load->done = true;
    });
    Request request{std::move(_header), std::move(_body), std::move(_confirmText), std::move(_onConfirm),
                    std::move(_onCancel)};
    BCoroutine::Instance()->StartRoutine(Open(std::move(load), std::move(request)));
}

engine::Routine BGenericConfirmOverlay::Open(std::shared_ptr<const Load> _load, Request _request) {
    const auto loaded = [_load] { return _load->done; };
    co_await engine::WaitUntil(loaded);
    engine::GameObject* root = _load->root.Get();
    BGenericConfirmOverlay* dialog = root ? root->GetComponentInChildren<BGenericConfirmOverlay>(true) : nullptr;
    if (!dialog) {
        engine::Log::Error("the template '{}' gives no confirm dialog", TemplatePath);
        if (root) engine::World::Current().Destroy(root);
        co_return;
    }
    root->SetActive(true);
    dialog->Show(_request);
}

void BGenericConfirmOverlay::Show(const Request& _request) {
    animateInScale();
    if (LocalizedText* text = header.Get()) text->SetTerm(_request.header);
    if (LocalizedText* text = body.Get()) text->SetTerm(_request.body);
    const engine::Ref<BGenericConfirmOverlay> self(this);
    if (engine::Button* yes = confirm.Get()) {
        yes->gameObject().SetActive(true);
        LocalizedText* label = yes->gameObject().GetComponentInChildren<LocalizedText>();
        if (label && !_request.confirmText.empty()) label->SetTerm(_request.confirmText);
        yes->onClick.Add([self, onConfirm = _request.onConfirm] {
            if (BGenericConfirmOverlay* dialog = self.Get()) dialog->Answer(onConfirm);
        });
    }
    if (engine::Button* no = cancel.Get())
        no->onClick.Add([self, onCancel = _request.onCancel] {
            if (BGenericConfirmOverlay* dialog = self.Get()) dialog->Answer(onCancel);
        });
}

void BGenericConfirmOverlay::Answer(const std::function<void()>& _callback) {
    if (_callback) _callback();
    engine::TweenHandle closing = animateOutScale();
    if (closing.IsActive()) {
        const engine::Ref<engine::GameObject> root(&gameObject());
        closing.OnComplete([root] {
            if (engine::GameObject* object = root.Get()) object->GetWorld().Destroy(object);
        });
    } else {
        GetWorld().Destroy(&gameObject());
    }
    if (engine::Button* yes = confirm.Get()) yes->onClick.Clear();
    if (engine::Button* no = cancel.Get()) no->onClick.Clear();
}

void BGenericConfirmOverlay::onEscape() {
    if (engine::Button* no = cancel.Get()) no->onClick.Invoke();
}

}  // namespace game
