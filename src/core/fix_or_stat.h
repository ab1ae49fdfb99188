#pragma once
// FixOrStat_s: a fixed-point constant, or the name of a stat whose value is used instead when isStat is
// set.
#include <tuple>

#include "core/data_enum.h"
#include "core/fix.h"
#include "core/record_table.h"

namespace StoneFinchGames::CommonLib {

struct FixOrStat_s {
    bool isStat = false;
    Fix value;
    DataEnum_s statValue;
};

// {1: isStat, 2: value, 3: statValue (an empty message when the name is absent)}
template <>
struct RecordTraits<FixOrStat_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.FixOrStat_s";
    static constexpr auto members = std::make_tuple(field(1, "isStat", &FixOrStat_s::isStat),
                                                    field(2, "value", &FixOrStat_s::value),
                                                    field(3, "statValue", &FixOrStat_s::statValue));
};

}  // namespace StoneFinchGames::CommonLib
