#include "engine/threads.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/clock.h"
#include "core/exceptions.h"
#include "core/log.h"

namespace StoneFinchGames::CommonLib {

namespace {

thread_local bool t_is_main_thread = false;
thread_local String t_thread_name;

std::mutex g_hook_mutex;
utils::CrashReportHook g_crash_report_hook;

std::mutex g_resident_mutex;
std::vector<Ptr<Thread>> g_resident_threads;
std::atomic<bool> g_should_terminate{false};

// Every started thread whose system thread is neither joined nor detached yet. A thread is joined as soon
// as someone learns that its body has returned: its owner (`IsAlive` answering false, `Join`), the next
// thread to finish (so that at most one finished thread waits), shutdown, and the end of the process.
struct StartedThread {
    Ptr<Thread> state;
    std::thread os_thread;
    bool finished = false;  // the body has returned; only the thread's own clean-up may still run
};
std::mutex& started_mutex() {
    static auto* m = new std::mutex();  // never destroyed: a thread still running at exit may use it
    return *m;
}
std::vector<StartedThread>& started_threads() {
    static auto* list = new std::vector<StartedThread>();
    return *list;
}

void join_all(std::vector<std::thread>& threads) {
    for (auto& t : threads) t.join();
}

// Takes the system thread of `state` out of the list (caller holds the lock); an empty handle when someone
// else has it already or when it is the calling thread.
std::thread take_started(const Thread* state) {
    auto& list = started_threads();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->state.get() != state) continue;
        if (it->os_thread.get_id() == std::this_thread::get_id()) return std::thread();
        std::thread t = std::move(it->os_thread);
        list.erase(it);
        return t;
    }
    return std::thread();
}

// Takes every finished thread but the caller out of the list (caller holds the lock).
std::vector<std::thread> take_finished() {
    std::vector<std::thread> finished;
    auto& list = started_threads();
    for (auto it = list.begin(); it != list.end();) {
        if (it->finished && it->os_thread.get_id() != std::this_thread::get_id()) {
            finished.push_back(std::move(it->os_thread));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    return finished;
}

// Joins a thread whose body has returned: the join waits only for its clean-up.
void join_started(const Thread* state) {
    std::thread t;
    {
        std::lock_guard<std::mutex> lock(started_mutex());
        t = take_started(state);
    }
    if (t.joinable()) t.join();
}

// At the end of the process the finished threads are joined; one still running (shutdown gave up on it)
// is let go, so that it cannot hold the process open.
struct JoinAtExit {
    ~JoinAtExit() {
        std::vector<std::thread> finished;
        {
            std::lock_guard<std::mutex> lock(started_mutex());
            finished = take_finished();
            for (auto& s : started_threads())
                if (s.os_thread.joinable()) s.os_thread.detach();
            started_threads().clear();
        }
        join_all(finished);
    }
} g_join_at_exit;

void set_os_thread_name(const String& name) {
    // The kernel keeps at most 15 bytes of a thread name.
    std::string n = name.str().substr(0, 15);
    pthread_setname_np(pthread_self(), n.c_str());
}

void default_crash_report(std::exception_ptr error) {
    std::string text = "Unhandled error on thread \"" + t_thread_name.str() + "\": ";
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        text += std::string(e.TypeName()) + ": " + e.Message().str();
    } catch (const std::exception& e) {
        text += e.what();
    } catch (...) {
        text += "unknown error";
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

void sleep_ms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

bool Thread::IsAlive() const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (alive_) return true;
    }
    join_started(this);
    return false;
}

void Thread::Join() const {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        finished_cv_.wait(lock, [this] { return !alive_; });
    }
    join_started(this);
}

Ptr<Thread> make_thread_state(const String& name) {
    return Ptr<Thread>(new Thread(name.IsNull() ? String("") : name));
}

