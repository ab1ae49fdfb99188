#include "engine/composite_format.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/exceptions.h"
#include "engine/number_text.h"

namespace StoneFinchGames::CommonLib {

namespace {

const char* const kBadFormat = "Input string was not in a correct format.";
const char* const kBadSpecifier = "Format specifier was invalid.";

[[noreturn]] void bad_format() {
    throw FormatException(kBadFormat);
}

// A non-negative decimal number as digits and a point position: value = 0.digits × 10^point.
struct Decimal {
    std::string digits;  // no leading zeros; empty for zero
    int point = 0;
    bool negative = false;
};

Decimal decimal_of_integer(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    if (magnitude != 0) {
        d.digits = std::to_string(magnitude);
        d.point = static_cast<int>(d.digits.size());
    }
    return d;
}

Decimal decimal_of_double(double v, bool is_float) {
    auto s = is_float ? utils::shortest_digits(static_cast<float>(v)) : utils::shortest_digits(v);
    Decimal d;
    d.negative = s.negative;
    if (s.digits != "0") {
        d.digits = s.digits;
        d.point = s.point;
    }
    return d;
}

// Rounds to `decimals` digits after the point, half away from zero.
void round_to_decimals(Decimal& d, int decimals) {
    int keep = d.point + decimals;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<size_t>(keep) >= d.digits.size()) return;
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(0, 1, '1');
            d.point++;
        } else {
            d.digits[i]++;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

std::string integer_part(const Decimal& d) {
    if (d.digits.empty() || d.point <= 0) return "";
    std::string s = d.digits.substr(0, std::min<size_t>(d.digits.size(), d.point));
    if (static_cast<size_t>(d.point) > d.digits.size()) s.append(d.point - d.digits.size(), '0');
    return s;
}

std::string fraction_part(const Decimal& d, int decimals) {
    std::string s;
    for (int i = 0; i < decimals; ++i) {
        int idx = d.point + i;
        s += (idx >= 0 && static_cast<size_t>(idx) < d.digits.size()) ? d.digits[idx] : '0';
    }
    return s;
}

std::string group(const std::string& integer) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

std::string fixed_text(Decimal d, int decimals, bool grouped) {
    round_to_decimals(d, decimals);
    std::string integer = integer_part(d);
    if (integer.empty()) integer = "0";
    if (grouped) integer = group(integer);
    std::string out = d.negative ? "-" : "";
    out += integer;
    if (decimals > 0) out += "." + fraction_part(d, decimals);
    return out;
}

std::string exponent_text(Decimal d, int precision, char e, int min_exp_digits, bool plus) {
    // precision significant digits in all (one before the point).
    std::string out = d.negative ? "-" : "";
    if (d.digits.empty()) {
        out += "0";
        if (precision > 1) out += "." + std::string(precision - 1, '0');
        out += e;
        out += plus ? "+" : "";
        out += std::string(min_exp_digits, '0');
        return out;
    }
    Decimal r = d;
    round_to_decimals(r, precision - r.point);
    int exp = r.point - 1;
    std::string digits = r.digits;
    digits.resize(precision, '0');
    out += digits[0];
    if (precision > 1) out += "." + digits.substr(1);
    out += e;
    out += exp < 0 ? "-" : (plus ? "+" : "");
    std::string es = std::to_string(exp < 0 ? -exp : exp);
    if (static_cast<int>(es.size()) < min_exp_digits) es.insert(0, min_exp_digits - es.size(), '0');
    return out + es;
}

std::string general_text(const Decimal& d, int precision, char e) {
    Decimal r = d;
    if (!r.digits.empty()) round_to_decimals(r, precision - r.point);
    if (r.digits.empty()) return r.negative ? "-0" : "0";
    int nd = static_cast<int>(r.digits.size());
    std::string out = r.negative ? "-" : "";
    if (r.point > precision || r.point < -3) {
        out += r.digits[0];
        if (nd > 1) out += "." + r.digits.substr(1);
        int exp = r.point - 1;
        out += e;
        out += exp < 0 ? "-" : "+";
        std::string es = std::to_string(exp < 0 ? -exp : exp);
        if (es.size() < 2) es.insert(0, 1, '0');
        return out + es;
    }
    std::string integer = integer_part(r);
    out += integer.empty() ? "0" : integer;
    int decimals = nd - r.point;
    if (decimals > 0) out += "." + fraction_part(r, decimals);
    return out;
}

// Custom numeric pattern: "0", "#", ".", ",", literal characters.
std::string custom_number(Decimal d, std::string_view pattern) {
    // One section only; a ";" starts a negative section which we honour for negatives.
    size_t semi = std::string_view::npos;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\')
            ++i;
        else if (c == '\'' || c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted) {
            semi = i;
            break;
        }
    }
    bool use_negative_section = false;
    if (semi != std::string_view::npos) {
        if (d.negative && semi + 1 < pattern.size()) {
            pattern = pattern.substr(semi + 1);
            use_negative_section = true;
        } else {
            pattern = pattern.substr(0, semi);
        }
    }
    // Analyse placeholders.
    int int_zeros = 0, frac_zeros = 0, frac_hashes = 0;
    bool seen_point = false, grouping = false, seen_digit = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t j = pattern.find(c, i + 1);
            i = j == std::string_view::npos ? pattern.size() : j;
            continue;
        }
        if (c == '0' || c == '#') {
            seen_digit = true;
            if (seen_point)
                (c == '0' ? frac_zeros : frac_hashes)++;
            else if (c == '0')
                int_zeros++;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else if (c == ',' && seen_digit && !seen_point) {
            // A comma between digit placeholders turns grouping on.
            size_t j = i + 1;
            if (j < pattern.size() && (pattern[j] == '0' || pattern[j] == '#')) grouping = true;
        }
    }
    // Every "%" outside quotes shows the value times 100.
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const size_t j = pattern.find(c, i + 1);
            i = j == std::string_view::npos ? pattern.size() : j;
        } else if (c == '%' && !d.digits.empty()) {
            d.point += 2;
        }
    }
    int decimals = frac_zeros + frac_hashes;
    round_to_decimals(d, decimals);
    std::string integer = integer_part(d);
    if (static_cast<int>(integer.size()) < int_zeros) integer.insert(0, int_zeros - integer.size(), '0');
    if (grouping) integer = group(integer);
    std::string fraction = fraction_part(d, decimals);
    while (static_cast<int>(fraction.size()) > frac_zeros && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string number = integer;
    if (!fraction.empty()) number += "." + fraction;
    // Lay out: literals before the first placeholder, the number, literals after the last one.
    std::string before, after;
    bool number_written = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        std::string literal;
        if (c == '\\') {
            if (i + 1 < pattern.size()) literal = pattern[++i];
        } else if (c == '\'' || c == '"') {
            size_t j = pattern.find(c, i + 1);
            if (j == std::string_view::npos) j = pattern.size();
            literal = std::string(pattern.substr(i + 1, j - i - 1));
            i = j;
        } else if (c == '0' || c == '#' || c == '.' || c == ',') {
            number_written = true;
            continue;
        } else {
            literal = c;
        }
        (number_written ? after : before) += literal;
    }
    std::string sign = (d.negative && !use_negative_section) ? "-" : "";
    return sign + before + number + after;
}

