#include "engine/services/NotificationService.h"

namespace engine {

namespace {

class NoNotifications final : public NotificationService {
public:
    bool AreEnabled() const override { return false; }
    void Schedule(std::chrono::seconds, const std::string&, const std::string&) override {}
    void CancelAll() override {}
};

std::shared_ptr<NotificationService>& Installed() {
    static std::shared_ptr<NotificationService> service = std::make_shared<NoNotifications>();
    return service;
}

}  // namespace

NotificationService& Notifications::Current() { return *Installed(); }

void Notifications::Install(std::shared_ptr<NotificationService> _service) {
    Installed() = _service ? std::move(_service) : std::make_shared<NoNotifications>();
}

}  // namespace engine
