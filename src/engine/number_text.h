#pragma once
// Invariant number texts of the `utils` module: decimal integers, the shortest round-trip text of floats
// and doubles written the way the system writes them ("0.1", "0.33333334", "1E+20", "NaN", "Infinity"),
// and the matching parsers. Nothing here depends on the C locale.
#include <cstdint>
#include <string>

#include "core/str.h"

namespace StoneFinchGames::CommonLib::utils {

String to_string(int32_t value);
String to_string(int64_t value);
String to_string(uint32_t value);
String to_string(uint8_t value);
// The shortest text that reads back to the same value; the exponent form ("1E+20", "1E-05") when the
// decimal exponent is beyond the digits shown (7 for float, 15 for double) or below −4.
String to_string(float value);
String to_string(double value);

// Shortest round-trip digits of a value: the digit string (no leading zeros, at least one digit) and the
// position of the decimal point relative to its start (value = 0.digits × 10^point).
struct DecimalDigits {
    std::string digits;
    int point = 0;
    bool negative = false;
};
DecimalDigits shortest_digits(double value);
DecimalDigits shortest_digits(float value);

// Invariant parsing: on failure the out value is 0 and the result false; an absent text fails.
// Integers: optional white space, an optional sign, decimal digits, optional white space; out of range fails.
bool try_parse(const String& text, int32_t& value);
bool try_parse(const String& text, uint32_t& value);
bool try_parse(const String& text, int64_t& value);
bool try_parse(const String& text, uint64_t& value);
bool try_parse(const String& text, int16_t& value);
bool try_parse(const String& text, int8_t& value);
bool try_parse(const String& text, uint16_t& value);
bool try_parse(const String& text, uint8_t& value);
// The text must be exactly one UTF-16 code unit.
bool try_parse(const String& text, char16_t& value);
// Optional white space and sign, digits with "." decimals, an exponent, "," digit-group separators in the
// integer part; also "Infinity", "-Infinity", "NaN" (any case). Values beyond the range read as infinity.
bool try_parse(const String& text, float& value);
bool try_parse(const String& text, double& value);

// Parsing that raises: FormatException for a text that is not a number, OverflowException for a number
// outside the type's range.
int32_t parse_int32(const String& text);
uint32_t parse_uint32(const String& text);
float parse_float(const String& text);

}  // namespace StoneFinchGames::CommonLib::utils