void run_thread_body(const Ptr<Thread>& self, const std::function<void()>& body) {
    t_thread_name = self->name_;
    if (!self->name_.IsEmpty()) set_os_thread_name(self->name_);
    // Number formatting and parsing in this program never depend on the C locale, so every thread is
    // in the invariant culture without further set-up.
    try {
        body();
    } catch (...) {
        utils::CrashReportHook hook;
        {
            std::lock_guard<std::mutex> lock(g_hook_mutex);
            hook = g_crash_report_hook;
        }
        try {
            if (hook)
                hook(std::current_exception());
            else
                default_crash_report(std::current_exception());
        } catch (...) {
            std::fprintf(stderr, "The crash report failed on thread \"%s\".\n", self->name_.c_str());
        }
        std::fflush(nullptr);
        std::_Exit(utils::ErrorExitCode);
    }
    {
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->alive_ = false;
    }
    self->finished_cv_.notify_all();
    // Marks this thread finished and joins the threads that finished before it. Taking them and marking
    // happen under one lock, so no two finishing threads wait for each other.
    std::vector<std::thread> earlier;
    {
        std::lock_guard<std::mutex> lock(started_mutex());
        earlier = take_finished();
        for (auto& s : started_threads())
            if (s.state == self) s.finished = true;
    }
    join_all(earlier);
}

namespace utils {

RandomGenerator random;

void set_crash_report_hook(CrashReportHook hook) {
    std::lock_guard<std::mutex> lock(g_hook_mutex);
    g_crash_report_hook = std::move(hook);
}

void set_as_main_thread() {
    t_is_main_thread = true;
    t_thread_name = "main";
    // The system name of the main thread is the process's own name (what process lists show), so it
    // keeps it; "main" is the name this program knows it by.
}

bool is_main_thread() {
    return t_is_main_thread;
}

String get_current_thread_name() {
    return t_thread_name.IsNull() ? String("") : t_thread_name;
}

Ptr<Thread> start_thread(std::function<void()> body, const String& name) {
    Ptr<Thread> thread = make_thread_state(name);
    // Listed before the thread can finish: its end takes the same lock.
    std::lock_guard<std::mutex> lock(started_mutex());
    started_threads().push_back(StartedThread{
        thread, std::thread([thread, body = std::move(body)] { run_thread_body(thread, body); })});
    return thread;
}

Ptr<Thread> start_resident_thread(std::function<void()> body, const String& name) {
    Ptr<Thread> thread = start_thread(std::move(body), name);
    std::lock_guard<std::mutex> lock(g_resident_mutex);
    g_resident_threads.push_back(thread);
    return thread;
}

void remove_resident_thread(const Ptr<Thread>& thread) {
    if (!thread) return;
    std::lock_guard<std::mutex> lock(g_resident_mutex);
    for (auto it = g_resident_threads.begin(); it != g_resident_threads.end(); ++it) {
        if (*it == thread) {
            g_resident_threads.erase(it);
            return;
        }
    }
}

std::vector<Ptr<Thread>> get_resident_threads() {
    std::lock_guard<std::mutex> lock(g_resident_mutex);
    return g_resident_threads;
}

bool ResidentThreadsShouldTerminate() {
    return g_should_terminate.load(std::memory_order_acquire);
}

void set_ResidentThreadsShouldTerminate(bool value) {
    if (!value) throw InvalidOperationException("The stop request of resident threads cannot be withdrawn.");
    g_should_terminate.store(true, std::memory_order_release);
}

void shutdown_resident_threads(const std::function<void()>& onWait) {
    set_ResidentThreadsShouldTerminate(true);
    const int64_t start = get_ticks();
    for (;;) {
        sleep_ms(100);
        std::vector<Ptr<Thread>> threads = get_resident_threads();
        std::vector<Ptr<Thread>> alive;
        for (const auto& t : threads) {
            if (t->IsAlive()) {
                alive.push_back(t);
                sleep_ms(100);
            }
        }
        if (alive.empty()) {
            join_finished_threads();
            return;
        }
        if (get_ticks() - start >= ResidentThreadsShutdownTimeoutSeconds * TicksPerSecond()) {
            String names = "";
            for (size_t i = 0; i < alive.size(); ++i)
                names = names + (i ? ", " : "") + "\"" + alive[i]->Name() + "\"";
            log_write_line(
                "Thread",
                "Shutdown goes on without waiting longer for resident threads still running: " + names,
                LogImportanceEnum::error);
            return;
        }
        if (onWait) onWait();
    }
}

size_t join_finished_threads() {
    std::vector<std::thread> finished;
    size_t left = 0;
    {
        std::lock_guard<std::mutex> lock(started_mutex());
        finished = take_finished();
        left = started_threads().size();
    }
    join_all(finished);
    return left;
}

size_t unjoined_thread_count() {
    std::lock_guard<std::mutex> lock(started_mutex());
    return started_threads().size();
}

void reset_resident_threads_for_tests() {
    std::lock_guard<std::mutex> lock(g_resident_mutex);
    g_resident_threads.clear();
    g_should_terminate.store(false);
}

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
