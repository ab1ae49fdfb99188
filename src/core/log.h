#pragma once
// Logging, asserts and data errors of the `utils` module: one routine takes a category word, a message
// and an importance level; every line is kept in memory for game dumps.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/str.h"

namespace StoneFinchGames::CommonLib {

enum class LogImportanceEnum : int32_t { info = 0, debug = 1, warning = 2, error = 3, fatal = 4, count = 5 };

namespace utils {

void log_write_line(const String& category, const String& message, LogImportanceEnum importance);
inline void log_write_line(const String& category, const String& message) {
    log_write_line(category, message, LogImportanceEnum::info);
}

using LogListener = std::function<void(const String& category, const String& line, LogImportanceEnum importance)>;
void log_add_listener(LogListener listener);

// The kept lines ("[" + category + "] " + message), oldest first.
std::vector<String> get_log_lines();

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

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
