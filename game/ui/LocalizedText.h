#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/l10n/TermParameters.h"

namespace engine {
class UIText;
}

namespace game {

// Shows a localisation term, parameters filled, on the label of its object, and shows it again in
// the new language whenever the language changes (it listens to the localisation service that is
// current when it is created). An empty term leaves the label's text alone.
class LocalizedText : public engine::Component {
public:
    void SetTerm(std::string _term, engine::TermParameters _parameters = {});
    const std::string& Term() const { return term; }
    // Writes the current translation into the label (it does so by itself on every change).
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::string term;
    engine::TermParameters parameters;
    engine::ScopedConnection languageChanged;
};

}  // namespace game
