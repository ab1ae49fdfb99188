#pragma once
// Logging, asserts and data errors of the `utils` module: one routine takes a category word, a message
// and an importance level. Recent lines are kept in memory for game dumps. Without a listener each line
// goes to the console, coloured by importance; with listeners, only the listeners get it, stamped with the
// time since start when at least a second has passed since the last stamp.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/str.h"

namespace StoneFinchGames::CommonLib {

enum class LogImportanceEnum : int32_t { info = 0, debug = 1, warning = 2, error = 3, fatal = 4, count = 5 };

namespace utils {

void log_write_line(const String& category, const String& message, LogImportanceEnum importance);
inline void log_write_line(const String& category, const String& message) {
    log_write_line(category, message, LogImportanceEnum::info);
}

using LogListener =
    std::function<void(const String& category, const String& line, LogImportanceEnum importance)>;
// Appends a listener to the chain (called in registration order); from then on lines reach the listeners
// instead of the console.
void log_add_listener(LogListener listener);

// How many lines the in-memory list keeps: the most recent ones, so a long run cannot grow without limit.
constexpr size_t MaxKeptLogLines = 20000;

// The kept lines ("[" + category + "] " + message), oldest first.
std::vector<String> get_log_lines();

// Whether console lines carry colour escapes. By default only when standard output is a terminal.
void log_set_console_colours(bool enabled);

// Back to the start state: no listeners, no kept lines, no stamp given yet, no line markers.
// For tests and tools that run several scenarios in one process.
void log_reset();

// A fault in the game data: logged at error level under "DataError"; play goes on.
void data_error(const String& context, const String& message);

// Raise InvalidOperationException("Assert failed: " + message) when the condition is false.
void release_assert(bool condition, const String& message = String());
void editor_assert(bool condition, const String& message = String());
void assert_(bool condition, const String& message = String());
template <class P>
void assert_null(const P& object, const String& message = String()) {
    // Passes for a present object, raises for an absent one.
    release_assert(static_cast<bool>(object), message);
}

// Takes the program-start tick count that log stamps count from; start-up calls it right after the
// command line is parsed.
void initialize();

// "{0:mm}m {0:ss}s" of the time between program start and the tick count: minute within the hour and
// second within the minute ("07m 03s"); wraps every hour. Raises ArgumentOutOfRangeException for a tick
// count before program start or beyond the largest date.
String get_short_debug_time_from_ticks(int64_t ticks);

// Progress markers: the last line number recorded per file name, listed by the crash report.
void rec_line_number(const String& file_name, int32_t line);
// The markers in first-recorded order.
std::vector<std::pair<String, int32_t>> get_line_number_by_file();

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
