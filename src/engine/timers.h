#pragma once
// Stopwatches and unit conversions of the `utils` module, on the tick counter of core/clock.h.
// A stopwatch variable is a plain int64 tick value owned by the caller; 0 means not started. The forms
// that take a variable take it by pointer (or reference for the *_and_update forms); the forms that take
// a start value take it by value.
#include <cstdint>

#include "core/clock.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib::utils {

// now − start.
int64_t get_elapsed_ticks(int64_t start);
// A variable holding 0 becomes now and gives 0; otherwise now − variable (the variable is unchanged).
int64_t get_elapsed_ticks(int64_t* variable);
// get_elapsed_ticks of the variable, then the variable = a new reading of now.
int64_t get_elapsed_ticks_and_update(int64_t& variable);

// (now − start) / (TicksPerSecond / 1000), truncating.
int64_t get_elapsed_milliseconds(int64_t start);
int64_t get_elapsed_milliseconds(int64_t* variable);
int64_t get_elapsed_milliseconds_and_update(int64_t& variable);

double get_elapsed_seconds_double_and_update(int64_t& variable);
float get_elapsed_seconds_float_and_update(int64_t& variable);

// Hundredths of a millisecond with at least 8 digits and a "." before the last two: "000001.50ms".
String get_milliseconds_string(int64_t ticks);

// Minutes to seconds.
float minutes(float x);
float minutes(int32_t n);
uint32_t minutes(uint32_t n);
// Frames of the 60 Hz simulation to seconds.
float frames(int32_t n);

}  // namespace StoneFinchGames::CommonLib::utils
