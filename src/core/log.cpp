#include "core/log.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>

#include "core/clock.h"
#include "core/exceptions.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib::utils {

namespace {

using ListenerChain = std::vector<LogListener>;

// The line list is also the lock that orders log calls: stamp decision, stamp time and append happen
// together under it.
std::mutex g_log_mutex;
std::deque<String> g_lines;
int64_t g_last_log_displayed_time = 0;

// Replaced on every registration, never changed in place: a caller that loaded the old chain keeps it.
std::mutex g_chain_mutex;
std::shared_ptr<const ListenerChain> g_chain;

std::mutex g_markers_mutex;
std::vector<std::pair<String, int32_t>> g_line_number_by_file;

std::atomic<int> g_console_colours{-1};  // -1: decide from the terminal on first use

bool console_colours_enabled() {
    int v = g_console_colours.load();
    if (v < 0) {
        v = isatty(STDOUT_FILENO) ? 1 : 0;
        g_console_colours.store(v);
    }
    return v != 0;
}

const char* colour_of(LogImportanceEnum importance) {
    switch (importance) {
        case LogImportanceEnum::warning:
            return "\x1b[93m";  // yellow
        case LogImportanceEnum::error:
            return "\x1b[91m";  // red
        case LogImportanceEnum::fatal:
            return "\x1b[95m";  // magenta
        default:
            return "";
    }
}

constexpr int64_t MaxDateTicks = 3155378975999999999LL;

}  // namespace

void log_write_line(const String& category, const String& message, LogImportanceEnum importance) {
    std::shared_ptr<const ListenerChain> chain;
    {
        std::lock_guard<std::mutex> lock(g_chain_mutex);
        chain = g_chain;
    }
    String stamped;
    String line = "[" + category + "] " + message;
    {
        std::lock_guard<std::mutex> lock(g_log_mutex);
        int64_t now = get_ticks();
        if (wrap::sub(now, g_last_log_displayed_time) < TicksPerSecond()) {
            stamped = message.IsNull() ? String("") : message;
        } else {
            g_last_log_displayed_time = now;
            String time;
            try {
                time = get_short_debug_time_from_ticks(now);
            } catch (const Exception&) {
                time = "??m ??s";  // a tick count before `initialize` was called
            }
            stamped = "[" + time + "] " + message;
        }
        g_lines.push_back(line);
        while (g_lines.size() > MaxKeptLogLines) g_lines.pop_front();
    }
    if (chain && !chain->empty()) {
        for (const auto& listener : *chain) listener(category, stamped, importance);
        return;
    }
    std::string out;
    if (console_colours_enabled()) {
        out = colour_of(importance);
        out += line.str();
        out += "\x1b[0m\n";
    } else {
        out = line.str();
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

void log_add_listener(LogListener listener) {
    std::lock_guard<std::mutex> lock(g_chain_mutex);
    auto next = std::make_shared<ListenerChain>(g_chain ? *g_chain : ListenerChain());
    next->push_back(std::move(listener));
    g_chain = std::move(next);
}

std::vector<String> get_log_lines() {
    std::lock_guard<std::mutex> lock(g_log_mutex);
    return std::vector<String>(g_lines.begin(), g_lines.end());
}

void log_set_console_colours(bool enabled) {
    g_console_colours.store(enabled ? 1 : 0);
}

void log_reset() {
    {
        std::lock_guard<std::mutex> lock(g_chain_mutex);
        g_chain.reset();
    }
    {
        std::lock_guard<std::mutex> lock(g_log_mutex);
        g_lines.clear();
        g_last_log_displayed_time = 0;
    }
    std::lock_guard<std::mutex> lock(g_markers_mutex);
    g_line_number_by_file.clear();
}

void data_error(const String& context, const String& message) {
    log_write_line("DataError", "[" + context + "] " + message, LogImportanceEnum::error);
}

void release_assert(bool condition, const String& message) {
    if (!condition) throw InvalidOperationException("Assert failed: " + message);
}
void editor_assert(bool condition, const String& message) {
    release_assert(condition, message);
}
void assert_(bool condition, const String& message) {
    release_assert(condition, message);
}

void initialize() {
    set_ticks_at_program_start(get_ticks());
}

String get_short_debug_time_from_ticks(int64_t ticks) {
    int64_t start = TicksAtProgramStart();
    // Overflow-free e = ticks - start check.
    if ((start > 0 && ticks < INT64_MIN + start) || (start < 0 && ticks > INT64_MAX + start))
        throw ArgumentOutOfRangeException(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks. (Parameter 'ticks')");
    int64_t e = ticks - start;
    if (e < 0 || e > MaxDateTicks)
        throw ArgumentOutOfRangeException(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks. (Parameter 'ticks')");
    int64_t seconds = e / TicksPerSecond();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02dm %02ds", static_cast<int>((seconds / 60) % 60),
                  static_cast<int>(seconds % 60));
    return String(buf);
}

void rec_line_number(const String& file_name, int32_t line) {
    std::lock_guard<std::mutex> lock(g_markers_mutex);
    for (auto& entry : g_line_number_by_file) {
        if (entry.first == file_name) {
            entry.second = line;
            return;
        }
    }
    g_line_number_by_file.emplace_back(file_name, line);
}

std::vector<std::pair<String, int32_t>> get_line_number_by_file() {
    std::lock_guard<std::mutex> lock(g_markers_mutex);
    return g_line_number_by_file;
}

}  // namespace StoneFinchGames::CommonLib::utils
