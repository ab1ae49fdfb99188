#pragma once
// `FpsCounter`: the displayed frame rate, measured over blocks of 31 frames; the last 64 measures are kept
// in a ring for the on-screen display. Main thread only.
#include <array>
#include <cstdint>

namespace StoneFinchGames::CommonLib {

class FpsCounter {
public:
    static constexpr int32_t refresh = 30;  // a measure is taken when more frames than this were counted

    // Counts one displayed frame; every 31st call measures the rate over the frames since the last measure.
    void update();
    float FpsRate() const { return fpsRate_; }
    const std::array<float, 64>& lastValueArray() const { return lastValueArray_; }
    int32_t lastValueRoot() const { return lastValueRoot_; }

private:
    float fpsRate_ = 0.0f;
    std::array<float, 64> lastValueArray_{};
    int32_t lastValueRoot_ = 0;
    int32_t frames_ = 0;
    int64_t timer_ = 0;  // counter value of the last measure
};

namespace utils {
// The one frame-rate counter of the program.
FpsCounter& fpsCounter();
}  // namespace utils

}  // namespace StoneFinchGames::CommonLib
