#include "engine/services/JsonLinesAnalytics.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path _file, std::uintmax_t _maxBytes)
    : file(std::move(_file)), maxBytes(_maxBytes) {}

std::filesystem::path JsonLinesAnalytics::RotatedFile() const {
    std::filesystem::path rotated = file;
    rotated += ".1";
    return rotated;
}

void JsonLinesAnalytics::SetContext() { Append("context", nullptr, {}); }

void JsonLinesAnalytics::CollectLifecycleData(const ContextData& _data) { Append("lifecycle", nullptr, _data); }

void JsonLinesAnalytics::PauseCollectingLifecycleData() { Append("pause", nullptr, {}); }

void JsonLinesAnalytics::TrackState(const std::string& _state, const ContextData& _data) { Append("state", &_state, _data); }

void JsonLinesAnalytics::Append(const std::string& _event, const std::string* _state, const ContextData& _data) {
    nlohmann::json line{{"time", fmt::format("{:%FT%TZ}", std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()))},
                        {"event", _event}};
    if (_state) line["state"] = *_state;
    line["context"] = nlohmann::json::object();
    for (const auto& [key, value] : _data) line["context"][key] = value;
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code error;
    const std::uintmax_t size = std::filesystem::exists(file, error) ? std::filesystem::file_size(file, error) : 0;
    if (!error && size > 0 && size + text.size() > maxBytes) {
        std::filesystem::rename(file, RotatedFile(), error);
        if (error) {
            // Still capped: the old events go rather than the file growing without end.
            Log::WarningOnce("analytics rotate", "analytics: " + file.string() + " cannot be moved aside: " + error.message());
            std::filesystem::remove(file, error);
        }
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text;
    out.close();
    if (!out) Log::WarningOnce("analytics write", "analytics: events cannot be written to " + file.string());
}

}  // namespace engine
