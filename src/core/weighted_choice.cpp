#include "core/weighted_choice.h"

namespace StoneFinchGames::CommonLib::utils {

namespace {
thread_local List<IdAndProbability_s> selectRandomList;
thread_local int32_t selectRandomTotalProbability = 0;
}  // namespace

void detail::throw_no_weighted_winner() {
    throw Exception("No entry was chosen by the weighted random pick.");
}

void im_get_random_begin() {
    initialize_thread_static_list(selectRandomList, 16);
    selectRandomTotalProbability = 0;
}

void im_get_random_add(int32_t id, int32_t weight) {
    if (selectRandomList.IsNull()) selectRandomList = List<IdAndProbability_s>::New(16);
    selectRandomList.Add(IdAndProbability_s{id, weight});
    selectRandomTotalProbability = wrap::add(selectRandomTotalProbability, weight);
}

int32_t im_get_random_total() {
    return selectRandomTotalProbability;
}

int32_t im_get_random_pick(int32_t target) {
    selectRandomTotalProbability = 0;
    for (const IdAndProbability_s& pair : selectRandomList) {
        selectRandomTotalProbability = wrap::add(selectRandomTotalProbability, pair.probability);
        if (target < selectRandomTotalProbability) return pair.id;
    }
    detail::throw_no_weighted_winner();
}

}  // namespace StoneFinchGames::CommonLib::utils
