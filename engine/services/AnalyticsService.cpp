#include "engine/services/AnalyticsService.h"

namespace engine {

namespace {

class NoAnalytics final : public AnalyticsService {
public:
    void SetContext() override {}
    void CollectLifecycleData(const ContextData&) override {}
    void PauseCollectingLifecycleData() override {}
    void TrackState(const std::string&, const ContextData&) override {}
};

std::shared_ptr<AnalyticsService>& Installed() {
    static std::shared_ptr<AnalyticsService> service = std::make_shared<NoAnalytics>();
    return service;
}

}  // namespace

AnalyticsService& Analytics::Current() { return *Installed(); }

void Analytics::Install(std::shared_ptr<AnalyticsService> _service) {
    Installed() = _service ? std::move(_service) : std::make_shared<NoAnalytics>();
}

}  // namespace engine
