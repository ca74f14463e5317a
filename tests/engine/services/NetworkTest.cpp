#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/services/Network.h"

using namespace engine;

namespace {

int WaitForPing(Ping& _ping) {
    for (int i = 0; i < 400 && !_ping.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(_ping.IsDone());
    return _ping.Time();
}

// A listening socket on loopback with a port the system picked.
struct Listener {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    Listener() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, 4);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~Listener() { ::close(fd); }
};

TEST(TcpNetwork, ReachableAddressAnswersWithARoundTrip) {
    Listener listener;
    TcpNetwork network;
    auto ping = network.StartPing("127.0.0.1:" + std::to_string(listener.port));
    EXPECT_GE(WaitForPing(*ping), 0);
}

TEST(TcpNetwork, UnreachableOrMalformedAddressesFail) {
    int closedPort = 0;
    {
        Listener listener;
        closedPort = listener.port;
    }
    TcpNetwork network(300);
    for (const std::string& address : {"127.0.0.1:" + std::to_string(closedPort), std::string(":80"), std::string("")}) {
        SCOPED_TRACE(address);
        auto ping = network.StartPing(address);
        EXPECT_LT(WaitForPing(*ping), 0);
    }
}

TEST(FixedNetwork, ForcedModesAnswerAtOnce) {
    FixedNetwork offline(false), online(true);
    EXPECT_EQ(offline.Reachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(online.Reachability(), NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_LT(offline.StartPing("x")->Time(), 0);
    EXPECT_EQ(online.StartPing("x")->Time(), 0);
}

}  // namespace
