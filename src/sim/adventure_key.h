#pragma once
// AdventureKey_s: a run or permanent progression key, held as its name. Only the name travels in records
// and takes part in comparisons; the prefix and skip flags are working state of the code that tests keys.
#include <tuple>

#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame {

struct AdventureKey_s {
    CommonLib::String value;
    CommonLib::String _keyAdditionalPrefix;
    bool _skipRunKeys = false;
    bool _skipPermaKeys = false;

    AdventureKey_s() = default;
    explicit AdventureKey_s(CommonLib::String name) : value(std::move(name)) {}

    // Keys are equal by name (ordinal; two null names are equal, null and "" are not).
    bool Equals(const AdventureKey_s& o) const { return value == o.value; }
    bool operator==(const AdventureKey_s& o) const { return Equals(o); }
    int32_t GetHashCode() const { return value.IsNull() ? 0 : value.GetHashCode(); }
    CommonLib::String ToString() const { return value; }
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// {1: value} when present; the underscore members are never written, read, copied or compared.
template <>
struct RecordTraits<TheGame::AdventureKey_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AdventureKey_s";
    static constexpr auto members = std::make_tuple(field(1, "value", &TheGame::AdventureKey_s::value));
};
}  // namespace StoneFinchGames::CommonLib
