#include "engine/localization.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include "core/exceptions.h"
#include "engine/neighbour_services.h"
#include "engine/number_text.h"

namespace StoneFinchGames::CommonLib {

namespace {

// The display culture: the invariant culture, or an ICU locale.
struct Culture {
    bool invariant = true;
    icu::Locale locale = icu::Locale::getRoot();
};

std::mutex g_cultureMutex;
String g_cultureString("");
Culture g_culture;

bool all_digits(const String& key) {
    for (char c : key.view())
        if (c < '0' || c > '9') return false;
    return true;
}

Ptr<LocalizationData> current_localization() {
    auto& provider = neighbour_services().currentLocalization;
    Ptr<LocalizationData> data = provider ? provider() : nullptr;
    if (!data) throw InvalidOperationException("AssetRef should have a value. Path: ");
    return data;
}

std::string to_utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// The locale of a culture name, when the locale data knows its language (and script, when one is named).
bool find_culture(const String& name, icu::Locale& locale) {
    if (String::IsNullOrEmpty(name)) return false;
    UErrorCode status = U_ZERO_ERROR;
    char id[ULOC_FULLNAME_CAPACITY] = {};
    int32_t parsed = 0;
    uloc_forLanguageTag(name.c_str(), id, ULOC_FULLNAME_CAPACITY, &parsed, &status);
    if (U_FAILURE(status) || parsed != static_cast<int32_t>(name.byte_size())) return false;
    icu::Locale candidate(id);
    if (candidate.isBogus() || std::string(candidate.getLanguage()).empty()) return false;
    const std::string language = candidate.getLanguage();
    const std::string script = candidate.getScript();
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        if (language != available[i].getLanguage()) continue;
        if (!script.empty() && script != available[i].getScript()) continue;
        locale = candidate;
        return true;
    }
    return false;
}

Culture current_culture() {
    std::lock_guard lock(g_cultureMutex);
    return g_culture;
}

// Invariant text rewritten with the culture's decimal and group separators and minus sign.
String localize_separators(const String& invariantText, const Culture& culture) {
    if (culture.invariant) return invariantText;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(culture.locale, status);
    if (U_FAILURE(status)) return invariantText;
    const std::string decimal =
        to_utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    const std::string group = to_utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    const std::string minus = to_utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    std::string out;
    const std::string_view in = invariantText.view();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '.')
            out += decimal;
        else if (in[i] == ',')
            out += group;
        else if (in[i] == '-' && i == 0)
            out += minus;
        else
            out += in[i];
    }
    return String(std::move(out));
}

// Stand-ins for ".", "," and "-" inside the quoted or escaped text of a number pattern (private-use
// characters, which no pattern or number holds), so that the separators of the culture replace only the
// number's own.
constexpr std::pair<char, const char*> literalStandIns[] = {{'.', "\xEE\x80\x80"}, {',', "\xEE\x80\x81"},
                                                            {'-', "\xEE\x80\x82"}};

std::string protect_literals(std::string_view pattern) {
    std::string out;
    auto put = [&](char c) {
        for (const auto& [plain, standIn] : literalStandIns)
            if (c == plain) {
                out += standIn;
                return;
            }
        out += c;
    };
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
            put(c);
        } else if (c == '\'' || c == '"') {
            quote = c;
            out += c;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            out += c;
            put(pattern[++i]);
        } else {
            out += c;
        }
    }
    return out;
}

String restore_literals(const String& text) {
    std::string s = text.str();
    for (const auto& [plain, standIn] : literalStandIns)
        for (size_t at = s.find(standIn); at != std::string::npos; at = s.find(standIn, at + 1))
            s.replace(at, std::strlen(standIn), 1, plain);
    return String(std::move(s));
}

// The short date pattern of a locale, with a two-digit year widened to four digits.
icu::UnicodeString short_date_pattern(const icu::Locale& locale) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    icu::UnicodeString pattern;
    if (!simple) return icu::UnicodeString(u"MM/dd/yyyy");
    simple->toPattern(pattern);
    std::u16string p(pattern.getBuffer(), static_cast<size_t>(pattern.length()));
    std::u16string widened;
    for (size_t i = 0; i < p.size();) {
        if (p[i] == u'\'') {  // quoted literal
            size_t j = p.find(u'\'', i + 1);
            j = j == std::u16string::npos ? p.size() : j + 1;
            widened += p.substr(i, j - i);
            i = j;
            continue;
        }
        size_t j = i;
        while (j < p.size() && p[j] == p[i]) ++j;
        if (p[i] == u'y' && j - i <= 2)
            widened += u"yyyy";
        else
            widened += p.substr(i, j - i);
        i = j;
    }
    return icu::UnicodeString(widened.data(), static_cast<int32_t>(widened.size()));
}

}  // namespace

bool LocalizationData::try_get_current_dico(Dictionary<String, String>& table) const {
    const String language = main::get_current_language();
    if (!language.IsNull() && textByIdByLanguage.TryGetValue(language, table)) return true;
    if (textByIdByLanguage.TryGetValue("en", table)) return true;
    table = nullptr;
    return false;
}

bool LocalizationData::try_get_string(const String& key, String& text) const {
    text = String();
    if (key.IsNull()) return true;
    Dictionary<String, String> table;
    if (!try_get_current_dico(table)) return false;
    return table.TryGetValue(key, text);
}

String LocalizationData::get_string(const String& key) const {
    if (key.IsNull()) return String();
    if (all_digits(key)) return key;
    Dictionary<String, String> table;
    if (!try_get_current_dico(table)) return "~" + key;
    String text;
    if (table.TryGetValue(key, text)) return text;
    return main::unlocalized_text_marker_disabled() ? key : "*" + key;
}

