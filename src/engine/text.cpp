#include "engine/text.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <cstdio>
#include <string_view>

namespace StoneFinchGames::CommonLib::utils {

namespace {

thread_local std::unique_ptr<std::string> t_string_builder;

std::string& scratch(size_t capacity) {
    initialize_thread_static_string_builder(t_string_builder, static_cast<int32_t>(capacity));
    return *t_string_builder;
}

const String& require(const String& text) {
    if (text.IsNull()) throw_null_reference();
    return text;
}

bool chars_equal(char16_t a, char16_t b, bool ignore_case) {
    return ignore_case ? (a & ~char16_t(32)) == (b & ~char16_t(32)) : a == b;
}

bool matches_at(const std::u16string& text, const std::u16string& part, size_t pos, bool ignore_case) {
    for (size_t i = 0; i < part.size(); ++i)
        if (!chars_equal(text[pos + i], part[i], ignore_case)) return false;
    return true;
}

std::vector<std::string_view> split_view(std::string_view s, std::string_view separator) {
    std::vector<std::string_view> parts;
    if (separator.empty()) {
        parts.push_back(s);
        return parts;
    }
    size_t start = 0;
    for (;;) {
        size_t p = s.find(separator, start);
        if (p == std::string_view::npos) break;
        parts.push_back(s.substr(start, p - start));
        start = p + separator.size();
    }
    parts.push_back(s.substr(start));
    return parts;
}

// Split at every "," and space.
std::vector<std::string_view> split_pack(std::string_view s, bool keep_empty) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == ',' || s[i] == ' ') {
            if (keep_empty || i > start) parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string_view part_at(const std::vector<std::string_view>& parts, size_t i) {
    if (i >= parts.size()) throw_index_out_of_range();
    return parts[i];
}

float parse_part_float(std::string_view part) {
    return parse_float(String(part));
}
int32_t parse_part_int(std::string_view part) {
    return parse_int32(String(part));
}
uint8_t parse_part_byte(std::string_view part) {
    uint32_t v = parse_uint32(String(part));
    if (v > 255) throw OverflowException("Arithmetic operation resulted in an overflow.");
    return static_cast<uint8_t>(v);
}

std::vector<std::string_view> pack_parts(const String& text, bool keep_empty) {
    return split_pack(require(text).view(), keep_empty);
}

// Parses the parts of a packed text into the outputs in order: a missing part raises an index error, a part
// that does not parse the parser's error.
template <class Parse, class... T>
void unpack_parts(const String& text, bool keep_empty, Parse parse, T&... out) {
    const std::vector<std::string_view> parts = pack_parts(text, keep_empty);
    size_t i = 0;
    ((out = parse(part_at(parts, i++))), ...);
}

template <class... T>
String join_packed(const T&... values) {
    std::string& b = scratch(32);
    bool first = true;
    ((b += (first ? "" : " "), b += to_string(values).str(), first = false), ...);
    return String(b);
}

}  // namespace

void initialize_thread_static_string_builder(std::unique_ptr<std::string>& builder, int32_t capacity) {
    if (!builder) builder = std::make_unique<std::string>();
    if (capacity > 0 && builder->capacity() < static_cast<size_t>(capacity)) builder->reserve(capacity);
    builder->clear();
}

void initialize_thread_static_string_builder(std::unique_ptr<std::string>& builder, const String& text) {
    initialize_thread_static_string_builder(builder,
                                            text.IsNull() ? 0 : static_cast<int32_t>(text.byte_size()));
    if (!text.IsNull()) *builder += text.str();
}

String to_string(Fix value) {
    return value.ToString();
}

String to_string(Fix value, int32_t n) {
    String text = value.ToString();
    std::string_view s = text.view();
    size_t dot = s.find('.');
    if (dot == std::string_view::npos) return text;
    if (n < 0 || dot + 1 + static_cast<size_t>(n) > s.size())
        throw ArgumentOutOfRangeException(
            "Index and length must refer to a location within the string. (Parameter 'length')");
    return String(s.substr(0, dot + 1 + n));
}

String to_string(const Array<Color_s>& array) {
    std::string out = "[";
    char buf[16];
    for (int32_t i = 0; i < array.Length(); ++i) {
        std::snprintf(buf, sizeof buf, "%x,", static_cast<uint32_t>(array[i]));
        out += buf;
    }
    return String(out + "]");
}

Array<String> to_string_array(const Dictionary<String, String>& map) {
    std::vector<String> out;
    for (const auto& kv : map) {
        out.push_back(kv.Key);
        out.push_back(kv.Value);
    }
    return Array<String>::from(out.begin(), out.end());
}

bool is_empty(const String& text) {
    return String::IsNullOrWhiteSpace(text);
}
bool has_value(const String& text) {
    return !is_empty(text);
}

bool starts_with(const String& text, const String& prefix, bool ignore_case) {
    if (text.IsNull() || prefix.IsNull()) return false;
    std::u16string t = text.to_utf16(), p = prefix.to_utf16();
    return p.size() <= t.size() && matches_at(t, p, 0, ignore_case);
}

bool ends_with(const String& text, const String& suffix, bool ignore_case) {
    if (text.IsNull() || suffix.IsNull()) return false;
    std::u16string t = text.to_utf16(), s = suffix.to_utf16();
    return s.size() <= t.size() && matches_at(t, s, t.size() - s.size(), ignore_case);
}

bool contains(const String& text, char16_t c) {
    if (text.IsNull()) return false;
    return text.to_utf16().find(c) != std::u16string::npos;
}

bool contains(const String& text, const String& part, bool ignore_case) {
    if (text.IsNull() || part.IsNull()) return false;
    std::u16string t = text.to_utf16(), p = part.to_utf16();
    if (p.size() > t.size()) return false;
    for (size_t i = 0; i + p.size() <= t.size(); ++i)
        if (matches_at(t, p, i, ignore_case)) return true;
    return false;
}

bool contains_lowercase(const String& text) {
    for (char16_t c : require(text).to_utf16())
        if (c & 0x20) return true;
    return false;
}

int32_t count_char(const String& text, char16_t c) {
    int32_t n = 0;
    for (char16_t x : require(text).to_utf16()) n += x == c;
    return n;
}

int32_t matching_from_end(const String& a, const String& b) {
    std::u16string x = require(a).to_utf16(), y = require(b).to_utf16();
    int32_t n = 0;
    while (static_cast<size_t>(n) < x.size() && static_cast<size_t>(n) < y.size() &&
           x[x.size() - 1 - n] == y[y.size() - 1 - n])
        ++n;
    return n;
}

String split_and_get(const String& text, const String& separator, int32_t index) {
    if (index == -1) return split_and_get_last(text, separator);
    std::string_view s = require(text).view();
    if (index == 0) return split_and_get_first(text, separator);
    auto parts = split_view(s, separator.view());
    if (parts.size() == 1) return text;
    int64_t count = static_cast<int64_t>(parts.size());
    int64_t i = (static_cast<int64_t>(index) + count) % count;
    if (i < 0) throw_index_out_of_range();
    return String(parts[static_cast<size_t>(i)]);
}

String split_and_get_last(const String& text, const String& separator) {
    if (text.IsNull()) return String();
    std::string_view s = text.view(), sep = separator.view();
    size_t p = sep.empty() ? std::string_view::npos : s.rfind(sep);
    if (p == std::string_view::npos) return text;
    return String(s.substr(p + sep.size()));
}

String split_and_get_first(const String& text, const String& separator) {
    std::string_view s = require(text).view(), sep = separator.view();
    size_t p = sep.empty() ? std::string_view::npos : s.find(sep);
    if (p == std::string_view::npos) return text;
    return String(s.substr(0, p));
}

String split_and_get_first(const String& text, char16_t separator) {
    return split_and_get_first(text, String::from_utf16(std::u16string(1, separator)));
}

String split_and_remove_last(const String& text, const String& separator) {
    std::string_view s = require(text).view(), sep = separator.view();
    size_t p = sep.empty() ? std::string_view::npos : s.rfind(sep);
    if (p == std::string_view::npos) return "";
    return String(s.substr(0, p + sep.size()));
}

std::vector<String> split_and_trim(const String& text, const String& separator) {
    std::vector<String> out;
    for (auto part : split_view(require(text).view(), separator.view())) out.push_back(String(part).Trim());
    return out;
}

String to_upper(const String& text) {
    if (text.IsNull()) return "";
    std::string& b = scratch(text.byte_size());
    for (char c : text.view()) b += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    return String(b);
}

String to_lower(const String& text) {
    if (text.IsNull()) return "";
    std::string& b = scratch(text.byte_size());
    for (char c : text.view()) b += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    return String(b);
}

String to_title_case(const String& text) {
    // Title casing as the invariant culture does it: a word starts at a letter; letters, combining marks,
    // digits and other numbers (and apostrophes) continue it; anything else ends it. The first letter of a
    // word is title-cased; the rest of the word is lowered when the word holds a lower-case letter (an
    // all-capital word such as an acronym stays), and the part after an apostrophe is always lowered.
    std::u32string s = utf8_to_utf32(to_lower(text).view());
    auto category = [](char32_t c) { return U_GET_GC_MASK(static_cast<UChar32>(c)); };
    auto continues_word = [&](char32_t c) {
        return (category(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK | U_GC_CS_MASK | U_GC_CO_MASK |
                               U_GC_CN_MASK)) != 0;
    };
    auto lower_range = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k) s[k] = static_cast<char32_t>(u_tolower(static_cast<UChar32>(s[k])));
    };
    for (size_t i = 0; i < s.size();) {
        if ((category(s[i]) & U_GC_L_MASK) == 0) {
            ++i;
            continue;
        }
        bool hasLowerCase = (category(s[i]) & U_GC_LL_MASK) != 0;
        s[i] = static_cast<char32_t>(u_totitle(static_cast<UChar32>(s[i])));
        size_t segment = ++i;
        while (i < s.size()) {
            if ((category(s[i]) & U_GC_L_MASK) != 0) {
                hasLowerCase = hasLowerCase || (category(s[i]) & U_GC_LL_MASK) != 0;
                ++i;
            } else if (s[i] == U'\'') {
                ++i;
                if (hasLowerCase) lower_range(segment, i);
                segment = i;
                hasLowerCase = true;
            } else if (continues_word(s[i])) {
                ++i;
            } else {
                break;
            }
        }
        if (hasLowerCase) lower_range(segment, i);
    }
    return String(utf32_to_utf8(s));
}

