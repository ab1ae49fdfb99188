#pragma once
// DecorCondition: a test on the decor's tags and state step that decides whether a decor element (or a
// script's check) applies. `_tagValueArray` is the comma split of `tagValues`, built on first use; it is
// working state, never written, read, copied or compared.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame {

class DecorCondition {
public:
    virtual ~DecorCondition() = default;

    int32_t step = -1;
    CommonLib::String tagName;
    CommonLib::String tagValues;
    bool reverse = false;

    CommonLib::Array<CommonLib::String> _tagValueArray;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::DecorCondition> : RecordDefaults {
    using T = TheGame::DecorCondition;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorCondition";
    static constexpr int32_t copy_index = 784;
    static constexpr auto members =
        std::make_tuple(field(1, "step", &T::step), field(2, "tagName", &T::tagName),
                        field(3, "tagValues", &T::tagValues), field(4, "reverse", &T::reverse));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorCondition)
