#pragma once
// String: immutable, nullable, reference-counted UTF-8 text with .NET string semantics.
// String() is null and differs from String(""); comparison is ordinal by UTF-16 code units;
// Length() counts UTF-16 code units as .NET does.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace StoneFinchGames::CommonLib {

class String {
public:
    String() = default;  // null
    String(std::nullptr_t) {}
    String(const char* s) : p_(s ? std::make_shared<const std::string>(s) : nullptr) {}
    String(std::string s) : p_(std::make_shared<const std::string>(std::move(s))) {}
    String(std::string_view s) : p_(std::make_shared<const std::string>(s)) {}
    String(const char* s, size_t n) : p_(std::make_shared<const std::string>(s, n)) {}

    static String from_utf16(std::u16string_view s);

    bool IsNull() const { return !p_; }
    bool IsEmpty() const { return p_ && p_->empty(); }
    static bool IsNullOrEmpty(const String& s) { return !s.p_ || s.p_->empty(); }
    static bool IsNullOrWhiteSpace(const String& s);

    // The UTF-8 bytes; a null string reads as empty here.
    const std::string& str() const { return p_ ? *p_ : empty_std(); }
    std::string_view view() const { return p_ ? std::string_view(*p_) : std::string_view(); }
    const char* c_str() const { return str().c_str(); }
    size_t byte_size() const { return p_ ? p_->size() : 0; }

    // Number of UTF-16 code units (.NET Length). Throws NullReferenceException on null.
    int32_t Length() const;
    std::u16string to_utf16() const;

    // Ordinal comparison by UTF-16 code units; null sorts before every non-null text.
    static int compare_ordinal(const String& a, const String& b);
    bool operator==(const String& o) const;
    bool operator!=(const String& o) const { return !(*this == o); }
    bool operator<(const String& o) const { return compare_ordinal(*this, o) < 0; }
    bool operator==(const char* o) const { return p_ && o && *p_ == o; }
    bool operator!=(const char* o) const { return !(*this == o); }

    // .NET string concatenation: a null operand concatenates as empty text.
    friend String operator+(const String& a, const String& b) { return String(a.str() + b.str()); }
    friend String operator+(const String& a, const char* b) { return String(a.str() + (b ? b : "")); }
    friend String operator+(const char* a, const String& b) { return String(std::string(a ? a : "") + b.str()); }

    bool StartsWith(std::string_view s) const { return p_ && p_->starts_with(s); }
    bool EndsWith(std::string_view s) const { return p_ && p_->ends_with(s); }
    bool Contains(std::string_view s) const { return p_ && p_->find(s) != std::string::npos; }
    String Trim() const;
    String ToUpperInvariant() const;
    String ToLowerInvariant() const;

    // .NET GetHashCode is randomised per process, so no value here is persisted; it only has to be stable
    // within a run.
    size_t hash() const { return p_ ? std::hash<std::string_view>()(*p_) : 0; }
    int32_t GetHashCode() const { return static_cast<int32_t>(hash()); }

    // Identity of the shared text (for tests of sharing rules).
    const void* identity() const { return p_.get(); }

private:
    static const std::string& empty_std();
    std::shared_ptr<const std::string> p_;
};

// Unicode white space as .NET's Char.IsWhiteSpace sees it, for one code point.
bool is_white_space(char32_t c);
// Decodes UTF-8 into code points, replacing invalid sequences with U+FFFD.
std::u32string utf8_to_utf32(std::string_view s);
std::string utf32_to_utf8(std::u32string_view s);
std::u16string utf8_to_utf16(std::string_view s);
std::string utf16_to_utf8(std::u16string_view s);

}  // namespace StoneFinchGames::CommonLib

template <>
struct std::hash<StoneFinchGames::CommonLib::String> {
    size_t operator()(const StoneFinchGames::CommonLib::String& s) const noexcept { return s.hash(); }
};
