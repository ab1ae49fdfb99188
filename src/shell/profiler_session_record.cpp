#include "shell/profiler_session_record.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "core/key_value_pair_record.h"
#include "model/record_model.h"

namespace StoneFinchGames::CommonLib {

namespace {

void add_named(auto& map, const String& key, auto value) {
    if (key.IsNull()) throw ArgumentNullException("Value cannot be null. (Parameter 'key')");
    map.Add(key, std::move(value));
}

}  // namespace

bool RecordTraits<profiler::ProfilerSession>::read_field_hook(T& session, int32_t field,
                                                              TheGame::wire::ProtoReader& r) {
    if (field != 1) return false;
    using TheGame::record_io::read_field;
    profiler::ProfilerSession::RecordMap map = profiler::ProfilerSession::RecordMap::New();
    do {
        String threadName;
        profiler::EntryListByTaskName tasks;
        auto threadToken = r.StartSubItem();
        int32_t f;
        while ((f = r.ReadFieldHeader()) > 0) {
            if (f == 1) {
                threadName = r.ReadString();
            } else if (f == 2) {
                if (tasks.IsNull()) tasks = profiler::EntryListByTaskName::New();
                String taskName;
                List<profiler::Entry_s> marks;
                auto taskToken = r.StartSubItem();
                int32_t g;
                while ((g = r.ReadFieldHeader()) > 0) {
                    if (g == 1) {
                        taskName = r.ReadString();
                    } else if (g == 2) {
                        if (marks.IsNull()) marks = List<profiler::Entry_s>::New();
                        profiler::Entry_s mark;
                        read_field(mark, r);
                        marks.Add(mark);
                    } else {
                        r.SkipField();
                    }
                }
                r.EndSubItem(taskToken);
                add_named(tasks, taskName, marks);
            } else {
                r.SkipField();
            }
        }
        r.EndSubItem(threadToken);
        add_named(map, threadName, tasks);
    } while (r.TryReadFieldHeader(1));
    session.set_entryListByTaskNameByThreadName(map);
    return true;
}

}  // namespace StoneFinchGames::CommonLib

using StoneFinchGames::CommonLib::Dictionary;
using StoneFinchGames::CommonLib::KeyValuePair;
using StoneFinchGames::CommonLib::List;
using StoneFinchGames::CommonLib::String;
using StoneFinchGames::CommonLib::profiler::Entry_s;
using StoneFinchGames::CommonLib::profiler::ProfilerSession;

KELVARN_REGISTER_TYPES(ProfilerSession, Entry_s, KeyValuePair<String, Dictionary<String, List<Entry_s>>>,
                       KeyValuePair<String, List<Entry_s>>)
KELVARN_BIND_COPY_TYPES(ProfilerSession)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::CommonLib::profiler::ProfilerSession)
