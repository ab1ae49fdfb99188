#pragma once
// The composite formatter of the `utils` module: format patterns as the system writes them, "{0}",
// "{1:00}", "{0,-8}", "{0:#,0}", "{0:F2}", "{0:mm}m {0:ss}s", "{0:yyyy_MM_dd}", with "{{" and "}}" for
// literal braces. Numbers are written in the invariant culture.
//
// Supported item formats: numbers take the standard forms D, F, N, P, E, G, R, X (with an optional
// precision) and custom patterns of "0", "#", ".", ",", "%" and literal characters (quoted or after "\");
// a time span takes d, h, m, s and f runs ("hh", "mm", "ss", "fff"); a date takes yyyy, yy, MM, M, dd, d,
// HH, H, hh, h, mm, m, ss, s, fff and tt runs. Text arguments ignore the item format.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/str.h"

namespace StoneFinchGames::CommonLib {

// A calendar date and time of day, as read from the local clock.
struct DateTimeParts {
    int32_t year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// One argument of a composite format.
class FormatArg {
public:
    enum class Kind { Null, Signed, Unsigned, Float, Double, Text, TimeSpan, DateTime };
    FormatArg() = default;
    FormatArg(bool v) : kind_(Kind::Text), s_(v ? "True" : "False") {}
    FormatArg(int32_t v) : kind_(Kind::Signed), i_(v) {}
    FormatArg(int64_t v) : kind_(Kind::Signed), i_(v) {}
    FormatArg(uint8_t v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(uint32_t v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(uint64_t v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(float v) : kind_(Kind::Float), d_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(const String& v) : kind_(v.IsNull() ? Kind::Null : Kind::Text), s_(v) {}
    FormatArg(const char* v) : FormatArg(String(v)) {}
    // A duration counted in 100-nanosecond units.
    static FormatArg time_span(int64_t ticks);
    static FormatArg date_time(const DateTimeParts& date);

    Kind kind() const { return kind_; }
    // The argument's text for the item format (empty format: its plain text).
    String to_text(std::string_view format) const;

private:
    Kind kind_ = Kind::Null;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    double d_ = 0;
    String s_;
    DateTimeParts date_;
};

namespace utils {

// Fills the pattern with the arguments. Raises FormatException for a malformed pattern, an item index
// outside the argument list or an item format the argument cannot take.
String format(const String& pattern, const std::vector<FormatArg>& args);
inline String format(const String& pattern, std::initializer_list<FormatArg> args) {
    return format(pattern, std::vector<FormatArg>(args));
}

// One value with one item format, as "{0:<format>}" would write it.
String format_value(const FormatArg& value, std::string_view format);

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
