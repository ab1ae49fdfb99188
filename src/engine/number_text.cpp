#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib::utils {

namespace {

template <class F>
DecimalDigits shortest_digits_of(F value) {
    DecimalDigits d;
    d.negative = std::signbit(value);
    if (value == 0) {
        d.digits = "0";
        d.point = 1;
        return d;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string s(buf, r.ptr);
    size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    int exponent = std::stoi(s.substr(e + 1));
    for (char c : mantissa)
        if (c != '.') d.digits += c;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    d.point = exponent + 1;
    return d;
}

template <class F>
String float_text(F value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    DecimalDigits d = shortest_digits_of(value);
    std::string out = d.negative ? "-" : "";
    if (value == 0) return String(out + "0");
    int max_digits = std::max(static_cast<int>(d.digits.size()), precision);
    if (d.point > max_digits || d.point < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        int exp = d.point - 1;
        out += exp < 0 ? "E-" : "E+";
        std::string e = std::to_string(exp < 0 ? -exp : exp);
        if (e.size() < 2) e.insert(0, 1, '0');
        out += e;
    } else if (d.point <= 0) {
        out += "0." + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
    } else if (static_cast<size_t>(d.point) >= d.digits.size()) {
        out += d.digits + std::string(d.point - d.digits.size(), '0');
    } else {
        out += d.digits.substr(0, d.point) + "." + d.digits.substr(d.point);
    }
    return String(out);
}

bool is_number_white(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trim_white(std::string_view s) {
    while (!s.empty() && is_number_white(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_number_white(s.back())) s.remove_suffix(1);
    return s;
}

// Sign and magnitude of an integer text; false when the form is wrong or the magnitude exceeds limit.
bool parse_integer(const String& text, bool& negative, uint64_t& magnitude, bool& overflow) {
    overflow = false;
    if (text.IsNull()) return false;
    std::string_view s = trim_white(text.view());
    negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    magnitude = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        if (magnitude > (std::numeric_limits<uint64_t>::max() - (c - '0')) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    }
    return true;
}

template <class T>
bool parse_signed(const String& text, T& value) {
    value = 0;
    bool negative, overflow;
    uint64_t m;
    if (!parse_integer(text, negative, m, overflow) || overflow) return false;
    const uint64_t max_pos = static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (negative ? m > max_pos + 1 : m > max_pos) return false;
    value = negative ? static_cast<T>(0 - m) : static_cast<T>(m);
    return true;
}

template <class T>
bool parse_unsigned(const String& text, T& value) {
    value = 0;
    bool negative, overflow;
    uint64_t m;
    if (!parse_integer(text, negative, m, overflow) || overflow) return false;
    if (negative && m != 0) return false;
    if (m > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(m);
    return true;
}

bool equals_ignore_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

template <class F>
bool parse_floating(const String& text, F& value) {
    value = 0;
    if (text.IsNull()) return false;
    std::string_view s = trim_white(text.view());
    if (equals_ignore_case(s, "NaN")) {
        value = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (equals_ignore_case(body, "Infinity") || body == "\u221E") {
        value = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    std::string clean = negative ? "-" : "";
    size_t i = 0;
    int mantissa_digits = 0;
    bool integer_digit_seen = false;
    for (; i < body.size(); ++i) {
        char c = body[i];
        if (c >= '0' && c <= '9') {
            clean += c;
            ++mantissa_digits;
            integer_digit_seen = true;
        } else if (c == ',' && integer_digit_seen) {
            // a digit-group separator
        } else {
            break;
        }
    }
    if (i < body.size() && body[i] == '.') {
        clean += '.';
        for (++i; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) {
            clean += body[i];
            ++mantissa_digits;
        }
    }
    if (mantissa_digits == 0) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < body.size() && (body[i] == '-' || body[i] == '+')) clean += body[i++];
        size_t start = i;
        for (; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) clean += body[i];
        if (i == start) return false;
    }
    if (i != body.size()) return false;
    F v{};
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the range reads as infinity; below the smallest step as zero.
        double probe = std::strtod(clean.c_str(), nullptr);
        if (std::fabs(probe) >= 1 || std::isinf(probe))
            v = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        else
            v = negative ? -F(0) : F(0);
    } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        return false;
    }
    value = v;
    return true;
}

const char* const kBadFormat = "Input string was not in a correct format.";

}  // namespace

String to_string(int32_t value) {
    return String(std::to_string(value));
}
String to_string(int64_t value) {
    return String(std::to_string(value));
}
String to_string(uint32_t value) {
    return String(std::to_string(value));
}
String to_string(uint8_t value) {
    return String(std::to_string(value));
}
String to_string(float value) {
    return float_text(value, 7);
}
String to_string(double value) {
    return float_text(value, 15);
}

DecimalDigits shortest_digits(double value) {
    return shortest_digits_of(value);
}
DecimalDigits shortest_digits(float value) {
    return shortest_digits_of(value);
}

bool try_parse(const String& text, int32_t& value) {
    return parse_signed(text, value);
}
bool try_parse(const String& text, int64_t& value) {
    return parse_signed(text, value);
}
bool try_parse(const String& text, uint32_t& value) {
    return parse_unsigned(text, value);
}
bool try_parse(const String& text, uint64_t& value) {
    return parse_unsigned(text, value);
}
bool try_parse(const String& text, int16_t& value) {
    int32_t v;
    value = 0;
    if (!parse_signed(text, v) || v < -32768 || v > 32767) return false;
    value = static_cast<int16_t>(v);
    return true;
}
bool try_parse(const String& text, int8_t& value) {
    int32_t v;
    value = 0;
    if (!parse_signed(text, v) || v < -128 || v > 127) return false;
    value = static_cast<int8_t>(v);
    return true;
}
bool try_parse(const String& text, uint16_t& value) {
    uint32_t v;
    value = 0;
    if (!parse_unsigned(text, v) || v > 65535) return false;
    value = static_cast<uint16_t>(v);
    return true;
}
bool try_parse(const String& text, uint8_t& value) {
    uint32_t v;
    value = 0;
    if (!parse_unsigned(text, v) || v > 255) return false;
    value = static_cast<uint8_t>(v);
    return true;
}
bool try_parse(const String& text, char16_t& value) {
    value = 0;
    if (text.IsNull()) return false;
    std::u16string u = text.to_utf16();
    if (u.size() != 1) return false;
    value = u[0];
    return true;
}
bool try_parse(const String& text, float& value) {
    return parse_floating(text, value);
}
bool try_parse(const String& text, double& value) {
    return parse_floating(text, value);
}

int32_t parse_int32(const String& text) {
    int32_t v;
    if (try_parse(text, v)) return v;
    bool negative, overflow;
    uint64_t m;
    if (parse_integer(text, negative, m, overflow))
        throw OverflowException("Value was either too large or too small for an Int32.");
    throw FormatException(kBadFormat);
}

uint32_t parse_uint32(const String& text) {
    uint32_t v;
    if (try_parse(text, v)) return v;
    bool negative, overflow;
    uint64_t m;
    if (parse_integer(text, negative, m, overflow))
        throw OverflowException("Value was either too large or too small for a UInt32.");
    throw FormatException(kBadFormat);
}

float parse_float(const String& text) {
    float v;
    if (try_parse(text, v)) return v;
    throw FormatException(kBadFormat);
}

}  // namespace StoneFinchGames::CommonLib::utils
