#pragma once
// `profiler`: named sections of work recorded per thread and per section name as begin and end marks with a
// time stamp, keeping roughly the last minute of marks. Off by default; a debug toggle switches it on, and
// the game dump switches it off while it copies the marks. A disabled begin or end costs one flag test.
//
// Any thread may record. Each thread writes only its own map, under that map's lock; the deep copy takes
// each map's lock in turn.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "core/array.h"
#include "core/dictionary.h"
#include "core/ptr.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib::profiler {

enum class EntryTypeEnum : int32_t { begin = 0, end = 1 };

// One mark: its time in counter ticks since program start, stored negated for an end mark.
struct Entry_s {
    int64_t internalTimeAndType = 0;
    String info;

    // The time with its sign removed; the most negative value raises OverflowException.
    int64_t Time() const;
    EntryTypeEnum Type() const { return internalTimeAndType < 0 ? EntryTypeEnum::end : EntryTypeEnum::begin; }
};

using EntryListByTaskName = Dictionary<String, List<Entry_s>>;

class ProfilerSession {
public:
    // One thread's marks: section name -> marks in the order added.
    struct ThreadMap {
        std::mutex mutex;
        EntryListByTaskName entryListByTaskName = EntryListByTaskName::New();
    };

    // The thread's map, created on first use.
    ThreadMap& get_or_add_thread(const String& threadName);
    // A copy of every thread's marks: (thread name, (section name, marks)), in first-use order.
    std::vector<std::pair<String, std::vector<std::pair<String, std::vector<Entry_s>>>>> snapshot() const;
    Ptr<ProfilerSession> deep_clone() const;

    // The record form of the marks: thread name -> section name -> marks. The getter builds a copy under
    // the session's and each thread's lock, so writing, copying or comparing a session never races with
    // the threads that still fill it; the setter replaces every thread's marks under the same locks. A null
    // map stands for a session without one (what a record may hold).
    using RecordMap = Dictionary<String, EntryListByTaskName>;
    RecordMap get_entryListByTaskNameByThreadName() const;
    void set_entryListByTaskNameByThreadName(RecordMap map);
    // An estimate in bytes of the session's memory.
    int32_t get_size() const;
    void clear();

private:
    mutable std::mutex mutex_;  // guards the thread-name map itself
    bool noMap_ = false;        // the record form holds no map at all
    Dictionary<String, Ptr<ThreadMap>> entryListByTaskNameByThreadName_ =
        Dictionary<String, Ptr<ThreadMap>>::New();
};

constexpr int64_t cleanInterval = 300'000'000;    // 30 s at 10 MHz: minimum time between two clean-ups
constexpr int64_t maxTrackingTime = 600'000'000;  // 60 s: marks older than this go at a clean-up

bool get_enabled();
void set_enabled(bool enabled);

// Adds a begin mark when enabled, and drops this thread's old marks when a clean-up is due.
void begin(const String& name, const String& info = String(), const String& part1 = String(),
           const String& part2 = String(), const String& part3 = String());
// Adds an end mark when enabled. Sections are not matched.
void end(const String& name, const String& info = String(), const String& part1 = String(),
         const String& part2 = String(), const String& part3 = String());
// Adds a mark unconditionally and returns its time; map receives the calling thread's map.
int64_t add(const String& name, EntryTypeEnum type, const String& info, const String& part1,
            const String& part2, const String& part3, ProfilerSession::ThreadMap*& map);
// Counter ticks since program start.
int64_t get_time();
// Removes from each section list the leading marks older than limit; emptied lists stay.
void clean_old_stuff(int64_t limit, EntryListByTaskName& map);
// A deep copy of the session; recording is off during the copy and on afterwards.
Ptr<ProfilerSession> get_current_session_deep_clone();
ProfilerSession& session();

// The name the profiler files the calling thread's marks under: its thread name, or "unknown" followed by a
// number unique to the thread.
String get_thread_name_for_marks();

// Storage of the game's automatic performance test; the profiler does not use it.
List<int32_t>& frameTimeList();
List<int32_t>& spriteAmountList();
int64_t& perfTicks();

// Empties the session, disables recording and forgets the calling thread's last clean-up. For tests.
void reset_for_tests();

// Brackets a scope with begin and end of one section.
class Section {
public:
    explicit Section(const String& name) : name_(name) { begin(name_); }
    ~Section() { end(name_); }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

private:
    String name_;
};

}  // namespace StoneFinchGames::CommonLib::profiler
