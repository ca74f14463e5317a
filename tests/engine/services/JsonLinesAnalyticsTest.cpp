#include "engine/services/JsonLinesAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::JsonLinesAnalytics;
namespace fs = std::filesystem;

std::vector<nlohmann::json> Lines(const fs::path& _file) {
    std::ifstream in(_file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::SetFake(std::chrono::sys_days(std::chrono::year{2027} / 6 / 1) + std::chrono::hours(9)); }
    void TearDown() override { engine::Clock::SetFake(std::nullopt); }
    testing_support::TempDirectory folder;
};

TEST_F(JsonLinesAnalyticsTest, WritesOneJsonObjectPerEvent) {
    JsonLinesAnalytics analytics(folder / "analytics.jsonl");
    analytics.SetContext();
    analytics.CollectLifecycleData({{"appname", "Skerry"}, {"sdkversion", "4.10.0:0.1.0"}});
    analytics.PauseCollectingLifecycleData();
    analytics.TrackState("default", {{"note", "bad \xff byte"}});
    const std::vector<nlohmann::json> lines = Lines(analytics.File());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "context");
    EXPECT_EQ(lines[1]["event"], "lifecycle");
    EXPECT_EQ(lines[1]["context"]["appname"], "Skerry");
    EXPECT_EQ(lines[1]["time"], "2027-06-01T09:00:00Z");
    EXPECT_EQ(lines[2]["event"], "pause");
    EXPECT_EQ(lines[3]["state"], "default");
}

TEST_F(JsonLinesAnalyticsTest, TheFileIsCappedAndRotatedIntoOneOlderFile) {
    constexpr std::uintmax_t Cap = 400;
    JsonLinesAnalytics analytics(folder / "analytics.jsonl", Cap);
    for (int i = 0; i < 40; ++i) analytics.TrackState("default", {{"n", std::to_string(i)}});
    ASSERT_TRUE(fs::exists(analytics.RotatedFile()));
    EXPECT_LE(fs::file_size(analytics.File()), Cap);
    EXPECT_LE(fs::file_size(analytics.RotatedFile()), Cap);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator{}), 2) << "one older file only";
    // The newest events are in the file, the ones just before them in the older one, in order.
    const std::vector<nlohmann::json> current = Lines(analytics.File());
    const std::vector<nlohmann::json> older = Lines(analytics.RotatedFile());
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["context"]["n"], "39");
    EXPECT_EQ(std::stoi(older.back()["context"]["n"].get<std::string>()) + 1,
              std::stoi(current.front()["context"]["n"].get<std::string>()));
}

TEST_F(JsonLinesAnalyticsTest, AnUnwritableFileDropsTheEventsWithOneLogLine) {
    const engine::LogCapture log;
    JsonLinesAnalytics analytics(folder / "missing-folder" / "analytics.jsonl");
    for (int i = 0; i < 3; ++i) analytics.PauseCollectingLifecycleData();
    EXPECT_FALSE(fs::exists(analytics.File()));
    EXPECT_NE(log.Text().find("events cannot be written"), std::string::npos);
    EXPECT_EQ(log.Text().find("events cannot be written"), log.Text().rfind("events cannot be written"));
}

}  // namespace
