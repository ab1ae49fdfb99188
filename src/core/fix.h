#pragma once
// Fix: the signed 16.16 fixed-point number of the simulation, held in one 32-bit integer `raw`.
// All arithmetic is integer arithmetic with fixed rounding, wrap-around and saturation, so every
// machine computes the same bits. Conversions to and from floating point are explicit.
//
// Construction:
//   Fix(r)              raw = r (the value r / 65536), as the one-argument constructor of the game
//   Fix::from_int(n)    the integer n (raw = n << 16, wrapping); this is the implicit int conversion,
//                       which mixed operators (a + 1, a < 0, ...) apply automatically
//   Fix(num, den)       the rounded quotient num / den
//   Fix::from_float(f)  f × 65536 truncated, saturating; NaN gives MinValue
//
// FixConst: a 32.32 number in 64 bits, used only to write the constants and tables at full
// precision; it converts to Fix by rounding.
#include <cstdint>
#include <functional>

#include "core/exceptions.h"
#include "core/str.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib {

struct Fix {
    int32_t raw = 0;

    static constexpr int32_t FRACTIONAL_BITS = 16;
    static constexpr int32_t INTEGER_BITS = 16;
    static constexpr int32_t FRACTION_MASK = 0xFFFF;
    static constexpr int32_t INTEGER_MASK = -65536;  // 0xFFFF0000
    static constexpr int32_t FRACTION_RANGE = 65536;
    static constexpr int32_t MIN_INTEGER = -32768;
    static constexpr int32_t MAX_INTEGER = 32767;
    // Bounds of math::to_fix_overflow.
    static constexpr int32_t minIntValue = -32766;
    static constexpr int32_t maxIntValue = 32765;

    static const Fix Zero;
    static const Fix One;
    static const Fix MinValue;
    static const Fix MaxValue;
    static const Fix Epsilon;
    static const Fix cos45;
    static const Fix sin45;
    static const Fix pi;
    static const Fix e;
    static const Fix _log2_E;
    static const Fix _log2_10;
    static const Fix _ln2;
    static const Fix _log10_2;

    constexpr Fix() = default;
    // raw = r.
    constexpr explicit Fix(int32_t r) : raw(r) {}
    // The quotient numerator / denominator, rounded as the Fix quotient.
    constexpr Fix(int32_t numerator, int32_t denominator) : raw(quotient_raw(numerator, denominator)) {}
    // integer + numerator / denominator; see the .cpp for the sign rules and errors.
    Fix(int32_t integer, int64_t numerator, int64_t denominator);

    static constexpr Fix from_raw(int32_t r) { return Fix(r); }
    // The implicit conversion from an integer: low 32 bits of n << 16.
    static constexpr Fix from_int(int32_t n) { return Fix(wrap::shl(n, 16)); }
    // f × 65536 (exact in double), saturated to the 32-bit range and truncated toward zero.
    static constexpr Fix from_float(float f) {
        double d = static_cast<double>(f) * 65536.0;
        if (d != d) return Fix(static_cast<int32_t>(INT32_MIN));
        if (d < -2147483648.0)
            d = -2147483648.0;
        else if (d > 2147483647.0)
            d = 2147483647.0;
        return Fix(static_cast<int32_t>(d));
    }

    // Truncation toward zero.
    constexpr explicit operator int32_t() const { return raw > 0 ? raw >> 16 : (raw + 0xFFFF) >> 16; }
    constexpr explicit operator double() const {
        return static_cast<double>(raw >> 16) + static_cast<double>(raw & 0xFFFF) * (1.0 / 65536.0);
    }
    constexpr explicit operator float() const { return static_cast<float>(static_cast<double>(*this)); }

    constexpr int32_t Raw() const { return raw; }
    constexpr int32_t IntegerPart() const { return static_cast<int32_t>(*this); }
    constexpr uint64_t RawMagnitudeSquared() const {
        return static_cast<uint64_t>(static_cast<int64_t>(raw) * static_cast<int64_t>(raw));
    }

