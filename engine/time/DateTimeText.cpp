#include "engine/time/DateTimeText.h"

#include <cctype>

namespace engine {

namespace {

// A cursor over the text that reads numbers of a bounded number of digits.
class Reader {
public:
    explicit Reader(std::string_view _text) : text(_text) {}

    bool AtEnd() const { return at == text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[at]; }
    bool Take(char _c) {
        if (Peek() != _c) return false;
        ++at;
        return true;
    }
    void SkipSpaces() {
        while (!AtEnd() && text[at] == ' ') ++at;
    }
    // Between _min and _max digits; nothing when there are fewer.
    std::optional<int> Number(int _min, int _max) {
        int value = 0;
        int digits = 0;
        while (digits < _max && !AtEnd() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits < _min) return std::nullopt;
        return value;
    }
    // Digits after a decimal point, as milliseconds (extra digits are dropped).
    std::optional<int> Fraction() {
        int value = 0;
        int digits = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            if (digits < 3) value = value * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        for (int d = digits; d < 3; ++d) value *= 10;
        return value;
    }
    bool TakeWord(std::string_view _word) {
        if (text.size() - at < _word.size()) return false;
        for (std::size_t i = 0; i < _word.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(text[at + i])) != _word[i]) return false;
        at += _word.size();
        return true;
    }

private:
    std::string_view text;
    std::size_t at = 0;
};

struct Fields {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int offsetMinutes = 0;
};

bool ReadTime(Reader& _r, Fields& _f) {
    const auto hour = _r.Number(1, 2);
    if (!hour || !_r.Take(':')) return false;
    const auto minute = _r.Number(2, 2);
    if (!minute) return false;
    _f.hour = *hour;
    _f.minute = *minute;
    if (_r.Take(':')) {
        const auto second = _r.Number(2, 2);
        if (!second) return false;
        _f.second = *second;
        if (_r.Take('.') || _r.Take(',')) {
            const auto fraction = _r.Fraction();
            if (!fraction) return false;
            _f.millisecond = *fraction;
        }
    }
    return true;
}

bool ReadOffset(Reader& _r, Fields& _f) {
    if (_r.Take('Z') || _r.Take('z')) return true;
    const bool minus = _r.Peek() == '-';
    if (!_r.Take('+') && !_r.Take('-')) return true;  // none: UTC
    const auto hours = _r.Number(2, 2);
    if (!hours) return false;
    _r.Take(':');
    const auto minutes = _r.Number(2, 2);
    if (!minutes || *hours > 14 || *minutes > 59) return false;
    _f.offsetMinutes = (minus ? -1 : 1) * (*hours * 60 + *minutes);
    return true;
}

bool ReadIso(Reader& _r, Fields& _f) {
    const auto year = _r.Number(4, 4);
    if (!year || !_r.Take('-')) return false;
    const auto month = _r.Number(2, 2);
    if (!month || !_r.Take('-')) return false;
    const auto day = _r.Number(2, 2);
    if (!day) return false;
    _f.year = *year;
    _f.month = *month;
    _f.day = *day;
    if (_r.AtEnd()) return true;
    if (!_r.Take('T') && !_r.Take('t') && !_r.Take(' ')) return false;
    return ReadTime(_r, _f) && ReadOffset(_r, _f);
}

bool ReadUs(Reader& _r, Fields& _f) {
    const auto month = _r.Number(1, 2);
    if (!month || !_r.Take('/')) return false;
    const auto day = _r.Number(1, 2);
    if (!day || !_r.Take('/')) return false;
    const auto year = _r.Number(4, 4);
    if (!year) return false;
    _f.year = *year;
    _f.month = *month;
    _f.day = *day;
    _r.SkipSpaces();
    if (_r.AtEnd()) return true;
    if (!ReadTime(_r, _f)) return false;
    _r.SkipSpaces();
    const bool pm = _r.TakeWord("PM");
    const bool am = !pm && _r.TakeWord("AM");
    if (pm || am) {
        if (_f.hour < 1 || _f.hour > 12) return false;
        _f.hour = _f.hour % 12 + (pm ? 12 : 0);
    }
    _r.SkipSpaces();
    return ReadOffset(_r, _f);
}

}  // namespace

std::optional<Clock::TimePoint> DateTimeText::Parse(std::string_view _text) {
    while (!_text.empty() && _text.front() == ' ') _text.remove_prefix(1);
    while (!_text.empty() && _text.back() == ' ') _text.remove_suffix(1);
    Fields fields;
    Reader reader(_text);
    const bool iso = _text.size() > 4 && _text[4] == '-';
    if (!(iso ? ReadIso(reader, fields) : ReadUs(reader, fields)) || !reader.AtEnd()) return std::nullopt;
    if (fields.hour > 23 || fields.minute > 59 || fields.second > 59) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{fields.year}, month{static_cast<unsigned>(fields.month)},
                              day{static_cast<unsigned>(fields.day)}};
    if (!date.ok()) return std::nullopt;
    const sys_time<milliseconds> utc = sys_days(date) + hours(fields.hour) + minutes(fields.minute) + seconds(fields.second) +
                                       milliseconds(fields.millisecond) - minutes(fields.offsetMinutes);
    // The clock spans about 1678 to 2261; a date beyond it is held at its end ("9999-12-31" is
    // still later than any now).
    if (utc >= ceil<milliseconds>(Clock::TimePoint::max())) return Clock::TimePoint::max();
    if (utc <= floor<milliseconds>(Clock::TimePoint::min())) return Clock::TimePoint::min();
    return time_point_cast<Clock::TimePoint::duration>(utc);
}

}  // namespace engine
