#pragma once

#include <memory>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// One reachability probe in flight. Done once it has an answer; Time() is the round trip in
// milliseconds, negative when the address could not be reached.
class Ping {
public:
    virtual ~Ping() = default;
    virtual bool IsDone() const = 0;
    virtual int Time() const = 0;
};

// The device's view of the network: whether any link is up, and a probe of one address.
class NetworkService {
public:
    virtual ~NetworkService() = default;
    virtual NetworkReachability Reachability() const = 0;
    virtual std::shared_ptr<Ping> StartPing(const std::string& _address) = 0;
};

// The process-wide network service (a forced-offline one until the host installs another).
class Network {
public:
    static NetworkService& Current();
    static void Install(std::unique_ptr<NetworkService> _service);
};

// Answers without touching the network: --offline and --online, and tests.
class FixedNetwork : public NetworkService {
public:
    explicit FixedNetwork(bool _online) : online(_online) {}
    NetworkReachability Reachability() const override;
    std::shared_ptr<Ping> StartPing(const std::string& _address) override;

private:
    bool online;
};

// The desktop check: a TCP connection to "host:port" within a time budget, on a worker thread so
// the frame never blocks. The round trip is the time the connection took.
class TcpNetwork : public NetworkService {
public:
    explicit TcpNetwork(int _budgetMilliseconds = 1000) : budgetMilliseconds(_budgetMilliseconds) {}
    NetworkReachability Reachability() const override;
    std::shared_ptr<Ping> StartPing(const std::string& _address) override;

private:
    int budgetMilliseconds;
};

}  // namespace engine
