#pragma once
// The tick counter of the `utils` module: a monotonic count of 100-nanosecond units (10,000,000 per
// second). Logging stamps, stopwatches, the profiler and the frame loop all read time through it, so a
// test can install a FakeClock and drive time by hand.
#include <cstdint>

namespace StoneFinchGames::CommonLib {
namespace utils {

// Counter frequency, fixed for the run.
constexpr int64_t TicksPerSecond() {
    return 10'000'000;
}

// The current tick count (the fake clock's value while one is installed).
int64_t get_ticks();

// Tick count taken by `initialize` (core/log.h); 0 before.
int64_t TicksAtProgramStart();
void set_ticks_at_program_start(int64_t ticks);

}  // namespace utils

// While an instance lives, utils::get_ticks returns its value instead of reading the monotonic clock.
// One at a time; any thread may read it, the test thread moves it.
class FakeClock {
public:
    explicit FakeClock(int64_t start_ticks = 0);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void set(int64_t ticks);
    void advance(int64_t ticks);
    void advance_seconds(double seconds);
    int64_t now() const;
};

}  // namespace StoneFinchGames::CommonLib
