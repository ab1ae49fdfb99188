#include "core/rules.h"

#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib::utils {

namespace {

[[noreturn]] void throw_undeclared() {
    throw Exception();
}

template <class T>
bool compare_values(T a, T b, ComparisonEnum comparison, bool answerForNone) {
    switch (comparison) {
        case ComparisonEnum::none:
            return answerForNone;
        case ComparisonEnum::greater:
            return a > b;
        case ComparisonEnum::lesser:
            return a < b;
        case ComparisonEnum::greaterOrEqual:
            return a >= b;
        case ComparisonEnum::lesserOrEqual:
            return a <= b;
        case ComparisonEnum::equal:
            return a == b;
        case ComparisonEnum::notEqual:
            return a != b;
    }
    throw_undeclared();
}

}  // namespace

bool compare(int32_t a, int32_t b, ComparisonEnum comparison, bool answerForNone) {
    return compare_values(a, b, comparison, answerForNone);
}

bool compare(Fix a, Fix b, ComparisonEnum comparison, bool answerForNone) {
    return compare_values(a.raw, b.raw, comparison, answerForNone);
}

int32_t combine(int32_t a, int32_t b, CombinationEnum combination, int32_t) {
    switch (combination) {
        case CombinationEnum::none:
            return a;
        case CombinationEnum::replace:
            return b;
        case CombinationEnum::add:
            return wrap::add(a, b);
        case CombinationEnum::substract:
            return wrap::sub(a, b);
        case CombinationEnum::multiply:
            return wrap::mul(a, b);
        case CombinationEnum::max:
            return b >= a ? b : a;
        case CombinationEnum::min:
            return b < a ? b : a;
        case CombinationEnum::count:
            break;
    }
    throw_undeclared();
}

Fix combine(Fix a, Fix b, CombinationEnum combination, Fix) {
    switch (combination) {
        case CombinationEnum::none:
            return a;
        case CombinationEnum::replace:
            return b;
        case CombinationEnum::add: {
            Fix r = a;
            r.add_with_overflow_check(b);
            return r;
        }
        case CombinationEnum::substract:
            return a - b;
        case CombinationEnum::multiply:
            return a * b;
        case CombinationEnum::max:
            return b.raw >= a.raw ? b : a;
        case CombinationEnum::min:
            return b.raw < a.raw ? b : a;
        case CombinationEnum::count:
            break;
    }
    throw_undeclared();
}

bool apply_override(bool value, BoolOverrideEnum override_) {
    switch (override_) {
        case BoolOverrideEnum::none:
            return value;
        case BoolOverrideEnum::forceTrue:
            return true;
        case BoolOverrideEnum::forceFalse:
            return false;
    }
    throw_undeclared();
}

}  // namespace StoneFinchGames::CommonLib::utils
