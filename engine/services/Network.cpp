#include "engine/services/Network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace engine {

namespace {

std::unique_ptr<NetworkService>& Installed() {
    static std::unique_ptr<NetworkService> service = std::make_unique<FixedNetwork>(false);
    return service;
}

class ReadyPing : public Ping {
public:
    explicit ReadyPing(int _time) : time(_time) {}
    bool IsDone() const override { return true; }
    int Time() const override { return time; }

private:
    int time;
};

class ThreadPing : public Ping {
public:
    bool IsDone() const override { return done.load(std::memory_order_acquire); }
    int Time() const override { return time.load(std::memory_order_relaxed); }
    void Finish(int _time) {
        time.store(_time, std::memory_order_relaxed);
        done.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> done{false};
    std::atomic<int> time{-1};
};

// Splits "host:port" (or "[v6]:port"); the port defaults to 443.
bool SplitAddress(const std::string& _address, std::string& _host, std::string& _port) {
    if (_address.empty()) return false;
    if (_address.front() == '[') {
        const auto close = _address.find(']');
        if (close == std::string::npos) return false;
        _host = _address.substr(1, close - 1);
        _port = close + 2 <= _address.size() && _address[close + 1] == ':' ? _address.substr(close + 2) : "443";
    } else {
        const auto colon = _address.rfind(':');
        _host = _address.substr(0, colon);
        _port = colon == std::string::npos ? "443" : _address.substr(colon + 1);
    }
    return !_host.empty() && !_port.empty();
}

bool ConnectWithin(const addrinfo& _ai, int _milliseconds) {
    const int fd = ::socket(_ai.ai_family, _ai.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, _ai.ai_protocol);
    if (fd < 0) return false;
    bool connected = ::connect(fd, _ai.ai_addr, _ai.ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, _milliseconds) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return connected;
}

int MeasureConnect(const std::string& _address, int _budgetMilliseconds) {
    std::string host, port;
    if (!SplitAddress(_address, host, port)) return -1;
    const auto start = std::chrono::steady_clock::now();
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return -1;
    bool connected = false;
    for (addrinfo* ai = found; ai && !connected; ai = ai->ai_next) {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const int left = _budgetMilliseconds - static_cast<int>(spent.count());
        if (left <= 0) break;
        connected = ConnectWithin(*ai, left);
    }
    ::freeaddrinfo(found);
    if (!connected) return -1;
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

NetworkService& Network::Current() { return *Installed(); }

void Network::Install(std::unique_ptr<NetworkService> _service) {
    if (_service) Installed() = std::move(_service);
}

NetworkReachability FixedNetwork::Reachability() const {
    return online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::shared_ptr<Ping> FixedNetwork::StartPing(const std::string&) { return std::make_shared<ReadyPing>(online ? 0 : -1); }

NetworkReachability TcpNetwork::Reachability() const {
    // Any interface that is up and not the loopback counts as a link.
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool link = false;
    for (ifaddrs* i = list; i && !link; i = i->ifa_next)
        link = i->ifa_addr && (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK) &&
               (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
    ::freeifaddrs(list);
    return link ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::shared_ptr<Ping> TcpNetwork::StartPing(const std::string& _address) {
    auto ping = std::make_shared<ThreadPing>();
    // Detached: a lookup that hangs past the budget must not hold up the game or its shutdown.
    std::thread([ping, _address, budget = budgetMilliseconds] { ping->Finish(MeasureConnect(_address, budget)); }).detach();
    return ping;
}

}  // namespace engine