    // ---- arithmetic ----
    constexpr Fix operator+() const { return *this; }
    constexpr Fix operator-() const { return Fix(wrap::neg(raw)); }
    friend constexpr Fix operator+(Fix a, Fix b) { return Fix(wrap::add(a.raw, b.raw)); }
    friend constexpr Fix operator-(Fix a, Fix b) { return Fix(wrap::sub(a.raw, b.raw)); }
    // ((a × b) + 0x8000) >> 16 in 64 bits: half steps round toward +infinity.
    friend constexpr Fix operator*(Fix a, Fix b) {
        return Fix(wrap::low32((static_cast<int64_t>(a.raw) * static_cast<int64_t>(b.raw) + 0x8000) >> 16));
    }
    // raw × n, no shift and no rounding.
    friend constexpr Fix operator*(Fix a, int32_t n) { return Fix(wrap::mul(a.raw, n)); }
    friend constexpr Fix operator*(int32_t n, Fix a) { return Fix(wrap::mul(a.raw, n)); }
    // ((a << 17) / b + 1) >> 1 on a quotient truncated toward zero.
    friend constexpr Fix operator/(Fix a, Fix b) {
        if (b.raw == 0) throw_divide_by_zero();
        int64_t q = (static_cast<int64_t>(a.raw) * 131072) / static_cast<int64_t>(b.raw);
        return Fix(wrap::low32((q + 1) >> 1));
    }
    // ((2 × a) / n + 1) >> 1 in 64 bits.
    friend constexpr Fix operator/(Fix a, int32_t n) {
        if (n == 0) throw_divide_by_zero();
        int64_t q = (2 * static_cast<int64_t>(a.raw)) / static_cast<int64_t>(n);
        return Fix(wrap::low32((q + 1) >> 1));
    }
    // Remainder of the truncating division of the raws (sign of the dividend). MinValue % raw −1
    // is 0, the exact remainder, instead of a hardware fault.
    friend constexpr Fix operator%(Fix a, Fix b) {
        if (b.raw == 0) throw_divide_by_zero();
        if (b.raw == -1) return Fix(0);
        return Fix(a.raw % b.raw);
    }
    friend constexpr Fix operator<<(Fix a, int32_t n) { return Fix(wrap::shl(a.raw, n)); }
    friend constexpr Fix operator>>(Fix a, int32_t n) { return Fix(wrap::sar(a.raw, n)); }

    // Integers convert implicitly to Fix (n << 16) wherever a Fix operand is expected.
    friend constexpr Fix operator+(Fix a, int32_t n) { return a + from_int(n); }
    friend constexpr Fix operator+(int32_t n, Fix a) { return from_int(n) + a; }
    friend constexpr Fix operator-(Fix a, int32_t n) { return a - from_int(n); }
    friend constexpr Fix operator-(int32_t n, Fix a) { return from_int(n) - a; }
    friend constexpr Fix operator/(int32_t n, Fix a) { return from_int(n) / a; }
    friend constexpr Fix operator%(Fix a, int32_t n) { return a % from_int(n); }

    constexpr Fix& operator+=(Fix b) { return *this = *this + b; }
    constexpr Fix& operator-=(Fix b) { return *this = *this - b; }
    constexpr Fix& operator*=(Fix b) { return *this = *this * b; }
    constexpr Fix& operator/=(Fix b) { return *this = *this / b; }
    constexpr Fix& operator%=(Fix b) { return *this = *this % b; }
    constexpr Fix& operator+=(int32_t n) { return *this = *this + n; }
    constexpr Fix& operator-=(int32_t n) { return *this = *this - n; }
    constexpr Fix& operator*=(int32_t n) { return *this = *this * n; }
    constexpr Fix& operator/=(int32_t n) { return *this = *this / n; }
    constexpr Fix& operator<<=(int32_t n) { return *this = *this << n; }
    constexpr Fix& operator>>=(int32_t n) { return *this = *this >> n; }
    constexpr Fix& operator++() {
        raw = wrap::add(raw, 65536);
        return *this;
    }
    constexpr Fix& operator--() {
        raw = wrap::sub(raw, 65536);
        return *this;
    }
    constexpr Fix operator++(int) {
        Fix old = *this;
        ++*this;
        return old;
    }
    constexpr Fix operator--(int) {
        Fix old = *this;
        --*this;
        return old;
    }

