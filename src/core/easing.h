#pragma once
// Easing curves: the `easings` module maps a progress p (0 at the start, 1 at the end) to an eased value.
// The single-precision curves and the float selector use the C library's sin, cos, sqrt and pow: they serve
// the user interface and presentation only, and simulation code never calls them. The simulation's keyframes
// use the Fix selector, which is integer arithmetic.
#include <cstdint>

#include "core/enum_info.h"
#include "core/fix.h"

namespace StoneFinchGames::CommonLib {

// How a curve runs from one keyframe to the next (stored in data by name or number).
enum class CurveKeyTypeEnum : int32_t {
    once = 0,
    hold = 1,
    linear = 2,
    easeIn = 3,
    easeOut = 4,
    smooth = 5,
    quadraticEaseInOut = 6,
    cubicEaseIn = 7,
    cubicEaseOut = 8,
    cubicEaseInOut = 9,
    quarticEaseIn = 10,
    quarticEaseOut = 11,
    quarticEaseInOut = 12,
    quinticEaseIn = 13,
    quinticEaseOut = 14,
    quinticEaseInOut = 15,
    sineEaseIn = 16,
    sineEaseOut = 17,
    sineEaseInOut = 18,
    circularEaseIn = 19,
    circularEaseOut = 20,
    circularEaseInOut = 21,
    exponentialEaseIn = 22,
    exponentialEaseOut = 23,
    exponentialEaseInOut = 24,
    elasticEaseIn = 25,
    elasticEaseOut = 26,
    elasticEaseInOut = 27,
    backEaseIn = 28,
    backEaseOut = 29,
    backEaseInOut = 30,
    bounceEaseIn = 31,
    bounceEaseOut = 32,
    bounceEaseInOut = 33,
    count = 34,
};

template <>
struct EnumTraits<CurveKeyTypeEnum> {
    static constexpr EnumMember members[] = {
        {"once", 0},
        {"hold", 1},
        {"linear", 2},
        {"easeIn", 3},
        {"easeOut", 4},
        {"smooth", 5},
        {"quadraticEaseInOut", 6},
        {"cubicEaseIn", 7},
        {"cubicEaseOut", 8},
        {"cubicEaseInOut", 9},
        {"quarticEaseIn", 10},
        {"quarticEaseOut", 11},
        {"quarticEaseInOut", 12},
        {"quinticEaseIn", 13},
        {"quinticEaseOut", 14},
        {"quinticEaseInOut", 15},
        {"sineEaseIn", 16},
        {"sineEaseOut", 17},
        {"sineEaseInOut", 18},
        {"circularEaseIn", 19},
        {"circularEaseOut", 20},
        {"circularEaseInOut", 21},
        {"exponentialEaseIn", 22},
        {"exponentialEaseOut", 23},
        {"exponentialEaseInOut", 24},
        {"elasticEaseIn", 25},
        {"elasticEaseOut", 26},
        {"elasticEaseInOut", 27},
        {"backEaseIn", 28},
        {"backEaseOut", 29},
        {"backEaseInOut", 30},
        {"bounceEaseIn", 31},
        {"bounceEaseOut", 32},
        {"bounceEaseInOut", 33},
        {"count", 34},
    };
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.CurveKeyTypeEnum";
};

namespace easings {

// Single-precision curves (presentation only; they use the C library).
float linear(float p);
float ease_in(float p);
float quadratic_ease_in(float p);
float ease_out(float p);
float quadratic_ease_out(float p);
float quadratic_ease_in_out(float p);
float smooth(float p);
float cubic_ease_in(float p);
float cubic_ease_out(float p);
float cubic_ease_in_out(float p);
float quartic_ease_in(float p);
float quartic_ease_out(float p);
float quartic_ease_in_out(float p);
float quintic_ease_in(float p);
float quintic_ease_out(float p);
float quintic_ease_in_out(float p);
float sine_ease_in(float p);
float sine_ease_out(float p);
float sine_ease_in_out(float p);
float circular_ease_in(float p);
float circular_ease_out(float p);
float circular_ease_in_out(float p);
float exponential_ease_in(float p);
float exponential_ease_out(float p);
float exponential_ease_in_out(float p);
float elastic_ease_in(float p);
float elastic_ease_out(float p);
float elastic_ease_in_out(float p);
float back_ease_in(float p);
float back_ease_out(float p);
float back_ease_in_out(float p);
float bounce_ease_in(float p);
float bounce_ease_out(float p);
float bounce_ease_in_out(float p);

// The float selector: once, hold, count and values outside the enumeration give 0.
float interpolate(float p, CurveKeyTypeEnum function);

// Fix curves (integer arithmetic, for the simulation's keyframes).
Fix ease_in(Fix p);
Fix ease_out(Fix p);
Fix smooth(Fix p);
Fix back_ease_in(Fix p);
Fix back_ease_out(Fix p);
Fix back_ease_in_out(Fix p);

// The Fix selector: once and hold give 0, linear p, easeIn, easeOut, smooth and the back curves their Fix
// forms; any other curve logs "Asking for unsupported interpolation type: " + its name under "Easings" as a
// warning and gives p.
Fix interpolate(Fix p, CurveKeyTypeEnum function);

}  // namespace easings
}  // namespace StoneFinchGames::CommonLib
