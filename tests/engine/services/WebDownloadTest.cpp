#include "engine/services/WebDownload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/LocalHttpServer.h"

namespace {

using engine::DownloadLimits;
using engine::WebDownload;
using testing_support::LocalHttpServer;

// Polls as a frame loop would, with a generous real-time guard.
const WebDownload& Finish(const WebDownload& _download) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!_download.IsDone() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(_download.IsDone());
    return _download;
}

DownloadLimits Tight() {
    DownloadLimits limits;
    limits.totalTimeoutMs = 1000;
    limits.lowSpeedSeconds = 1;
    limits.maxBytes = 64 * 1024;
    return limits;
}

TEST(WebDownload, TakesAWholeAnswerFromAnHttpServerAndFollowsAFewRedirects) {
    LocalHttpServer server;
    server.Serve("/config.json", R"({"ok":true})");
    server.Redirect("/moved", "/config.json");
    for (const char* path : {"config.json?p=12345671234567", "moved"}) {
        SCOPED_TRACE(path);
        const auto download = WebDownload::Start(server.BaseUrl() + path, Tight());
        Finish(*download);
        EXPECT_EQ(download->Error(), "");
        EXPECT_EQ(download->Body(), R"({"ok":true})");
    }
}

TEST(WebDownload, EveryBadAnswerGivesAnErrorAndNoBody) {
    LocalHttpServer server;
    const std::string body(2000, 'b');
    server.ServeStatus("/missing", 404);
    server.ServeStatus("/broken", 500);
    server.ServeSlowly("/slow", body, std::chrono::milliseconds(200));
    server.ServeHalfThenClose("/cut", body);
    server.ServeHuge("/huge", 1 << 20, true);
    server.ServeHuge("/huge-chunked", 1 << 20, false);
    for (int hop = 0; hop < 6; ++hop) server.Redirect("/hop" + std::to_string(hop), "/hop" + std::to_string(hop + 1));
    server.Serve("/hop6", "arrived");
    server.Redirect("/to-file", "file:///etc/passwd");
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {"missing", "status 404"},
        {"broken", "status 500"},
        {"slow", "Timeout"},
        {"cut", "closed"},
        {"huge", "larger than 65536 bytes"},
        {"huge-chunked", "larger than 65536 bytes"},
        {"hop0", "redirect"},
        {"to-file", "protocol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto download = WebDownload::Start(server.BaseUrl() + c.path, Tight());
        Finish(*download);
        EXPECT_NE(download->Error().find(c.error), std::string::npos) << download->Error();
        EXPECT_EQ(download->Body(), "");
    }
}

TEST(WebDownload, OnlyHttpAndHttpsAddressesAreFetched) {
    for (const std::string address : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "config.json", ""}) {
        SCOPED_TRACE(address);
        const auto download = WebDownload::Start(address);
        ASSERT_TRUE(download->IsDone());
        EXPECT_FALSE(download->Error().empty());
        EXPECT_EQ(download->Body(), "");
    }
}

TEST(WebDownload, DroppingADownloadCancelsItAndTheServerIsNotWaitedOut) {
    LocalHttpServer server;
    server.ServeSlowly("/slow", std::string(100, 's'), std::chrono::milliseconds(100));
    DownloadLimits patient;
    patient.totalTimeoutMs = 60000;
    patient.lowSpeedBytesPerSecond = 1;
    patient.lowSpeedSeconds = 60;
    auto download = WebDownload::Start(server.BaseUrl() + "slow", patient);
    while (server.Hits("/slow") == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(download->IsDone());
    download.reset();  // returns once the worker has given up, long before the 10 s the answer takes
    SUCCEED();
}

}  // namespace
