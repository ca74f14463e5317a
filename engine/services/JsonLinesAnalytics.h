#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/services/AnalyticsService.h"

namespace engine {

// The desktop's analytics: every event is appended to a local file as one JSON object a line
// ({"time": "2026-12-26T01:02:03Z", "event": "lifecycle", "context": {...}}); nothing goes over the
// network. When a line would take the file past maxBytes, the file is moved aside as FILE.1 (the
// one moved aside before is dropped) and a new one begins, so the two never hold much more than
// twice maxBytes. A file that cannot be written logs one line and the events are dropped.
class JsonLinesAnalytics final : public AnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::uintmax_t DefaultMaxBytes = 256 * 1024;

    explicit JsonLinesAnalytics(std::filesystem::path _file, std::uintmax_t _maxBytes = DefaultMaxBytes);

    void SetContext() override;
    void CollectLifecycleData(const ContextData& _data) override;
    void PauseCollectingLifecycleData() override;
    void TrackState(const std::string& _state, const ContextData& _data) override;

    const std::filesystem::path& File() const { return file; }
    std::filesystem::path RotatedFile() const;

private:
    void Append(const std::string& _event, const std::string* _state, const ContextData& _data);

    std::filesystem::path file;
    std::uintmax_t maxBytes;
};

}  // namespace engine
