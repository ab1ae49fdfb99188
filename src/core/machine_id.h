#pragma once
// MachineId_s: a machine of an online session, named by its store's 64-bit id and the kind of that store.
// Player states, game dumps, player slots and the sender of every network message carry it.
#include <cstdint>
#include <tuple>

#include "core/enum_info.h"
#include "core/record_table.h"

namespace StoneFinchGames::CommonLib {

namespace enums::MachineId_s {
// Which store or platform a 64-bit machine id comes from.
enum class Type : int32_t { steam = 0, gog = 1, playstation = 2, nintendo = 3, xbox = 4, epic = 5 };
}  // namespace enums::MachineId_s

template <>
struct EnumTraits<enums::MachineId_s::Type> {
    static constexpr EnumMember members[] = {{"steam", 0},    {"gog", 1},  {"playstation", 2},
                                             {"nintendo", 3}, {"xbox", 4}, {"epic", 5}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.MachineId_s+Type";
};

struct MachineId_s {
    using Type = enums::MachineId_s::Type;

    uint64_t machineId = 0;
    Type type = Type::steam;

    bool operator==(const MachineId_s& o) const { return machineId == o.machineId && type == o.type; }
};

// {1: machineId (uint64), 2: type}, both always written; a type outside steam .. epic fails the write and
// the read.
template <>
struct RecordTraits<MachineId_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.MachineId_s";
    static constexpr auto members =
        std::make_tuple(field(1, "machineId", &MachineId_s::machineId), field(2, "type", &MachineId_s::type));
};

}  // namespace StoneFinchGames::CommonLib
