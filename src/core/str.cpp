#include "core/str.h"

#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib {

const std::string& String::empty_std() {
    static const std::string empty;
    return empty;
}

bool is_white_space(char32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
        case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

std::u32string utf8_to_utf32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        size_t len = 1;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0 || (b0 & 0xF0) == 0xE0 || (b0 & 0xF8) == 0xF0) {
            len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : 4;
            char32_t v = b0 & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
            bool ok = i + len <= n;
            for (size_t k = 1; ok && k < len; ++k) {
                const auto b = static_cast<unsigned char>(s[i + k]);
                if ((b & 0xC0) != 0x80) ok = false;
                v = (v << 6) | (b & 0x3F);
            }
            const char32_t min = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
            if (ok && v >= min && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                cp = v;
            } else {
                len = 1;
            }
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

static void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string utf32_to_utf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) append_utf8(out, c);
    return out;
}

std::u16string utf8_to_utf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (char32_t cp : utf8_to_utf32(s)) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string utf16_to_utf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate has no UTF-8 form
        }
        append_utf8(out, c);
    }
    return out;
}

String String::from_utf16(std::u16string_view s) { return String(utf16_to_utf8(s)); }

int32_t String::Length() const {
    if (!p_) throw_null_reference();
    int32_t n = 0;
    for (unsigned char b : *p_) {
        if ((b & 0xC0) != 0x80) ++n;      // one unit per lead byte
        if ((b & 0xF8) == 0xF0) ++n;      // a 4-byte sequence is a surrogate pair
    }
    return n;
}

std::u16string String::to_utf16() const { return utf8_to_utf16(view()); }

static uint32_t first_unit(char32_t cp) { return cp < 0x10000 ? cp : 0xD800 + ((cp - 0x10000) >> 10); }

int String::compare_ordinal(const String& a, const String& b) {
    if (a.p_ == b.p_) return 0;
    if (!a.p_) return -1;
    if (!b.p_) return 1;
    const std::string& x = *a.p_;
    const std::string& y = *b.p_;
    // Byte order equals code point order; it differs from UTF-16 unit order only where a
    // code point of U+E000..U+FFFF meets a supplementary one, so decode at the first difference.
    size_t i = 0;
    const size_t n = std::min(x.size(), y.size());
    while (i < n && x[i] == y[i]) ++i;
    if (i == x.size() || i == y.size()) return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
    size_t start = i;
    while (start > 0 && (static_cast<unsigned char>(x[start]) & 0xC0) == 0x80) --start;
    const std::u32string cx = utf8_to_utf32(std::string_view(x).substr(start, 4));
    const std::u32string cy = utf8_to_utf32(std::string_view(y).substr(start, 4));
    const char32_t px = cx.empty() ? 0 : cx[0];
    const char32_t py = cy.empty() ? 0 : cy[0];
    const uint32_t ux = first_unit(px), uy = first_unit(py);
    if (ux != uy) return ux < uy ? -1 : 1;
    return px < py ? -1 : (px > py ? 1 : 0);
}

bool String::operator==(const String& o) const {
    if (p_ == o.p_) return true;
    if (!p_ || !o.p_) return false;
    return *p_ == *o.p_;
}

bool String::IsNullOrWhiteSpace(const String& s) {
    if (!s.p_) return true;
    for (char32_t c : utf8_to_utf32(*s.p_))
        if (!is_white_space(c)) return false;
    return true;
}

String String::Trim() const {
    if (!p_) throw_null_reference();
    std::u32string u = utf8_to_utf32(*p_);
    size_t b = 0, e = u.size();
    while (b < e && is_white_space(u[b])) ++b;
    while (e > b && is_white_space(u[e - 1])) --e;
    if (b == 0 && e == u.size()) return *this;
    return String(utf32_to_utf8(std::u32string_view(u).substr(b, e - b)));
}

String String::ToUpperInvariant() const {
    if (!p_) throw_null_reference();
    std::string s = *p_;
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return String(std::move(s));
}

String String::ToLowerInvariant() const {
    if (!p_) throw_null_reference();
    std::string s = *p_;
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return String(std::move(s));
}

}  // namespace StoneFinchGames::CommonLib