    // ---- comparison (signed raws) ----
    friend constexpr bool operator==(Fix a, Fix b) { return a.raw == b.raw; }
    friend constexpr auto operator<=>(Fix a, Fix b) { return a.raw <=> b.raw; }
    friend constexpr bool operator==(Fix a, int32_t n) { return a == from_int(n); }
    friend constexpr auto operator<=>(Fix a, int32_t n) { return a <=> from_int(n); }

    bool Equals(const Fix& other) const { return raw == other.raw; }
    int32_t GetHashCode() const { return raw; }

    // ---- rounding and selection ----
    static constexpr Fix Floor(Fix a) { return Fix(a.raw & INTEGER_MASK); }
    static constexpr Fix Ceiling(Fix a) {
        if (a.raw == INT32_MAX) return a;
        return Fix(wrap::add(a.raw, 0xFFFF) & INTEGER_MASK);
    }
    static constexpr Fix Truncate(Fix a) {
        return Fix(a.raw >= 0 ? a.raw & INTEGER_MASK : (a.raw + 0xFFFF) & INTEGER_MASK);
    }
    static constexpr Fix Round(Fix a) { return Fix(wrap::add(a.raw, 0x8000) & INTEGER_MASK); }
    static constexpr Fix Min(Fix a, Fix b) { return a < b ? a : b; }
    static constexpr Fix Max(Fix a, Fix b) { return a > b ? a : b; }
    static constexpr Fix Clamp(Fix v, Fix min, Fix max) { return v < min ? min : (v > max ? max : v); }

    // Adds a; when the exact sum reaches MaxValue or more, the value becomes MaxValue (only the
    // upper side saturates).
    constexpr void add_with_overflow_check(Fix a) {
        int64_t sum = static_cast<int64_t>(raw) + static_cast<int64_t>(a.raw);
        raw = sum < INT32_MAX ? wrap::low32(sum) : INT32_MAX;
    }

    // ---- text ----
    // The exact decimal value, at most 16 fraction digits: "1.5", "-0.5", "-32768", "0.0000152587890625".
    String ToString() const;
    // Writes ToString into out (no allocation when out has capacity).
    void append_to(std::string& out) const;
    // Text to Fix: blank gives Zero; trimmed, cut at the first space; "a.b" exactly. Throws
    // ArgumentException, FormatException or OverflowException on bad text.
    static Fix parse(const String& text);
    static Fix parse(std::string_view text);
    static Fix parse(const char* text) { return parse(String(text)); }
    String yaml_serialize() const { return ToString(); }
    void yaml_deserialize(const String& text) { *this = parse(text); }

    // ---- elementary functions (fix_math.cpp) ----
    static Fix Sqrt(Fix a);
    static uint32_t SqrtULong(uint64_t x);
    static Fix CosRaw(int32_t rawAngle);
    static Fix CosRawLookup(int32_t quarterDegreeIndex);
    static Fix cos_degrees(Fix a);
    static Fix sin_degrees(Fix a);
    static Fix tan_degrees(Fix a);
    static Fix Atan2(Fix y, Fix x);
    static Fix Atan(Fix t);
    static Fix Asin(Fix s);
    static Fix Acos(Fix c);
    static Fix Log2(Fix a);
    static Fix Log(Fix a);
    static Fix Log10(Fix a);
    static Fix Log(Fix a, Fix base);

private:
    [[noreturn]] static void throw_divide_by_zero();
    static constexpr int32_t quotient_raw(int32_t numerator, int32_t denominator) {
        if (denominator == 0) throw_divide_by_zero();
        int64_t q = (static_cast<int64_t>(numerator) * 131072) / static_cast<int64_t>(denominator);
        return wrap::low32((q + 1) >> 1);
    }
};

