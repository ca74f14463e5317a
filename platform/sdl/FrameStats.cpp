#include "platform/sdl/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

namespace {

constexpr double Percents[] = {50.0, 95.0, 99.0};

// The nearest-rank percentiles of the values, then their maximum; zeros when there are none.
template <class T>
std::vector<double> Summary(std::vector<T> _values) {
    std::vector<double> out;
    std::sort(_values.begin(), _values.end());
    for (const double percent : Percents) {
        if (_values.empty()) {
            out.push_back(0.0);
            continue;
        }
        const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(_values.size())));
        out.push_back(static_cast<double>(_values[std::max<std::size_t>(rank, 1) - 1]));
    }
    out.push_back(_values.empty() ? 0.0 : static_cast<double>(_values.back()));
    return out;
}

template <class T, class Field>
std::vector<T> Column(const auto& _frames, Field _field) {
    std::vector<T> values;
    values.reserve(_frames.size());
    for (const auto& frame : _frames) values.push_back(static_cast<T>(_field(frame)));
    return values;
}

std::string Row(std::string_view _label, const std::vector<double>& _summary, int _decimals) {
    std::string row = fmt::format("  {:<16}", _label);
    for (const double value : _summary) row += fmt::format("{:>10.{}f}", value, _decimals);
    return row + "\n";
}

}  // namespace

void FrameStats::Add(const FrameSample& _frame) {
    frames.push_back({static_cast<float>(_frame.updateSeconds), static_cast<float>(_frame.buildSeconds),
                      static_cast<float>(_frame.drawSeconds), _frame.drawCalls, _frame.vertices});
}

std::string FrameStats::Report() const {
    const auto milliseconds = [this](auto _field) {
        return Summary(Column<float>(frames, [&](const Stored& _f) { return _field(_f) * 1000.0f; }));
    };
    std::string text = fmt::format("frame stats: {} frames\n  {:<16}{:>10}{:>10}{:>10}{:>10}\n", frames.size(), "",
                                   "p50", "p95", "p99", "max");
    text += Row("update ms", milliseconds([](const Stored& _f) { return _f.update; }), 3);
    text += Row("frame build ms", milliseconds([](const Stored& _f) { return _f.build; }), 3);
    text += Row("draw/present ms", milliseconds([](const Stored& _f) { return _f.draw; }), 3);
    text += Row("frame ms", milliseconds([](const Stored& _f) { return _f.update + _f.build + _f.draw; }), 3);
    text += Row("draw calls", Summary(Column<std::uint32_t>(frames, [](const Stored& _f) { return _f.drawCalls; })), 0);
    text += Row("vertices", Summary(Column<std::uint32_t>(frames, [](const Stored& _f) { return _f.vertices; })), 0);
    return text;
}

double FrameStats::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
