#pragma once
// The fixed meaning of comparing, combining and overriding values in game data: every data field
// of ComparisonEnum, CombinationEnum or BoolOverrideEnum behaves the same everywhere through these.
// An enumeration value outside the declared ones is a programming error and raises an Exception
// without message.
#include <cstdint>
#include <typeinfo>

#include "core/enum_info.h"
#include "core/fix.h"
#include "core/ptr.h"

namespace StoneFinchGames::CommonLib {

enum class ComparisonEnum : int32_t {
    none = 0,
    greater = 1,
    lesser = 2,
    greaterOrEqual = 3,
    lesserOrEqual = 4,
    equal = 5,
    notEqual = 6,
};

enum class CombinationEnum : int32_t {
    none = 0,
    replace = 1,
    add = 2,
    substract = 3,
    multiply = 4,
    max = 5,
    min = 6,
    count = 7,  // the number of kinds, not a kind
};

enum class BoolOverrideEnum : int32_t {
    none = 0,
    forceTrue = 1,
    forceFalse = 2,
};

template <>
struct EnumTraits<ComparisonEnum> {
    static constexpr EnumMember members[] = {{"none", 0},           {"greater", 1},       {"lesser", 2},
                                             {"greaterOrEqual", 3}, {"lesserOrEqual", 4}, {"equal", 5},
                                             {"notEqual", 6}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.ComparisonEnum";
};

template <>
struct EnumTraits<CombinationEnum> {
    static constexpr EnumMember members[] = {{"none", 0},     {"replace", 1}, {"add", 2}, {"substract", 3},
                                             {"multiply", 4}, {"max", 5},     {"min", 6}, {"count", 7}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.CombinationEnum";
};

template <>
struct EnumTraits<BoolOverrideEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"forceTrue", 1}, {"forceFalse", 2}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.BoolOverrideEnum";
};

namespace utils {

// a compared with b; `none` gives answerForNone.
bool compare(int32_t a, int32_t b, ComparisonEnum comparison, bool answerForNone);
bool compare(Fix a, Fix b, ComparisonEnum comparison, bool answerForNone);

// The current value a combined with the operand b. The fourth value does not affect the result.
// int32 sums and products wrap; a Fix sum saturates upward (Fix::add_with_overflow_check).
int32_t combine(int32_t a, int32_t b, CombinationEnum combination, int32_t unused = 0);
Fix combine(Fix a, Fix b, CombinationEnum combination, Fix unused = Fix::Zero);

bool apply_override(bool value, BoolOverrideEnum override_);

// (flags & flag) == flag: a flag of 0 is always present.
constexpr bool has_flag(int32_t flags, int32_t flag) {
    return (flags & flag) == flag;
}

// True when both are absent or both have exactly the same run-time type.
template <class A, class B>
bool type_equals(const A* a, const B* b) {
    if (!a || !b) return !a && !b;
    return typeid(*a) == typeid(*b);
}
template <class A, class B>
bool type_equals(const Ptr<A>& a, const Ptr<B>& b) {
    return type_equals(a.get(), b.get());
}

}  // namespace utils

}  // namespace StoneFinchGames::CommonLib
