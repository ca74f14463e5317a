#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/BBaseOverlay.h"

namespace game {

class Language;

// The language chooser: one Language button per language. Tapping the current language closes
// it; any other asks first, and a yes switches the game's language (every label follows at once).
// Resident in its scene; shown by activating it.
class BLanguageOverlay : public BBaseOverlay {
public:
    static BLanguageOverlay* Instance() { return instance.Get(); }

    bool CloseOnEsc = true;
    // Raised when the closing animation has ended.
    engine::Event<> OnClose;
    std::string confirmHeader = "Language/ConfirmHeader";
    std::string confirmBody = "Language/ConfirmBody";
    std::string confirmConfirm = "Language/ConfirmConfirm";
    // The name the language report carries.
    std::string analyticsKey = "language";

    // A tap on a language's button (it has just become the pending choice).
    void ConfirmLanguage(Language& _language);
    // Makes the pending choice the language and reports it.
    void CommitLanguage();
    void Close();
    // Every language button goes back to the current language.
    void ResetButtons();

    void onEscape() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Report(const std::string& _code) const;

    static inline engine::Ref<BLanguageOverlay> instance;
    bool closing = false;
};

}  // namespace game
