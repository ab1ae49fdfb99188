#pragma once
// Weighted random picks of the `utils` module, each drawing exactly once from the caller's generator (and
// not at all when nothing can win): over a list or array of entries that carry their own weight, and in
// immediate mode, where the caller announces (id, weight) pairs between im_get_random_begin and
// im_get_random_end. An entry of weight 0 never wins; the chance of an entry is its weight over the total.
#include <cstdint>

#include "core/array.h"
#include "core/exceptions.h"
#include "core/list_helpers.h"
#include "core/value_traits.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib {

// An entry with a weight. The picks read `Probability`.
class IProbability {
public:
    virtual ~IProbability() = default;
    virtual int32_t Probability() const = 0;
    virtual int32_t get_probability() const = 0;
};

struct IdAndProbability_s {
    int32_t id = 0;
    int32_t probability = 0;
};

namespace utils {

namespace detail {
template <class E>
int32_t probability_of(const E& entry) {
    if constexpr (is_ptr_v<E>) {
        if (!entry) throw_null_reference();
        return entry->Probability();
    } else {
        return entry.Probability();
    }
}
[[noreturn]] void throw_no_weighted_winner();

template <class C, RandomDrawSource G>
int32_t index_random_with_probability(const C& entries, int32_t count, G& generator) {
    if (count == 0) return -1;
    int32_t total = 0;
    for (int32_t i = 0; i < count; ++i) total = wrap::add(total, probability_of(entries[i]));
    if (total <= 0) return -1;
    const int32_t target = draw_position(generator, total);
    int32_t sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        sum = wrap::add(sum, probability_of(entries[i]));
        if (target < sum) return i;
    }
    throw_no_weighted_winner();
}
}  // namespace detail

// The index of the chosen entry, -1 (no draw) when absent, empty or the total weight is not positive.
template <class T, RandomDrawSource G>
int32_t index_random_with_probability(const List<T>& entries, G& generator) {
    return detail::index_random_with_probability(entries, entries.count_or_zero(), generator);
}
template <class T, RandomDrawSource G>
int32_t index_random_with_probability(const Array<T>& entries, G& generator) {
    return detail::index_random_with_probability(entries, entries.length_or_zero(), generator);
}
template <class T, RandomDrawSource G>
T get_random_with_probability(const List<T>& entries, G& generator) {
    const int32_t i = index_random_with_probability(entries, generator);
    return i < 0 ? T() : entries[i];
}
template <class T, RandomDrawSource G>
T get_random_with_probability(const Array<T>& entries, G& generator) {
    const int32_t i = index_random_with_probability(entries, generator);
    return i < 0 ? T() : entries[i];
}

// Immediate mode; the state is per thread, and begin-add-end sequences must not nest on one thread.
void im_get_random_begin();
void im_get_random_add(int32_t id, int32_t weight);
// The current total of the announced weights.
int32_t im_get_random_total();
// The id of the first announced pair whose running sum exceeds the target.
int32_t im_get_random_pick(int32_t target);

// The id of the chosen pair; -1 without a draw when the total weight is below 1.
template <RandomDrawSource G>
int32_t im_get_random_end(G& generator) {
    const int32_t total = im_get_random_total();
    if (total < 1) return -1;
    return im_get_random_pick(detail::draw_position(generator, total));
}

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
