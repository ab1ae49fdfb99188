#include "core/fix.h"

#include <cmath>
#include <string>

#include "core/str.h"

namespace StoneFinchGames::CommonLib {

namespace {

constexpr uint64_t kFivePow16 = 152587890625ULL;      // 5^16
constexpr uint64_t kTenPow16 = 10000000000000000ULL;  // 10^16
constexpr int kMaxFractionDigits = 16;

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The white space .NET's integer parse accepts around the digits: tab to carriage return and space.
std::string_view trim_ascii(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && is_white_space(s[b])) ++b;
    while (e > b && is_white_space(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The code point that starts at s[i] (UTF-8) and its length in bytes; a malformed byte counts as itself.
char32_t code_point_at(std::string_view s, size_t i, size_t& length) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) n = 1;
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k) {
        const unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) {
            length = 1;
            return b;
        }
        c = (c << 6) | (t & 0x3F);
    }
    length = n;
    return c;
}

bool unicode_white_space(char32_t c) {
    return ::StoneFinchGames::CommonLib::is_white_space(c);  // the String trim's set
}

// Trims every white space that the String trim removes (the Unicode spaces included: U+00A0, U+2003,
// U+3000, ...).
std::string_view trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e) {
        size_t n = 0;
        if (!unicode_white_space(code_point_at(s, b, n))) break;
        b += n;
    }
    while (e > b) {
        size_t start = e - 1;
        while (start > b && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
        size_t n = 0;
        const char32_t c = code_point_at(s, start, n);
        if (start + n != e || !unicode_white_space(c)) break;
        e = start;
    }
    return s.substr(b, e - b);
}

// A signed decimal integer as .NET's integer parse reads it: white space around, one leading
// sign, ASCII digits only.
int64_t parse_integer(std::string_view s, int64_t min, int64_t max, const char* type_name) {
    s = trim_ascii(s);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i == s.size()) throw FormatException("Input string was not in a correct format.");
    uint64_t limit = negative ? static_cast<uint64_t>(-(min + 1)) + 1 : static_cast<uint64_t>(max);
    uint64_t v = 0;
    bool overflow = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c < '0' || c > '9') throw FormatException("Input string was not in a correct format.");
        unsigned d = static_cast<unsigned>(c - '0');
        if (v > (limit - d) / 10)
            overflow = true;
        else
            v = v * 10 + d;
    }
    if (overflow)
        throw OverflowException(std::string("Value was either too large or too small for an ") + type_name +
                                ".");
    return negative ? static_cast<int64_t>(0ULL - v) : static_cast<int64_t>(v);
}

}  // namespace

void Fix::throw_divide_by_zero() {
    throw DivideByZeroException("Attempted to divide by zero.");
}

Fix::Fix(int32_t integer, int64_t numerator, int64_t denominator) {
    if (denominator < 0) throw ArgumentException("Denominator must be positive.");
    int64_t sign = 1;
    if (numerator < 0) {
        if (integer > 0) throw ArgumentException("If numerator is negative, integer should be negative.");
        sign = -1;
    } else if (integer < 0) {
        sign = -1;
    }
    if (integer == INT32_MIN || numerator == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    if (integer < 0) integer = -integer;
    if (numerator < 0) numerator = -numerator;
    if (denominator == 0) throw_divide_by_zero();
    uint64_t scale = kTenPow16 / static_cast<uint64_t>(denominator);
    uint64_t fraction = (static_cast<uint64_t>(numerator) * scale) / kFivePow16;
    int64_t magnitude = wrap::add(static_cast<int64_t>(integer) << 16, static_cast<int64_t>(fraction));
    raw = wrap::low32(wrap::mul(sign, magnitude));
}

void Fix::append_to(std::string& out) const {
    if (raw < 0) out.push_back('-');
    int32_t integer = static_cast<int32_t>(*this);
    uint32_t magnitude = integer < 0 ? 0u - static_cast<uint32_t>(integer) : static_cast<uint32_t>(integer);
    out += std::to_string(magnitude);
    uint32_t f = static_cast<uint32_t>(raw) & 0xFFFFu;
    if (f == 0) return;
    if (raw < 0) f = 65536u - f;
    std::string digits = std::to_string(static_cast<uint64_t>(f) * kFivePow16);
    if (digits.size() < 16) digits.insert(0, 16 - digits.size(), '0');
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    out.push_back('.');
    out += digits;
}

String Fix::ToString() const {
    thread_local std::string buffer;
    buffer.clear();
    append_to(buffer);
    return String(buffer);
}

Fix Fix::parse(const String& text) {
    if (text.IsNull()) throw ArgumentNullException("Value cannot be null. (Parameter 'text')");
    return parse(std::string_view(text.str()));
}

Fix Fix::parse(std::string_view text) {
    std::string_view s = trim(text);
    if (s.empty()) return Zero;
    size_t space = s.find(' ');
    if (space != std::string_view::npos) s = s.substr(0, space);

    size_t dot = s.find('.');
    if (dot == std::string_view::npos) {
        int64_t n = parse_integer(s, INT32_MIN, INT32_MAX, "Int32");
        return from_int(static_cast<int32_t>(n));
    }
    if (s.find('.', dot + 1) != std::string_view::npos)
        throw ArgumentException("Invalid number of . in Fix string: " + std::string(s));
    std::string_view integer_text = s.substr(0, dot);
    std::string_view fraction_text = s.substr(dot + 1);
    int64_t integer = parse_integer(integer_text, INT64_MIN, INT64_MAX, "Int64");
    // A Fix has at most 16 fraction digits; longer fractions would lose digits or overflow the
    // denominator, so they are refused.
    if (fraction_text.size() > static_cast<size_t>(kMaxFractionDigits))
        throw FormatException("Too many fraction digits (at most 16) in Fix string: " + std::string(s));
    int64_t numerator = parse_integer(fraction_text, INT64_MIN, INT64_MAX, "Int64");
    if (s.front() == '-') numerator = wrap::neg(numerator);
    int64_t denominator = 1;
    for (size_t i = 0; i < fraction_text.size(); ++i) denominator *= 10;
    return Fix(wrap::low32(integer), numerator, denominator);
}

FixConst FixConst::from_double(double d) {
    if (!(d >= -2147483648.0 && d < 2147483648.0))
        throw OverflowException("Arithmetic operation resulted in an overflow.");
    double c = std::floor(d);
    int64_t frac = static_cast<int64_t>((d - c) * 4294967296.0 + 0.5);
    return FixConst(frac + static_cast<int64_t>(c) * 4294967296LL);
}

String FixConst::ToString() const {
    std::string out;
    if (_raw < 0) out.push_back('-');
    int32_t integer = static_cast<int32_t>(*this);
    uint32_t magnitude = integer < 0 ? 0u - static_cast<uint32_t>(integer) : static_cast<uint32_t>(integer);
    out += std::to_string(magnitude);
    uint64_t f = static_cast<uint64_t>(_raw) & 0xFFFFFFFFULL;
    if (f != 0) {
        if (_raw < 0) f = 4294967296ULL - f;
        uint64_t v = (f * 1000000000ULL + 0x80000000ULL) >> 32;
        std::string digits = std::to_string(v);
        if (digits.size() < 9) digits.insert(0, 9 - digits.size(), '0');
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        out.push_back('.');
        out += digits;
    }
    return String(out);
}

}  // namespace StoneFinchGames::CommonLib
