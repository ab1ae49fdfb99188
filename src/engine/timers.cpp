#include "engine/timers.h"

#include <cstdio>
#include <string>

#include "core/wrap.h"

namespace StoneFinchGames::CommonLib::utils {

namespace {
constexpr int64_t TicksPerMillisecond = TicksPerSecond() / 1000;
}

int64_t get_elapsed_ticks(int64_t start) {
    return wrap::sub(get_ticks(), start);
}

int64_t get_elapsed_ticks(int64_t* variable) {
    if (*variable == 0) {
        *variable = get_ticks();
        return 0;
    }
    return wrap::sub(get_ticks(), *variable);
}

int64_t get_elapsed_ticks_and_update(int64_t& variable) {
    int64_t t = get_elapsed_ticks(&variable);
    variable = get_ticks();
    return t;
}

int64_t get_elapsed_milliseconds(int64_t start) {
    return get_elapsed_ticks(start) / TicksPerMillisecond;
}
int64_t get_elapsed_milliseconds(int64_t* variable) {
    return get_elapsed_ticks(variable) / TicksPerMillisecond;
}

int64_t get_elapsed_milliseconds_and_update(int64_t& variable) {
    int64_t ms = get_elapsed_milliseconds(&variable);
    variable = get_ticks();
    return ms;
}

double get_elapsed_seconds_double_and_update(int64_t& variable) {
    int64_t t = get_elapsed_ticks(&variable);
    variable = get_ticks();
    return static_cast<double>(t) / static_cast<double>(TicksPerSecond());
}

float get_elapsed_seconds_float_and_update(int64_t& variable) {
    int64_t t = get_elapsed_ticks(&variable);
    variable = get_ticks();
    return static_cast<float>(t) / static_cast<float>(TicksPerSecond());
}

String get_milliseconds_string(int64_t ticks) {
    int64_t v = wrap::mul(ticks, int64_t{100000}) / TicksPerSecond();
    // At least 8 digits after an optional "-", as the "D8" format writes them.
    uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
    std::string text = (v < 0 ? "-" : "") + digits;
    text.insert(text.size() - 2, ".");
    return String(text + "ms");
}

float minutes(float x) {
    return x * 60.0f;
}
float minutes(int32_t n) {
    return static_cast<float>(wrap::mul(n, int32_t{60}));
}
uint32_t minutes(uint32_t n) {
    return n * 60u;
}
float frames(int32_t n) {
    return static_cast<float>(n) / 60.0f;
}

}  // namespace StoneFinchGames::CommonLib::utils