inline constexpr Fix Fix::Zero = Fix(0);
inline constexpr Fix Fix::One = Fix(65536);
inline constexpr Fix Fix::MinValue = Fix(static_cast<int32_t>(INT32_MIN));
inline constexpr Fix Fix::MaxValue = Fix(INT32_MAX);
inline constexpr Fix Fix::Epsilon = Fix(1);
inline constexpr Fix Fix::cos45 = Fix(46341);
inline constexpr Fix Fix::sin45 = Fix(46341);

// A 32.32 number in 64 bits, for constants and tables written at full precision.
struct FixConst {
    int64_t _raw = 0;

    constexpr FixConst() = default;
    constexpr explicit FixConst(int64_t r) : _raw(r) {}
    // Rounds d to 32 fraction bits; OverflowException outside [-2^31, 2^31).
    static FixConst from_double(double d);
    static constexpr FixConst from_int(int32_t n) { return FixConst(static_cast<int64_t>(n) * 4294967296LL); }

    constexpr explicit operator double() const {
        return static_cast<double>(_raw >> 32) +
               static_cast<double>(_raw & 0xFFFFFFFFLL) * (1.0 / 4294967296.0);
    }
    constexpr explicit operator int32_t() const {
        return static_cast<int32_t>(_raw > 0 ? _raw >> 32 : (_raw + 0xFFFFFFFFLL) >> 32);
    }
    // Rounds to the nearest 2^-16, ties upward.
    constexpr Fix to_fix() const { return Fix(wrap::low32(wrap::add(_raw, int64_t{0x8000}) >> 16)); }
    constexpr operator Fix() const { return to_fix(); }

    constexpr int64_t Raw() const { return _raw; }
    constexpr FixConst operator+() const { return *this; }
    constexpr FixConst operator-() const { return FixConst(wrap::neg(_raw)); }
    friend constexpr bool operator==(FixConst a, FixConst b) { return a._raw == b._raw; }
    friend constexpr auto operator<=>(FixConst a, FixConst b) { return a._raw <=> b._raw; }
    bool Equals(const FixConst& other) const { return _raw == other._raw; }
    int32_t GetHashCode() const { return static_cast<int32_t>(_raw >> 32) ^ wrap::low32(_raw); }
    String ToString() const;
};

inline constexpr FixConst _piConst{0x3243F6A89LL};
inline constexpr FixConst _eConst{0x2B7E15163LL};
inline constexpr FixConst _log2_EConst{0x171547653LL};
inline constexpr FixConst _log2_10Const{0x35269E12FLL};
inline constexpr FixConst _ln2Const{0xB17217F8LL};
inline constexpr FixConst _log10_2Const{0x4D104D42LL};

inline constexpr Fix Fix::pi = _piConst.to_fix();
inline constexpr Fix Fix::e = _eConst.to_fix();
inline constexpr Fix Fix::_log2_E = _log2_EConst.to_fix();
inline constexpr Fix Fix::_log2_10 = _log2_10Const.to_fix();
inline constexpr Fix Fix::_ln2 = _ln2Const.to_fix();
inline constexpr Fix Fix::_log10_2 = _log10_2Const.to_fix();

namespace math {
// n clamped to [Fix::minIntValue, Fix::maxIntValue] = [-32766, 32765], then as a Fix.
constexpr Fix to_fix_overflow(int32_t n) {
    if (n < Fix::minIntValue)
        n = Fix::minIntValue;
    else if (n > Fix::maxIntValue)
        n = Fix::maxIntValue;
    return Fix::from_int(n);
}
}  // namespace math

}  // namespace StoneFinchGames::CommonLib

template <>
struct std::hash<StoneFinchGames::CommonLib::Fix> {
    size_t operator()(const StoneFinchGames::CommonLib::Fix& f) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(f.raw));
    }
};
template <>
struct std::hash<StoneFinchGames::CommonLib::FixConst> {
    size_t operator()(const StoneFinchGames::CommonLib::FixConst& f) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(f.GetHashCode()));
    }
};
