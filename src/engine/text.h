#pragma once
// Text helpers of the `utils` module: text tests, cutters keyed on one separator, ASCII-only case
// changes, path-name cutters, and the packed-string forms in which small tuples of numbers or two texts
// are written as one text. Characters are counted in UTF-16 code units, as the system counts them.
// Number texts are invariant (engine/number_text.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/array.h"
#include "core/color.h"
#include "core/dictionary.h"
#include "core/exceptions.h"
#include "core/fix.h"
#include "core/str.h"
#include "engine/number_text.h"

namespace StoneFinchGames::CommonLib::utils {

// ---- per-thread scratch builder -----------------------------------------------------------------------

// Absent: a new builder with that capacity; present: capacity raised if smaller. Its length becomes 0.
void initialize_thread_static_string_builder(std::unique_ptr<std::string>& builder, int32_t capacity);
// As with the text's length, then the text appended (an absent text: as with capacity 0).
void initialize_thread_static_string_builder(std::unique_ptr<std::string>& builder, const String& text);

// ---- formatting ----------------------------------------------------------------------------------------

// The exact decimal text of the value.
String to_string(Fix value);
// The text cut n characters after its "." (the "." kept for n = 0); a text without "." whole. n beyond
// the digits present raises ArgumentOutOfRangeException.
String to_string(Fix value, int32_t n);

// "[" + "(x,y,z)" per vector + "]", no separator between vectors; the same with "(x,y,z,w)".
template <class V>
concept FloatVector3 = requires(const V& v) {
    v.x;
    v.y;
    v.z;
}
&&!requires(const V& v) {
    v.w;
};
template <class V>
concept FloatVector4 = requires(const V& v) {
    v.x;
    v.y;
    v.z;
    v.w;
};
template <class V>
requires FloatVector3<V> || FloatVector4<V> String to_string(const Array<V>& array) {
    std::string out = "[";
    for (int32_t i = 0; i < array.Length(); ++i) {
        const V& v = array[i];
        out += "(" + to_string(v.x).str() + "," + to_string(v.y).str() + "," + to_string(v.z).str();
        if constexpr (FloatVector4<V>) out += "," + to_string(v.w).str();
        out += ")";
    }
    return String(out + "]");
}

// "[" + per colour the value a·2^24 + r·2^16 + g·2^8 + b in lowercase hexadecimal followed by "," + "]".
String to_string(const Array<Color_s>& array);

// "[" + each element's text followed by "," + "]". Elements must be present.
template <class T>
requires(!FloatVector3<T> && !FloatVector4<T> && !std::is_same_v<T, Color_s>) String
    to_string(const Array<T>& array) {
    std::string out = "[";
    for (int32_t i = 0; i < array.Length(); ++i) {
        const T& e = array[i];
        if constexpr (std::is_same_v<T, String>) {
            if (e.IsNull()) throw_null_reference();
            out += e.str();
        } else if constexpr (std::is_same_v<T, bool>) {
            out += e ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            out += to_string(e).str();
        } else {
            out += e.ToString().str();
        }
        out += ',';
    }
    out += ']';
    return String(out);
}

// key, value, key, value ... in the map's enumeration order.
Array<String> to_string_array(const Dictionary<String, String>& map);

// ---- text tests ----------------------------------------------------------------------------------------

// Absent, empty or only white space.
bool is_empty(const String& text);
bool has_value(const String& text);
// With ignore_case two characters are equal when they are equal after clearing bit 5 (value 32).
bool starts_with(const String& text, const String& prefix, bool ignore_case = false);
bool ends_with(const String& text, const String& suffix, bool ignore_case = false);
bool contains(const String& text, char16_t c);
// An empty part is always found; false when either is absent.
bool contains(const String& text, const String& part, bool ignore_case);
// Some character has bit 5 (value 32) set in its low byte. The text must be present.
bool contains_lowercase(const String& text);
int32_t count_char(const String& text, char16_t c);
// How many characters at the ends of the two texts are equal, counted backwards to the first difference.
int32_t matching_from_end(const String& a, const String& b);

// ---- cutting and changing ------------------------------------------------------------------------------

// index −1: the part after the last separator; 0: the part before the first; otherwise the part at
// (index + count) mod count of all parts (empty ones kept); a single part is returned unchanged. An index
// below −count raises IndexOutOfRangeException.
String split_and_get(const String& text, const String& separator, int32_t index);
String split_and_get_last(const String& text, const String& separator);
String split_and_get_first(const String& text, const String& separator);
String split_and_get_first(const String& text, char16_t separator);
// The text without its last part, keeping the separator before it ("a/b/c" → "a/b/"); one part → "".
String split_and_remove_last(const String& text, const String& separator);
// All parts (empty ones kept), each trimmed of white space.
std::vector<String> split_and_trim(const String& text, const String& separator);
// ASCII letters only; an absent text gives empty text.
String to_upper(const String& text);
String to_lower(const String& text);
String to_title_case(const String& text);
String to_sentence_case(const String& text);
String remove_extension(const String& path);
String get_relative_path(const String& from_path, const String& to_path);
String remove_from_end(const String& text, int32_t n);
String shorten_from_beginning(const String& text, int32_t n);
String get_first_line(const String& text);
String get_from_line(const String& text, int32_t n);
String set_char(const String& text, int32_t index, char16_t c);
// "dir/name.a.b" → "name"; absent gives absent.
String get_short_filename(const String& path);
std::vector<uint8_t> to_utf8(const String& text);
// Every element followed by the separator, the last included.
String concat(const List<String>& list, const String& separator);

// ---- packed strings ------------------------------------------------------------------------------------

String pack_to_string(float a, float b);
String pack_to_string(float a, float b, float c);
String pack_to_string(float a, float b, float c, float d);
String pack_to_string(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
String pack_to_string(int32_t a, int32_t b);
String pack_to_string(int32_t a, int32_t b, int32_t c);
String pack_to_string(int32_t a, int32_t b, int32_t c, int32_t d);
// a + "," + b, or a alone when b is absent.
String pack_to_string(const String& a, const String& b);

// Split at every "," and space, empty parts dropped. Fewer parts than values: IndexOutOfRangeException;
// a part that does not parse: FormatException (OverflowException when out of range). For two floats a
// single part gives both values.
void unpack_from_string(const String& text, float& a, float& b);
void unpack_from_string(const String& text, float& a, float& b, float& c);
void unpack_from_string(const String& text, float& a, float& b, float& c, float& d);
// A part above 255 raises OverflowException.
void unpack_from_string(const String& text, uint8_t& a, uint8_t& b, uint8_t& c, uint8_t& d);
void unpack_from_string(const String& text, int32_t& a, int32_t& b);
void unpack_from_string(const String& text, int32_t& a, int32_t& b, int32_t& c);
// Four int32 split with empty parts kept: two separators in a row raise FormatException.
void unpack_from_string(const String& text, int32_t& a, int32_t& b, int32_t& c, int32_t& d);
// Split at every "," with empty parts kept; b is absent when there is one part; further parts are ignored.
void unpack_from_string(const String& text, String& a, String& b);

}  // namespace StoneFinchGames::CommonLib::utils
