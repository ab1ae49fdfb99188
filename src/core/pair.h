#pragma once
// Pair_s: two values with value equality and hash, for composite dictionary keys.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/value_traits.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib {

template <class A, class B>
struct Pair_s {
    A first{};
    B second{};

    Pair_s() = default;
    Pair_s(A a, B b) : first(std::move(a)), second(std::move(b)) {}

    bool Equals(const Pair_s& o) const {
        return value_equals(first, o.first) && value_equals(second, o.second);
    }
    bool operator==(const Pair_s& o) const { return Equals(o); }
    bool operator!=(const Pair_s& o) const { return !Equals(o); }
    int32_t GetHashCode() const {
        return wrap::add(wrap::sub(value_hash(second), wrap::mul(value_hash(first), 1521134295)), 302216102);
    }
};

}  // namespace StoneFinchGames::CommonLib

template <class A, class B>
struct std::hash<StoneFinchGames::CommonLib::Pair_s<A, B>> {
    size_t operator()(const StoneFinchGames::CommonLib::Pair_s<A, B>& p) const noexcept {
        return static_cast<uint32_t>(p.GetHashCode());
    }
};
