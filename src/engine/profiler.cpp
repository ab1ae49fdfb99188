#include "engine/profiler.h"

#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/clock.h"
#include "core/exceptions.h"
#include "engine/threads.h"

namespace StoneFinchGames::CommonLib::profiler {

namespace {

std::atomic<bool> g_enabled{false};
thread_local int64_t t_lastClean = 0;
thread_local String t_unnamedThreadName;
thread_local std::string t_builder;

}  // namespace

int64_t Entry_s::Time() const {
    if (internalTimeAndType == std::numeric_limits<int64_t>::min())
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return internalTimeAndType < 0 ? -internalTimeAndType : internalTimeAndType;
}

ProfilerSession::ThreadMap& ProfilerSession::get_or_add_thread(const String& threadName) {
    std::lock_guard lock(mutex_);
    noMap_ = false;
    if (Ptr<ThreadMap>* found = entryListByTaskNameByThreadName_.find(threadName)) return **found;
    auto map = make<ThreadMap>();
    entryListByTaskNameByThreadName_.Add(threadName, map);
    return *map;
}

std::vector<std::pair<String, std::vector<std::pair<String, std::vector<Entry_s>>>>>
ProfilerSession::snapshot() const {
    std::vector<std::pair<String, std::vector<std::pair<String, std::vector<Entry_s>>>>> result;
    std::lock_guard lock(mutex_);
    for (auto& thread : entryListByTaskNameByThreadName_) {
        std::lock_guard threadLock(thread.Value->mutex);
        auto& sections =
            result.emplace_back(thread.Key, std::vector<std::pair<String, std::vector<Entry_s>>>()).second;
        if (thread.Value->entryListByTaskName.IsNull()) continue;
        for (auto& section : thread.Value->entryListByTaskName) {
            std::vector<Entry_s> marks;
            for (int32_t i = 0; i < section.Value.count_or_zero(); ++i) marks.push_back(section.Value[i]);
            sections.emplace_back(section.Key, std::move(marks));
        }
    }
    return result;
}

Ptr<ProfilerSession> ProfilerSession::deep_clone() const {
    auto copy = make<ProfilerSession>();
    for (auto& [threadName, sections] : snapshot()) {
        ThreadMap& map = copy->get_or_add_thread(threadName);
        for (auto& [sectionName, marks] : sections) {
            auto list = List<Entry_s>::New();
            for (auto& m : marks) list.Add(m);
            map.entryListByTaskName.Add(sectionName, list);
        }
    }
    return copy;
}

int32_t ProfilerSession::get_size() const {
    int64_t size = 20;
    std::lock_guard lock(mutex_);
    for (auto& thread : entryListByTaskNameByThreadName_) {
        std::lock_guard threadLock(thread.Value->mutex);
        size += 28;
        if (thread.Value->entryListByTaskName.IsNull()) continue;
        for (auto& section : thread.Value->entryListByTaskName)
            size += 32 + (section.Value.IsNull() ? 0 : 16 * section.Value.Capacity());
    }
    return static_cast<int32_t>(static_cast<float>(size) * 1.64f);
}

void ProfilerSession::clear() {
    std::lock_guard lock(mutex_);
    noMap_ = false;
    entryListByTaskNameByThreadName_.Clear();
}

ProfilerSession::RecordMap ProfilerSession::get_entryListByTaskNameByThreadName() const {
    std::lock_guard lock(mutex_);
    if (noMap_) return RecordMap();
    RecordMap result = RecordMap::New();
    for (auto& thread : entryListByTaskNameByThreadName_) {
        std::lock_guard threadLock(thread.Value->mutex);
        const EntryListByTaskName& tasks = thread.Value->entryListByTaskName;
        EntryListByTaskName copy;
        if (!tasks.IsNull()) {
            copy = EntryListByTaskName::New();
            for (auto& task : tasks) {
                List<Entry_s> marks;
                if (!task.Value.IsNull()) {
                    marks = List<Entry_s>::New(task.Value.Count());
                    for (int32_t i = 0; i < task.Value.Count(); ++i) marks.Add(task.Value[i]);
                }
                copy.Add(task.Key, marks);
            }
        }
        result.Add(thread.Key, copy);
    }
    return result;
}

void ProfilerSession::set_entryListByTaskNameByThreadName(RecordMap map) {
    std::lock_guard lock(mutex_);
    entryListByTaskNameByThreadName_.Clear();
    noMap_ = map.IsNull();
    if (noMap_) return;
    for (auto& thread : map) {
        auto threadMap = make<ThreadMap>();
        threadMap->entryListByTaskName = thread.Value;
        entryListByTaskNameByThreadName_.Add(thread.Key, threadMap);
    }
}

ProfilerSession& session() {
    static ProfilerSession s;
    return s;
}

bool get_enabled() {
    return g_enabled.load(std::memory_order_relaxed);
}
void set_enabled(bool enabled) {
    g_enabled.store(enabled, std::memory_order_relaxed);
}

int64_t get_time() {
    return utils::get_ticks() - utils::TicksAtProgramStart();
}

String get_thread_name_for_marks() {
    String name = utils::get_current_thread_name();
    if (!String::IsNullOrEmpty(name)) return name;
    if (t_unnamedThreadName.IsNull())
        t_unnamedThreadName = "unknown" + String(std::to_string(static_cast<int64_t>(::gettid())));
    return t_unnamedThreadName;
}

int64_t add(const String& name, EntryTypeEnum type, const String& info, const String& part1,
            const String& part2, const String& part3, ProfilerSession::ThreadMap*& map) {
    const int64_t t = get_time();
    String detail = info;
    if (!part1.IsNull()) {
        t_builder.clear();
        t_builder += info.view();
        t_builder += part1.view();
        t_builder += part2.view();
        t_builder += part3.view();
        detail = String(t_builder);
    }
    map = &session().get_or_add_thread(get_thread_name_for_marks());
    std::lock_guard lock(map->mutex);
    if (map->entryListByTaskName.IsNull()) map->entryListByTaskName = EntryListByTaskName::New();
    List<Entry_s>* list = map->entryListByTaskName.find(name);
    if (list && list->IsNull()) *list = List<Entry_s>::New();
    if (!list) {
        map->entryListByTaskName.Add(name, List<Entry_s>::New());
        list = map->entryListByTaskName.find(name);
    }
    list->Add(Entry_s{type == EntryTypeEnum::end ? -t : t, detail});
    return t;
}

void begin(const String& name, const String& info, const String& part1, const String& part2,
           const String& part3) {
    if (!get_enabled()) return;
    ProfilerSession::ThreadMap* map = nullptr;
    const int64_t t = add(name, EntryTypeEnum::begin, info, part1, part2, part3, map);
    if (t_lastClean + cleanInterval >= t) return;
    t_lastClean = t;
    std::lock_guard lock(map->mutex);
    clean_old_stuff(t - maxTrackingTime, map->entryListByTaskName);
}

void end(const String& name, const String& info, const String& part1, const String& part2,
         const String& part3) {
    if (!get_enabled()) return;
    ProfilerSession::ThreadMap* map = nullptr;
    add(name, EntryTypeEnum::end, info, part1, part2, part3, map);
}

void clean_old_stuff(int64_t limit, EntryListByTaskName& map) {
    if (map.IsNull()) return;
    for (auto& section : map) {
        List<Entry_s>& list = section.Value;
        if (list.IsNull()) continue;
        int32_t keepFrom = 0;
        while (keepFrom < list.Count() && list[keepFrom].Time() < limit) ++keepFrom;
        if (keepFrom > 0) list.RemoveRange(0, keepFrom);
    }
}

Ptr<ProfilerSession> get_current_session_deep_clone() {
    set_enabled(false);
    auto copy = session().deep_clone();
    set_enabled(true);
    return copy;
}

List<int32_t>& frameTimeList() {
    static List<int32_t> list = List<int32_t>::New();
    return list;
}
List<int32_t>& spriteAmountList() {
    static List<int32_t> list = List<int32_t>::New();
    return list;
}
int64_t& perfTicks() {
    static int64_t ticks = 0;
    return ticks;
}

void reset_for_tests() {
    set_enabled(false);
    session().clear();
    t_lastClean = 0;
}

}  // namespace StoneFinchGames::CommonLib::profiler
