#include "engine/fps_counter.h"

#include "core/clock.h"
#include "engine/timers.h"

namespace StoneFinchGames::CommonLib {

void FpsCounter::update() {
    frames_ += 1;
    if (frames_ <= refresh) return;
    const int64_t ms = utils::get_elapsed_milliseconds(timer_);
    timer_ = utils::get_ticks();
    // Single precision; two measures 0 ms apart give an infinite rate, kept as it is.
    fpsRate_ = static_cast<float>(frames_ * 1000) / static_cast<float>(ms);
    frames_ = 0;
    lastValueArray_[static_cast<size_t>(lastValueRoot_)] = fpsRate_;
    lastValueRoot_ += 1;
    if (lastValueRoot_ > 63) lastValueRoot_ = 0;
}

namespace utils {
FpsCounter& fpsCounter() {
    static FpsCounter counter;
    return counter;
}
}  // namespace utils

}  // namespace StoneFinchGames::CommonLib
