#pragma once
// PastRunInformation: a snapshot of the players of a finished run, kept in the adventure save slot's list
// of past runs. Declared so far with its place in the record model; its members join the record with the
// run records.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class PastRunInformation {
public:
    virtual ~PastRunInformation() = default;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::PastRunInformation> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PastRunInformation";
    static constexpr int32_t copy_index = 330;
    static constexpr std::tuple<> members{};
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::PastRunInformation)
