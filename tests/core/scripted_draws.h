#pragma once
// A draw source for tests of the random picks: returns the scripted raw draws in order (then 0s) and counts
// how many were taken.
#include <cstdint>
#include <vector>

struct ScriptedDraws {
    std::vector<int32_t> values;
    int32_t draws = 0;

    int32_t get_int() {
        const int32_t s = static_cast<size_t>(draws) < values.size() ? values[static_cast<size_t>(draws)] : 0;
        ++draws;
        return s;
    }
};
