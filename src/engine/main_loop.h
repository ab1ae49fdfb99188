#pragma once
// The fixed-step driver of the frame loop (platform module): turns the time elapsed since the last
// framework frame into an active wait plus one to three simulation ticks of one sixtieth of a second.
//
// Each call uploads pending textures, accumulates the counter time since the last reading, waits actively
// (no sleep, no yield) until one tick is owed, runs one tick, runs a second when another is owed, and when a
// tick is still owed after that drops the debt and runs a third only if the two ticks took at most one
// tick's time since the last reading. So a slow machine loses time instead of catching up later.
// Main thread only.
#include <cstdint>
#include <functional>

namespace StoneFinchGames::CommonLib::platform {

class FixedStepDriver {
public:
    using Counter = std::function<int64_t()>;

    // counter: the high-resolution counter (default: the tick counter, utils::get_ticks); frequency: its
    // ticks per second.
    explicit FixedStepDriver(Counter counter = nullptr, int64_t frequency = 10'000'000);

    void main_loop_update(const std::function<void()>& tick);

    int64_t targetFrameDuration() const { return targetFrameDuration_; }
    int64_t previousFrameStartTime() const { return previousFrameStartTime_; }
    int64_t frameAccumulator() const { return frameAccumulator_; }

private:
    int64_t read() const;
    void accumulate();

    Counter counter_;
    int64_t targetFrameDuration_;
    int64_t previousFrameStartTime_ = 0;
    int64_t frameAccumulator_ = 0;
};

// The platform module's driver.
FixedStepDriver& main_loop_driver();
void main_loop_update(const std::function<void()>& tick);

}  // namespace StoneFinchGames::CommonLib::platform