void LocalizationData::set_text(const String& language, const String& key, const String& text) {
    Dictionary<String, String> table;
    if (!textByIdByLanguage.TryGetValue(language, table)) {
        table = Dictionary<String, String>::New();
        textByIdByLanguage.Add(language, table);
    }
    table.set(key, text);
}

namespace utils {

String localize(const String& key) {
    return current_localization()->get_string(key);
}

bool try_localize(const String& key, String& text) {
    return current_localization()->try_get_string(key, text);
}

String localize(const String& key, const std::vector<FormatArg>& args) {
    if (key.IsNull()) return String("");
    const String pattern = localize(key);
    try {
        return format(pattern, args);
    } catch (const FormatException&) {
        return pattern;
    }
}

bool try_localize_alt(const String& baseKey, const String& variant, const String& subVariant, String& usedKey,
                      String& text, bool exact) {
    usedKey = String();
    text = String();
    Ptr<LocalizationData> data = current_localization();
    Dictionary<String, String> table;
    if (!data->try_get_current_dico(table)) {
        text = "~" + baseKey;
        return false;
    }
    std::vector<String> candidates;
    if (exact) {
        if (!subVariant.IsNull())
            candidates.push_back(baseKey + "_" + variant + "_" + subVariant);
        else
            candidates.push_back(baseKey + "_" + variant);
    } else {
        candidates.push_back(baseKey + "_" + variant + "_" + subVariant);
        candidates.push_back(baseKey + "_" + variant);
        candidates.push_back(baseKey + "");
    }
    usedKey = baseKey;
    for (const String& candidate : candidates) {
        if (table.ContainsKey(candidate)) {
            usedKey = candidate;
            break;
        }
    }
    return try_localize(usedKey, text);
}

String localize_time(int32_t frames, bool fraction) {
    const int32_t h = frames / 216000;
    const int32_t m = frames / 3600 % 60;
    const int32_t s = frames / 60 % 60;
    const int32_t ms = frames % 60 * 1000 / 60;
    if (h > 0) return localize("TIME_H_M_S", {h, m, s});
    if (fraction) return localize("TIME_H_M_S", {m, s, ms});
    return localize("TIME_M_S", {m, s});
}

String localize_time(uint32_t frames, bool fraction) {
    const auto h = static_cast<int32_t>(frames / 216000u);
    const auto m = static_cast<int32_t>(frames / 3600u % 60u);
    const auto s = static_cast<int32_t>(frames / 60u % 60u);
    const auto ms = static_cast<int32_t>(frames % 60u * 1000u / 60u);
    if (h != 0) return localize("TIME_H_M_S", {h, m, s});
    if (fraction) return localize("TIME_H_M_S", {m, s, ms});
    return localize("TIME_M_S", {m, s});
}

void update_os_culture(const String& language, bool numbers) {
    const String name = platform::get_iso_code(language, numbers);
    std::lock_guard lock(g_cultureMutex);
    if (name == g_cultureString) return;
    Culture culture;
    icu::Locale locale;
    if (find_culture(name, locale)) {
        culture.invariant = false;
        culture.locale = locale;
    }
    g_culture = culture;
    g_cultureString = name;
}

String get_culture_string() {
    std::lock_guard lock(g_cultureMutex);
    return g_cultureString;
}

void reset_culture_for_tests() {
    std::lock_guard lock(g_cultureMutex);
    g_culture = Culture();
    g_cultureString = String("");
}

String localize_number(int32_t n) {
    if (n <= 999 && n >= -999) return to_string(n);
    update_os_culture(main::get_current_language(), true);
    const Culture culture = current_culture();
    if (culture.invariant) return format_value(n, "N0");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(culture.locale, status));
    if (U_FAILURE(status) || !format) return localize_separators(format_value(n, "N0"), culture);
    format->setGroupingUsed(true);
    format->setMaximumFractionDigits(0);
    icu::UnicodeString text;
    format->format(n, text);
    return String(to_utf8(text));
}

String localize_number(float x, const String& pattern) {
    const bool fractional = std::isnan(x) || std::fmod(x, 1.0f) != 0.0f;
    if (!fractional) return to_string(x);
    update_os_culture(main::get_current_language(), true);
    const Culture culture = current_culture();
    // The pattern's quoted text is not part of the number: its points, commas and minus signs stay as they
    // are while the number's separators follow the culture.
    String invariantText;
    try {
        invariantText = format_value(x, protect_literals(pattern.view()));
    } catch (const FormatException&) {
        invariantText = to_string(x);
    }
    return restore_literals(localize_separators(invariantText, culture));
}

String localize_date(const DateTimeParts& date) {
    update_os_culture(main::get_current_language(), false);
    const Culture culture = current_culture();
    if (culture.invariant) return format_value(FormatArg::date_time(date), "MM/dd/yyyy");
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(short_date_pattern(culture.locale), culture.locale, status);
    if (U_FAILURE(status)) return format_value(FormatArg::date_time(date), "MM/dd/yyyy");
    auto* calendar = new icu::GregorianCalendar(icu::TimeZone::getGMT()->clone(), culture.locale, status);
    calendar->clear();
    calendar->set(date.year, date.month - 1, date.day, date.hour, date.minute, date.second);
    const UDate when = calendar->getTime(status);
    format.adoptCalendar(calendar);
    if (U_FAILURE(status)) return format_value(FormatArg::date_time(date), "MM/dd/yyyy");
    icu::UnicodeString text;
    format.format(when, text);
    return String(to_utf8(text));
}

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
