#pragma once

namespace game {

// The legal agreement page, shown from the boot scene until accepted and later from the title and
// the options at one of its sections. The agreement screen is not part of this build yet: showing
// it only logs.
class QVPopupAgreementManager {
public:
    enum class Anchor { textBox_priv_a = 0, textBox_tou_a = 1, textBox_analytics_a = 2, textBox_ads_a = 3 };

    // Opens the agreement page at the given section.
    static void ShowAgreement(Anchor _anchor);
};

}  // namespace game
