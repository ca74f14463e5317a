#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// One button of the language chooser. The buttons share one pending choice: the chosen button
// shows its Selected look and every other its Unselected look. Choosing only marks a language;
// CommitLanguage makes it the game's language.
class Language : public engine::Component {
public:
    bool UpdatesEveryFrame() const override { return false; }

    std::string LanguageCode;
    engine::Ref<engine::GameObject> Unselected;
    engine::Ref<engine::GameObject> Selected;
    // The button of the current language starts out chosen.
    bool Preselect = true;

    // The pending choice (null when there is none) and the event raised when it changes.
    static Language* Pending() { return pending.Get(); }
    static inline engine::Event<> PendingChanged;

    // Tap on the button: it becomes the pending choice.
    void SetLanguage();
    // Makes the pending choice the current language (and keeps it for the next start); false when
    // there is no pending choice or no table for its code.
    static bool CommitLanguage();
    // The current language's button becomes the pending choice if it preselects, else none is
    // chosen; the looks follow.
    void ResetButton();
    // Shows the look that matches the pending choice.
    void RefreshLook();

    static void ClearPending();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static void SetPending(Language* _language);

    static inline engine::Ref<Language> pending;
    engine::ScopedConnection pendingChanged;
};

}  // namespace game
