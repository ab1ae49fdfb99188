#include "engine/main_loop.h"

#include "core/clock.h"
#include "core/wrap.h"
#include "engine/neighbour_services.h"
#include "engine/profiler.h"

namespace StoneFinchGames::CommonLib::platform {

FixedStepDriver::FixedStepDriver(Counter counter, int64_t frequency)
    : counter_(std::move(counter)), targetFrameDuration_(frequency / 60) {}

int64_t FixedStepDriver::read() const {
    return counter_ ? counter_() : utils::get_ticks();
}

void FixedStepDriver::accumulate() {
    const int64_t now = read();
    frameAccumulator_ = wrap::add(frameAccumulator_, wrap::sub(now, previousFrameStartTime_));
    previousFrameStartTime_ = now;
}

void FixedStepDriver::main_loop_update(const std::function<void()>& tick) {
    if (auto& upload = neighbour_services().uploadPendingTextures) upload();
    accumulate();
    if (frameAccumulator_ < targetFrameDuration_) {
        profiler::begin("platform wait before update");
        while (frameAccumulator_ < targetFrameDuration_) accumulate();
        profiler::end("platform wait before update");
    }
    frameAccumulator_ -= targetFrameDuration_;
    tick();
    if (frameAccumulator_ >= targetFrameDuration_) {
        frameAccumulator_ -= targetFrameDuration_;
        tick();
    }
    if (frameAccumulator_ >= targetFrameDuration_) {
        frameAccumulator_ = 0;
        if (wrap::sub(read(), previousFrameStartTime_) <= targetFrameDuration_) tick();
    }
}

FixedStepDriver& main_loop_driver() {
    static FixedStepDriver driver;
    return driver;
}

void main_loop_update(const std::function<void()>& tick) {
    main_loop_driver().main_loop_update(tick);
}

}  // namespace StoneFinchGames::CommonLib::platform
