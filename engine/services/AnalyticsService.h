#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An analytics service that counts app lifecycles (starts, pauses, resumes) and tracked states,
// each with a few named texts of context.
class AnalyticsService {
public:
    using ContextData = std::map<std::string, std::string>;

    virtual ~AnalyticsService() = default;
    // Ties the service to the running app; called once, before anything is collected.
    virtual void SetContext() = 0;
    // A lifecycle begins or resumes.
    virtual void CollectLifecycleData(const ContextData& _data) = 0;
    // The app went to the background: the lifecycle pauses.
    virtual void PauseCollectingLifecycleData() = 0;
    virtual void TrackState(const std::string& _state, const ContextData& _data) = 0;
};

// The process-wide analytics service: one that sends nothing until the host installs another.
class Analytics {
public:
    static AnalyticsService& Current();
    // Null puts back the one that sends nothing.
    static void Install(std::shared_ptr<AnalyticsService> _service);
};

// For tests: records every call as one line ("lifecycle appname=Skerry", "pause", "state default").
class FakeAnalyticsService final : public AnalyticsService {
public:
    std::vector<std::string> calls;

    void SetContext() override { calls.push_back("context"); }
    void CollectLifecycleData(const ContextData& _data) override { calls.push_back(Line("lifecycle", _data)); }
    void PauseCollectingLifecycleData() override { calls.push_back("pause"); }
    void TrackState(const std::string& _state, const ContextData& _data) override { calls.push_back(Line("state " + _state, _data)); }

private:
    static std::string Line(std::string _what, const ContextData& _data) {
        for (const auto& [key, value] : _data) _what += " " + key + "=" + value;
        return _what;
    }
};

}  // namespace engine
