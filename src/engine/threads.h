#pragma once
// Threads of the `utils` module: every worker starts the same way (a name, and a guard that hands an
// escaped error to the crash report and ends the process), and long-lived "resident" workers register so
// that shutdown can ask them to stop and wait for them.
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "core/ptr.h"
#include "core/random_generator.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

// A started thread. The handle may be dropped at any time; the thread runs on regardless. Its system
// thread is joined as soon as its end is known: when `IsAlive` answers false or `Join` returns, when the
// next thread finishes, at shutdown, and at the end of the process.
class Thread {
public:
    const String& Name() const { return name_; }
    // Started and not yet finished.
    bool IsAlive() const;
    // Blocks until the body has returned.
    void Join() const;

private:
    friend Ptr<Thread> make_thread_state(const String& name);
    friend void run_thread_body(const Ptr<Thread>& self, const std::function<void()>& body);
    explicit Thread(String name) : name_(std::move(name)) {}
    String name_;
    mutable std::mutex mutex_;
    mutable std::condition_variable finished_cv_;
    bool alive_ = true;
};

namespace utils {

// Randomness outside the simulation (menus, effects); start-up seeds it. Game state never draws from it.
extern RandomGenerator random;

// The exit code of a process ended by an error (an error escaping a worker, a fatal start-up failure).
constexpr int ErrorExitCode = 1;

// Receives an error that escaped a worker thread's body, before the process ends. Start-up installs the
// crash report here; without one, the error's type and message are written to standard error.
using CrashReportHook = std::function<void(std::exception_ptr error)>;
void set_crash_report_hook(CrashReportHook hook);

// Marks the calling thread as the main thread and names it "main".
void set_as_main_thread();
bool is_main_thread();
// The name the calling thread was started with ("main" for the main thread); empty when unnamed.
String get_current_thread_name();

// Starts a thread running body under the guard: an error escaping body goes to the crash report hook,
// then the process ends with ErrorExitCode.
Ptr<Thread> start_thread(std::function<void()> body, const String& name = String());
// start_thread, then registers the thread as resident.
Ptr<Thread> start_resident_thread(std::function<void()> body, const String& name);
// Unregisters a resident thread (absent thread, or one not registered: nothing).
void remove_resident_thread(const Ptr<Thread>& thread);
// The registered resident threads.
std::vector<Ptr<Thread>> get_resident_threads();

// The stop request that resident bodies poll. It can be set once and never withdrawn: writing false
// raises InvalidOperationException.
bool ResidentThreadsShouldTerminate();
void set_ResidentThreadsShouldTerminate(bool value);

// How long shutdown waits for resident threads before it goes on without them.
constexpr int64_t ResidentThreadsShutdownTimeoutSeconds = 10;

// Sets the stop request and waits, polling every 100 ms, until no registered thread is alive; onWait
// (when given) runs once per round that still found a live thread. After
// ResidentThreadsShutdownTimeoutSeconds (on the tick counter) the threads still running are logged and
// shutdown goes on.
void shutdown_resident_threads(const std::function<void()>& onWait = nullptr);

// Joins every started thread whose body has returned; one still running is left as it is. Returns the number
// of started threads not joined yet (running ones, and a finished one whose clean-up someone else awaits).
// Shutdown calls it once the resident threads have ended.
size_t join_finished_threads();
// The number of started threads not joined yet (joins nothing).
size_t unjoined_thread_count();

// Back to the start state (no stop request, no registered threads). For tests only.
void reset_resident_threads_for_tests();

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
