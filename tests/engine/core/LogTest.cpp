#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/AppName.h"

namespace {

using engine::Log;
using engine::LogCapture;

TEST(Log, WarningOnceSpeaksOncePerKeyAndAgainInEachNewCapture) {
    for (int capture = 0; capture < 2; ++capture) {
        SCOPED_TRACE(capture);
        LogCapture log;
        Log::WarningOnce("log-test.a", "first a");
        Log::WarningOnce("log-test.a", "second a");
        Log::WarningOnce("log-test.b", "first b");
        EXPECT_EQ(log.Text(), "warning: first a\nwarning: first b\n");
    }
}

TEST(Log, PrintedLinesBeginWithTheAppNameWhenThereIsOne) {
    const std::string previous = engine::AppName::Get();
    const struct {
        const char* app;
        const char* expected;
    } cases[] = {{"", "error: broken\n"}, {"demo", "demo error: broken\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.app);
        engine::AppName::Set(c.app);
        testing::internal::CaptureStderr();
        Log::Error("broken");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
    }
    engine::AppName::Set(previous);
}

}  // namespace
