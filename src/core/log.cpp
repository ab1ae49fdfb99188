#include "core/log.h"

#include <cstdio>
#include <mutex>

#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib::utils {

namespace {
std::mutex g_log_mutex;
std::vector<String> g_lines;
std::vector<LogListener> g_listeners;
}  // namespace

void log_write_line(const String& category, const String& message, LogImportanceEnum importance) {
    String line = "[" + category + "] " + message;
    std::vector<LogListener> listeners;
    {
        std::lock_guard<std::mutex> lock(g_log_mutex);
        g_lines.push_back(line);
        listeners = g_listeners;
    }
    if (!listeners.empty()) {
        for (auto& l : listeners) l(category, message, importance);
        return;
    }
    const char* colour = importance == LogImportanceEnum::warning ? "\x1b[93m"
                         : importance == LogImportanceEnum::error ? "\x1b[91m"
                         : importance == LogImportanceEnum::fatal ? "\x1b[95m"
                                                                  : "";
    std::fprintf(stdout, "%s%s\x1b[0m\n", colour, line.c_str());
}

void log_add_listener(LogListener listener) {
    std::lock_guard<std::mutex> lock(g_log_mutex);
    g_listeners.push_back(std::move(listener));
}

std::vector<String> get_log_lines() {
    std::lock_guard<std::mutex> lock(g_log_mutex);
    return g_lines;
}

void data_error(const String& context, const String& message) {
    log_write_line("DataError", "[" + context + "] " + message, LogImportanceEnum::error);
}

void release_assert(bool condition, const String& message) {
    if (!condition) throw InvalidOperationException("Assert failed: " + message);
}
void editor_assert(bool condition, const String& message) { release_assert(condition, message); }
void assert_(bool condition, const String& message) { release_assert(condition, message); }

}  // namespace StoneFinchGames::CommonLib::utils
