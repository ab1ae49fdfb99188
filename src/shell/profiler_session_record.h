#pragma once
// The record form of the profiler's session (`profiler::ProfilerSession`, field 17 of a game dump): thread
// name -> section name -> marks. Its one member is reached through the session's accessors, which take the
// profiler's locks: other threads may still be filling the session while it is written, copied or
// compared.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/record_table.h"
#include "engine/profiler.h"

namespace StoneFinchGames::TheGame::wire {
class ProtoReader;
}

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<profiler::Entry_s> : RecordDefaults {
    using T = profiler::Entry_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.profiler+Entry_s";
    static constexpr auto members =
        std::make_tuple(field(1, "internalTimeAndType", &T::internalTimeAndType), field(2, "info", &T::info));
};

template <>
struct RecordTraits<profiler::ProfilerSession> : RecordDefaults {
    using T = profiler::ProfilerSession;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.profiler+ProfilerSession";
    static constexpr int32_t copy_index = 493;
    static constexpr auto members =
        std::make_tuple(property(1, "entryListByTaskNameByThreadName", &T::get_entryListByTaskNameByThreadName,
                                 &T::set_entryListByTaskNameByThreadName));
    // Field 1: each run is a new map; a thread entry without a name or with a name already read fails the
    // read; inside a thread entry every task entry of every run joins one map, and inside a task entry
    // every mark of every run joins one list.
    static bool read_field_hook(T& session, int32_t field, TheGame::wire::ProtoReader& reader);
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::CommonLib::profiler::ProfilerSession)