int read_precision(std::string_view f, int fallback) {
    if (f.size() <= 1) return fallback;
    int p = 0;
    for (size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return -2;
        p = p * 10 + (f[i] - '0');
        if (p > 999999999) throw FormatException(kBadSpecifier);
    }
    return p;
}

std::string number_text(const Decimal& d, bool is_integer, bool is_float, uint64_t raw_bits,
                        std::string_view f, const std::string& plain) {
    if (f.empty()) return plain;
    char k = f[0];
    int precision = read_precision(f, -1);
    bool standard = ((k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z')) && precision != -2;
    if (!standard) return custom_number(d, f);
    switch (k) {
        case 'D':
        case 'd': {
            if (!is_integer) throw FormatException(kBadSpecifier);
            std::string digits = d.digits.empty() ? "0" : integer_part(d);
            if (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits.insert(0, precision - digits.size(), '0');
            return (d.negative && !d.digits.empty() ? "-" : "") + digits;
        }
        case 'F':
        case 'f':
            return fixed_text(d, precision < 0 ? 2 : precision, false);
        case 'N':
        case 'n':
            return fixed_text(d, precision < 0 ? 2 : precision, true);
        case 'P':
        case 'p': {
            // The value times 100 with digit groups, then " %".
            Decimal percent = d;
            if (!percent.digits.empty()) percent.point += 2;
            return fixed_text(percent, precision < 0 ? 2 : precision, true) + " %";
        }
        case 'E':
        case 'e':
            return exponent_text(d, (precision < 0 ? 6 : precision) + 1, k, 3, true);
        case 'G':
        case 'g':
            if (precision <= 0) return plain;
            return general_text(d, precision, k == 'g' ? 'e' : 'E');
        case 'R':
        case 'r':
            if (is_integer) throw FormatException(kBadSpecifier);
            return plain;
        case 'X':
        case 'x': {
            if (!is_integer) throw FormatException(kBadSpecifier);
            char buf[32];
            std::snprintf(buf, sizeof buf, k == 'X' ? "%llX" : "%llx",
                          static_cast<unsigned long long>(raw_bits));
            std::string s = buf;
            if (precision > 0 && static_cast<int>(s.size()) < precision)
                s.insert(0, precision - s.size(), '0');
            return s;
        }
        default:
            (void)is_float;
            throw FormatException(kBadSpecifier);
    }
}

std::string two(int64_t v, size_t width) {
    std::string s = std::to_string(v);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

size_t run_length(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return j - i;
}

std::string time_span_text(int64_t ticks, std::string_view f) {
    bool negative = ticks < 0;
    uint64_t t = negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t tps = 10'000'000;
    uint64_t days = t / (tps * 86400), hours = (t / (tps * 3600)) % 24, mins = (t / (tps * 60)) % 60,
             secs = (t / tps) % 60, frac = t % tps;
    if (f.empty() || f == "c" || f == "t" || f == "T") {
        std::string out = negative ? "-" : "";
        if (days) out += std::to_string(days) + ".";
        out += two(hours, 2) + ":" + two(mins, 2) + ":" + two(secs, 2);
        if (frac) out += "." + two(frac, 7);
        return out;
    }
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        size_t n = run_length(f, i);
        switch (c) {
            case 'd':
                out += two(days, n);
                break;
            case 'h':
                out += two(hours, n > 2 ? throw FormatException(kBadFormat) : n);
                break;
            case 'm':
                out += two(mins, n > 2 ? throw FormatException(kBadFormat) : n);
                break;
            case 's':
                out += two(secs, n > 2 ? throw FormatException(kBadFormat) : n);
                break;
            case 'f':
            case 'F': {
                if (n > 7) bad_format();
                std::string s = two(frac, 7).substr(0, n);
                if (c == 'F')
                    while (!s.empty() && s.back() == '0') s.pop_back();
                out += s;
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) bad_format();
                out += f[i + 1];
                i += 2;
                continue;
            case '\'':
            case '"': {
                size_t j = f.find(c, i + 1);
                if (j == std::string_view::npos) bad_format();
                out += f.substr(i + 1, j - i - 1);
                i = j + 1;
                continue;
            }
            default:
                bad_format();  // a time span takes no unquoted literal characters
        }
        i += n;
    }
    return out;
}

std::string date_time_text(const DateTimeParts& d, std::string_view f) {
    if (f.empty())
        f = "MM/dd/yyyy HH:mm:ss";
    else if (f == "d")
        f = "MM/dd/yyyy";
    else if (f == "s")
        f = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        size_t n = run_length(f, i);
        switch (c) {
            case 'y':
                out += n <= 2 ? two(d.year % 100, n) : two(d.year, n);
                break;
            case 'M':
                out += two(d.month, std::min<size_t>(n, 2));
                break;
            case 'd':
                out += two(d.day, std::min<size_t>(n, 2));
                break;
            case 'H':
                out += two(d.hour, std::min<size_t>(n, 2));
                break;
            case 'h':
                out += two(d.hour % 12 == 0 ? 12 : d.hour % 12, std::min<size_t>(n, 2));
                break;
            case 'm':
                out += two(d.minute, std::min<size_t>(n, 2));
                break;
            case 's':
                out += two(d.second, std::min<size_t>(n, 2));
                break;
            case 'f':
                out += two(d.millisecond, 3).substr(0, std::min<size_t>(n, 3));
                break;
            case 't':
                out += (d.hour < 12 ? std::string("AM") : std::string("PM")).substr(0, n == 1 ? 1 : 2);
                break;
            case '\\':
                if (i + 1 < f.size()) out += f[i + 1];
                i += 2;
                continue;
            case '\'':
            case '"': {
                size_t j = f.find(c, i + 1);
                if (j == std::string_view::npos) j = f.size();
                out += f.substr(i + 1, j - i - 1);
                i = j + 1;
                continue;
            }
            default:
                out.append(n, c);
        }
        i += n;
    }
    return out;
}

}  // namespace

FormatArg FormatArg::time_span(int64_t ticks) {
    FormatArg a;
    a.kind_ = Kind::TimeSpan;
    a.i_ = ticks;
    return a;
}

FormatArg FormatArg::date_time(const DateTimeParts& date) {
    FormatArg a;
    a.kind_ = Kind::DateTime;
    a.date_ = date;
    return a;
}

String FormatArg::to_text(std::string_view f) const {
    switch (kind_) {
        case Kind::Null:
            return "";
        case Kind::Text:
            return s_;
        case Kind::Signed: {
            uint64_t m = i_ < 0 ? 0 - static_cast<uint64_t>(i_) : static_cast<uint64_t>(i_);
            // Hexadecimal of a negative value shows its two's complement in the value's own width.
            uint64_t bits =
                (i_ >= INT32_MIN && i_ <= INT32_MAX) ? static_cast<uint32_t>(i_) : static_cast<uint64_t>(i_);
            return String(
                number_text(decimal_of_integer(m, i_ < 0), true, false, bits, f, std::to_string(i_)));
        }
        case Kind::Unsigned:
            return String(number_text(decimal_of_integer(u_, false), true, false, u_, f, std::to_string(u_)));
        case Kind::Float:
        case Kind::Double: {
            bool is_float = kind_ == Kind::Float;
            std::string plain =
                is_float ? utils::to_string(static_cast<float>(d_)).str() : utils::to_string(d_).str();
            if (std::isnan(d_) || std::isinf(d_)) return String(plain);
            return String(number_text(decimal_of_double(d_, is_float), false, is_float, 0, f, plain));
        }
        case Kind::TimeSpan:
            return String(time_span_text(i_, f));
        case Kind::DateTime:
            return String(date_time_text(date_, f));
    }
    return "";
}

namespace utils {

String format_value(const FormatArg& value, std::string_view format) {
    return value.to_text(format);
}

String format(const String& pattern, const std::vector<FormatArg>& args) {
    if (pattern.IsNull()) throw ArgumentNullException("Value cannot be null. (Parameter 'format')");
    std::string_view p = pattern.view();
    std::string out;
    size_t i = 0;
    while (i < p.size()) {
        char c = p[i];
        if (c == '}') {
            if (i + 1 < p.size() && p[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            bad_format();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < p.size() && p[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // Index.
        size_t start = i;
        int64_t index = 0;
        while (i < p.size() && p[i] >= '0' && p[i] <= '9') {
            index = index * 10 + (p[i] - '0');
            if (index > 1000000) bad_format();
            ++i;
        }
        if (i == start) bad_format();
        while (i < p.size() && p[i] == ' ') ++i;
        // Alignment.
        int64_t width = 0;
        bool left = false;
        if (i < p.size() && p[i] == ',') {
            ++i;
            while (i < p.size() && p[i] == ' ') ++i;
            if (i < p.size() && p[i] == '-') {
                left = true;
                ++i;
            }
            size_t ws = i;
            while (i < p.size() && p[i] >= '0' && p[i] <= '9') {
                width = width * 10 + (p[i] - '0');
                if (width > 1000000) bad_format();
                ++i;
            }
            if (i == ws) bad_format();
            while (i < p.size() && p[i] == ' ') ++i;
        }
        // Item format.
        std::string item_format;
        if (i < p.size() && p[i] == ':') {
            ++i;
            while (i < p.size() && p[i] != '}') {
                if (p[i] == '{') bad_format();
                item_format += p[i++];
            }
        }
        if (i >= p.size() || p[i] != '}') bad_format();
        ++i;
        if (index >= static_cast<int64_t>(args.size()))
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument "
                "list.");
        std::string text = args[index].to_text(item_format).str();
        // Alignment counts UTF-16 code units.
        int64_t len = static_cast<int64_t>(utf8_to_utf16(text).size());
        if (len < width) {
            std::string pad(width - len, ' ');
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return String(out);
}

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
