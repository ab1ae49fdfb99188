#pragma once
// Localisation lookup and display formatting of `utils`. Every text shown to the player is a key in upper
// snake case; the texts live in one `LocalizationData` table per language. Lookups use the language of the
// current settings, fall back to English, and mark missing texts visibly: "*KEY" for a key missing from the
// table, "~KEY" when there is no table at all. Keys made only of digits pass through untranslated.
//
// Numbers and dates are formatted for display in the culture of the player's language (ICU locale data);
// everything else in the program formats with the invariant culture.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/dictionary.h"
#include "core/str.h"
#include "engine/composite_format.h"

namespace StoneFinchGames::CommonLib {

class LocalizationData {
public:
    // language code -> (key -> text); exact, case-sensitive keys.
    Dictionary<String, Dictionary<String, String>> textByIdByLanguage =
        Dictionary<String, Dictionary<String, String>>::New();

    // The table of the settings' language, else the "en" table; false when there is neither.
    bool try_get_current_dico(Dictionary<String, String>& table) const;
    // An absent key: true with an absent text. No current table: false. Otherwise whether the key is in it.
    bool try_get_string(const String& key, String& text) const;
    // The text of a key, with the markers above.
    String get_string(const String& key) const;

    // Adds or replaces one text (for building tables in code).
    void set_text(const String& language, const String& key, const String& text);
};

namespace utils {

String localize(const String& key);
bool try_localize(const String& key, String& text);
// The localised text used as a composite pattern with the arguments; an absent key gives empty text; a
// pattern that does not fit the arguments gives the unformatted text.
String localize(const String& key, const std::vector<FormatArg>& args);
inline String localize(const String& key, std::initializer_list<FormatArg> args) {
    return localize(key, std::vector<FormatArg>(args));
}
// Tries base_variant_sub, base_variant and base (or only the exact form), takes the first that is in the
// current table, else base; usedKey receives the chosen key.
bool try_localize_alt(const String& baseKey, const String& variant, const String& subVariant, String& usedKey,
                      String& text, bool exact);

// A duration in 60 Hz frames: "TIME_H_M_S" (h, m, s) from one hour, else "TIME_H_M_S" (m, s, ms) with the
// fraction flag, else "TIME_M_S" (m, s).
String localize_time(int32_t frames, bool fraction);
String localize_time(uint32_t frames, bool fraction);
// Digit groups in the player's culture beyond three digits; plain digits otherwise.
String localize_number(int32_t n);
// A fractional value formatted with the pattern in the player's culture; a whole value in its shortest
// invariant form, ignoring the pattern.
String localize_number(float x, const String& pattern);
// The culture's short date.
String localize_date(const DateTimeParts& date);

// Selects the display culture for a language code (numbers: the number-formatting variant of the code).
void update_os_culture(const String& language, bool numbers);
// The culture name last applied ("" at start).
String get_culture_string();
// Back to the invariant culture. For tests.
void reset_culture_for_tests();

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
