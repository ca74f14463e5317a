#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class Button;
}

namespace game {

class LocalizedText;

// The reusable yes/no dialog, made from the "Prefabs/UI/GenericConfirmOverlay" template when it
// is needed and destroyed once it has closed. The back key works its cancel button.
class BGenericConfirmOverlay : public BBaseOverlay {
public:
    static constexpr std::string_view TemplatePath = "Prefabs/UI/GenericConfirmOverlay";

    engine::Ref<LocalizedText> header;
    engine::Ref<LocalizedText> body;
    engine::Ref<engine::Button> confirm;
    engine::Ref<engine::Button> cancel;

    // Opens a dialog with the three terms (an empty _confirmText keeps the confirm button's own
    // label). The template loads on a later frame and the rest runs on the persistent scheduler,
    // so the dialog opens even when the caller is gone by then. Either callback may be empty; the
    // first tap on either button closes the dialog and later taps do nothing.
    static void SpawnConfirm(std::string _header, std::string _body, std::string _confirmText,
                             std::function<void()> _onConfirm, std::function<void()> _onCancel);

    void onEscape() override;

private:
    struct Request {
        std::string header;
        std::string body;
        std::string confirmText;
        std::function<void()> onConfirm;
        std::function<void()> onCancel;
    };
    struct Load {
        bool done = false;
        engine::Ref<engine::GameObject> root;
    };

    static engine::Routine Open(std::shared_ptr<const Load> _load, Request _request);
    void Show(const Request& _request);
    // Runs the callback, closes the dialog and makes both buttons deaf to further taps.
    void Answer(const std::function<void()>& _callback);
};

}  // namespace game
