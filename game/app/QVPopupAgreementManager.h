#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// The legal agreement page, opened at one of its sections in the web view (the system browser on
// the desktop): from the agreement screen's links during the boot, later from the title's and the
// options' buttons. Online it is the page whose address the "#AgreementURL" term gives; without a
// connection it is the page packaged with the game. A section once opened online keeps using the
// online page.
class QVPopupAgreementManager : public engine::Component {
public:
    // Works on creation or before the first frame: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    enum class Anchor { textBox_priv_a = 0, textBox_tou_a = 1, textBox_analytics_a = 2, textBox_ads_a = 3 };

    static constexpr std::string_view AgreementTerm = "#AgreementURL";
    static constexpr std::string_view OfflinePage = "Agreements/english.html";

    // The screen's accept control (the boot flow's SeeAgreement).
    engine::Ref<engine::Button> acceptButton;

    // The agreement screen's instance, or null.
    static QVPopupAgreementManager* Instance() { return _instance.Get(); }

    // Opens the agreement page at the given section.
    static void ShowAgreement(Anchor _anchor);
    // The agreement screen's link to a section.
    void AgreementClicked(Anchor _anchor);

    static std::string_view AnchorName(Anchor _anchor);
    // The address the section opens at now, online or offline as the rules above say. Opening it
    // online remembers that in the store.
    static std::string AgreementAddress(Anchor _anchor);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<QVPopupAgreementManager> _instance;
};

}  // namespace game
