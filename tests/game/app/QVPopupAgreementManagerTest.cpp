/*
 * Checks which page opens for a section of the agreement: the web address or the page packaged
 * with the game. A recording browser keeps the addresses instead of opening them, and a fixed
 * network decides whether the game is online. The store links the two cases, since a section
 * opened online is remembered under its anchor's name and goes to the web address later even when
 * offline.
 */
#include "game/app/QVPopupAgreementManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/services/Network.h"
#include "engine/services/WebBrowser.h"
#include "engine/store/Paths.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/ShippedTexts.h"

namespace {

using Anchor = game::QVPopupAgreementManager::Anchor;

class QVPopupAgreementManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto recording = std::make_unique<engine::RecordingWebBrowser>();
        // The pointer is taken before ownership moves to the installed service. It is valid until
        // TearDown replaces that service.
        browser = recording.get();
        engine::WebBrowser::Install(std::move(recording));
    }
    void TearDown() override {
        engine::WebBrowser::Install(nullptr);
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
    }
    static void Online(bool _online) { engine::Network::Install(std::make_unique<engine::FixedNetwork>(_online)); }

    testing_support::SaveCountingStore store;
    testing_support::ShippedTexts texts;
    engine::RecordingWebBrowser* browser = nullptr;
};

TEST_F(QVPopupAgreementManagerTest, OnlineOpensTheTermsAddressAtTheSectionAndRemembersIt) {
    Online(true);
    const std::string online = texts.texts.Translate("#AgreementURL");
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix.
    ASSERT_EQ(online.rfind("https://", 0), 0u) << online;
    const struct {
        Anchor anchor;
        const char* name;
    } sections[] = {{Anchor::textBox_priv_a, "textBox_priv_a"},
                    {Anchor::textBox_tou_a, "textBox_tou_a"},
                    {Anchor::textBox_analytics_a, "textBox_analytics_a"},
                    {Anchor::textBox_ads_a, "textBox_ads_a"}};
    for (const auto& section : sections) {
        SCOPED_TRACE(section.name);
        game::QVPopupAgreementManager::ShowAgreement(section.anchor);
        ASSERT_FALSE(browser->Opened().empty());
        // The section's name serves both as the fragment of the address and as the key in the
        // store, so the two have to stay the same.
        EXPECT_EQ(browser->Opened().back(), online + "/#" + section.name);
        EXPECT_EQ(store.GetInt(section.name), 1);
    }
}

TEST_F(QVPopupAgreementManagerTest, OfflineOpensThePackagedPageUnlessTheSectionWasOpenedOnlineBefore) {
    Online(false);
    game::QVPopupAgreementManager::ShowAgreement(Anchor::textBox_tou_a);
    ASSERT_EQ(browser->Opened().size(), 1u);
    const std::string& offline = browser->Opened()[0];
    EXPECT_EQ(offline.rfind("file://", 0), 0u) << offline;
    ASSERT_NE(offline.find("Agreements/english.html#textBox_tou_a"), std::string::npos) << offline;
    // Opening the packaged page is not recorded; if it were, the next offline visit would go to
    // the web address.
    EXPECT_FALSE(store.HasKey("textBox_tou_a"));

    // The packaged page has the section the address points at.
    std::stringstream page;
    page << std::ifstream(engine::Paths::ContentDirectory() / game::QVPopupAgreementManager::OfflinePage).rdbuf();
    // A fragment without a matching id would open the page at its top instead of the section, so
    // all four anchors are looked up in the packaged file.
    for (const char* anchor : {"textBox_priv_a", "textBox_tou_a", "textBox_analytics_a", "textBox_ads_a"})
        EXPECT_NE(page.str().find(std::string("id=\"") + anchor + "\""), std::string::npos) << anchor;

    // Stands in for an earlier online visit. The network is still offline, so the record alone
    // makes the web address open.
    store.SetInt("textBox_ads_a", 1);
    game::QVPopupAgreementManager::ShowAgreement(Anchor::textBox_ads_a);
    EXPECT_EQ(browser->Opened().back(), texts.texts.Translate("#AgreementURL") + "/#textBox_ads_a");
}

}  // namespace
