#include "core/int_vec.h"

#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib {

namespace {
int32_t divide(int32_t a, int32_t n) {
    if (n == 0) throw DivideByZeroException("Attempted to divide by zero.");
    if (n == -1) {
        if (a == INT32_MIN) throw OverflowException("Arithmetic operation resulted in an overflow.");
        return -a;
    }
    return a / n;
}
}  // namespace

IntVec2 operator/(IntVec2 a, int32_t n) {
    return {divide(a.x, n), divide(a.y, n)};
}

}  // namespace StoneFinchGames::CommonLib