String to_sentence_case(const String& text) {
    std::u16string s = to_lower(require(text)).to_utf16();
    if (s.empty()) throw_index_out_of_range();
    if (s[0] >= u'a' && s[0] <= u'z') s[0] = static_cast<char16_t>(s[0] - 32);
    return String::from_utf16(s);
}

String remove_extension(const String& path) {
    std::string_view s = require(path).view();
    size_t dot = s.rfind('.');
    size_t sep = s.find_last_of("/\\");
    if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep)) return path;
    return String(s.substr(0, dot));
}

namespace {
// Escaped characters ("%20", "%C3%A9") decoded, as a relative address is read back; a text whose escapes do
// not decode to UTF-8 stays as it is.
std::string unescape_data(const std::string& text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(nullptr, 0, nullptr, out.data(), static_cast<int32_t>(out.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return text;
    return out;
}
}  // namespace

String get_relative_path(const String& from_path, const String& to_path) {
    auto norm = [](const String& p) {
        std::string s = require(p).str();
        for (auto& c : s)
            if (c == '\\') c = '/';
        return s;
    };
    std::string from = norm(from_path), to = norm(to_path);
    // The base is the folder of from_path: everything up to its last "/".
    std::string base = from.substr(0, from.rfind('/') + 1);
    auto segments = [](std::string_view s) { return split_view(s, "/"); };
    auto b = segments(base), t = segments(to);
    if (b.empty() || t.empty() || b[0] != t[0]) return String(to);  // another root: the path itself
    size_t common = 0;
    // The last element of b is the empty text after the trailing "/".
    while (common + 1 < b.size() && common + 1 < t.size() && b[common] == t[common]) ++common;
    std::string out;
    for (size_t i = common; i + 1 < b.size(); ++i) out += "../";
    for (size_t i = common; i < t.size(); ++i) {
        out += t[i];
        if (i + 1 < t.size()) out += '/';
    }
    return String(unescape_data(out));
}

String remove_from_end(const String& text, int32_t n) {
    std::u16string s = require(text).to_utf16();
    if (n < 0 || static_cast<size_t>(n) > s.size())
        throw ArgumentOutOfRangeException("Length cannot be less than zero. (Parameter 'length')");
    return String::from_utf16(std::u16string_view(s).substr(0, s.size() - n));
}

String shorten_from_beginning(const String& text, int32_t n) {
    std::u16string s = require(text).to_utf16();
    if (n < 0 || s.size() <= static_cast<size_t>(n)) return text;
    return String::from_utf16(std::u16string_view(s).substr(s.size() - n));
}

String get_first_line(const String& text) {
    std::string_view s = require(text).view();
    size_t p = s.find('\n');
    return p == std::string_view::npos ? text : String(s.substr(0, p));
}

String get_from_line(const String& text, int32_t n) {
    std::u16string s = require(text).to_utf16();
    int64_t p = 0;
    for (int32_t i = 0; i < n; ++i) {
        size_t from = static_cast<size_t>(p + 1);
        if (from > s.size())
            throw ArgumentOutOfRangeException("Index was out of range. (Parameter 'startIndex')");
        size_t q = s.find(u'\n', from);
        p = q == std::u16string::npos ? -1 : static_cast<int64_t>(q);
    }
    size_t from = static_cast<size_t>(p + 1);
    if (from > s.size())
        throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.");
    return String::from_utf16(std::u16string_view(s).substr(from));
}

String set_char(const String& text, int32_t index, char16_t c) {
    std::u16string s = require(text).to_utf16();
    if (index < 0 || static_cast<size_t>(index) >= s.size()) throw_index_out_of_range();
    s[index] = c;
    return String::from_utf16(s);
}

String get_short_filename(const String& path) {
    if (path.IsNull()) return String();
    std::string_view s = path.view();
    size_t sep = s.find_last_of("/\\");
    std::string_view name = sep == std::string_view::npos ? s : s.substr(sep + 1);
    size_t dot = name.find('.');
    return String(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::vector<uint8_t> to_utf8(const String& text) {
    std::string_view s = text.view();
    return std::vector<uint8_t>(s.begin(), s.end());
}

String concat(const List<String>& list, const String& separator) {
    std::string& b = scratch(64);
    for (int32_t i = 0; i < list.Count(); ++i) {
        b += list[i].str();
        b += separator.str();
    }
    return String(b);
}

String pack_to_string(float a, float b) {
    return join_packed(a, b);
}
String pack_to_string(float a, float b, float c) {
    return join_packed(a, b, c);
}
String pack_to_string(float a, float b, float c, float d) {
    return join_packed(a, b, c, d);
}
String pack_to_string(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return join_packed(a, b, c, d);
}
String pack_to_string(int32_t a, int32_t b) {
    return join_packed(a, b);
}
String pack_to_string(int32_t a, int32_t b, int32_t c) {
    return join_packed(a, b, c);
}
String pack_to_string(int32_t a, int32_t b, int32_t c, int32_t d) {
    return join_packed(a, b, c, d);
}
String pack_to_string(const String& a, const String& b) {
    return b.IsNull() ? a + "" : a + "," + b;
}

void unpack_from_string(const String& text, float& a, float& b) {
    auto parts = pack_parts(text, false);
    a = parse_part_float(part_at(parts, 0));
    b = parts.size() == 1 ? a : parse_part_float(parts[1]);
}

void unpack_from_string(const String& text, float& a, float& b, float& c) {
    unpack_parts(text, false, parse_part_float, a, b, c);
}

void unpack_from_string(const String& text, float& a, float& b, float& c, float& d) {
    unpack_parts(text, false, parse_part_float, a, b, c, d);
}

void unpack_from_string(const String& text, uint8_t& a, uint8_t& b, uint8_t& c, uint8_t& d) {
    unpack_parts(text, false, parse_part_byte, a, b, c, d);
}

void unpack_from_string(const String& text, int32_t& a, int32_t& b) {
    unpack_parts(text, false, parse_part_int, a, b);
}

void unpack_from_string(const String& text, int32_t& a, int32_t& b, int32_t& c) {
    unpack_parts(text, false, parse_part_int, a, b, c);
}

// Four integers keep empty parts: two separators in a row give an empty part and a format error.
void unpack_from_string(const String& text, int32_t& a, int32_t& b, int32_t& c, int32_t& d) {
    unpack_parts(text, true, parse_part_int, a, b, c, d);
}

void unpack_from_string(const String& text, String& a, String& b) {
    auto parts = split_view(require(text).view(), ",");
    a = String(parts[0]);
    b = parts.size() > 1 ? String(parts[1]) : String();
}

}  // namespace StoneFinchGames::CommonLib::utils
