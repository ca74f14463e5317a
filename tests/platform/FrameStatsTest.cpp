#include "platform/sdl/FrameStats.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The numbers of the report's row that starts with _label.
std::vector<double> Row(const std::string& _report, const std::string& _label) {
    std::istringstream lines(_report);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("  " + _label + " ") != 0) continue;
        std::istringstream numbers(line.substr(_label.size() + 2));
        std::vector<double> values;
        for (double value; numbers >> value;) values.push_back(value);
        return values;
    }
    ADD_FAILURE() << "no row '" << _label << "' in\n" << _report;
    return {};
}

TEST(FrameStats, ReportsPercentilesAndTheMaximumOfEachStageAndOfTheCounts) {
    platform::FrameStats stats;
    // Frame i (1 to 200) takes i/10 ms to update, twice that to draw; builds take 0.25 ms.
    for (int i = 1; i <= 200; ++i)
        stats.Add({i / 10000.0, 0.00025, i / 5000.0, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i * 100)});
    const std::string report = stats.Report();
    EXPECT_EQ(report.rfind("frame stats: 200 frames\n", 0), 0u) << report;
    const struct {
        const char* label;
        std::vector<double> expected;  // p50, p95, p99, max
    } rows[] = {
        {"update ms", {10.0, 19.0, 19.8, 20.0}},
        {"frame build ms", {0.25, 0.25, 0.25, 0.25}},
        {"draw/present ms", {20.0, 38.0, 39.6, 40.0}},
        {"frame ms", {30.25, 57.25, 59.65, 60.25}},
        {"draw calls", {100, 190, 198, 200}},
        {"vertices", {10000, 19000, 19800, 20000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const std::vector<double> values = Row(report, row.label);
        ASSERT_EQ(values.size(), 4u) << report;
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(values[i], row.expected[i], 0.002) << report;
    }
}

TEST(FrameStats, ARunWithoutFramesReportsZeros) {
    const std::string report = platform::FrameStats().Report();
    EXPECT_EQ(report.rfind("frame stats: 0 frames\n", 0), 0u) << report;
    EXPECT_EQ(Row(report, "draw/present ms"), (std::vector<double>{0, 0, 0, 0}));
}

}  // namespace
