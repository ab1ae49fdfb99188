#include "core/clock.h"

#include <atomic>
#include <chrono>

#include "core/exceptions.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib {

namespace {
std::atomic<bool> g_fake_installed{false};
std::atomic<int64_t> g_fake_ticks{0};
std::atomic<int64_t> g_ticks_at_program_start{0};
}  // namespace

namespace utils {

int64_t get_ticks() {
    if (g_fake_installed.load(std::memory_order_acquire)) return g_fake_ticks.load(std::memory_order_acquire);
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    return static_cast<int64_t>(ns / 100);
}

int64_t TicksAtProgramStart() {
    return g_ticks_at_program_start.load(std::memory_order_acquire);
}
void set_ticks_at_program_start(int64_t ticks) {
    g_ticks_at_program_start.store(ticks, std::memory_order_release);
}

}  // namespace utils

FakeClock::FakeClock(int64_t start_ticks) {
    if (g_fake_installed.exchange(true))
        throw InvalidOperationException("A fake clock is already installed.");
    g_fake_ticks.store(start_ticks);
}
FakeClock::~FakeClock() {
    g_fake_installed.store(false);
}
void FakeClock::set(int64_t ticks) {
    g_fake_ticks.store(ticks, std::memory_order_release);
}
void FakeClock::advance(int64_t ticks) {
    g_fake_ticks.store(wrap::add(g_fake_ticks.load(), ticks));
}
void FakeClock::advance_seconds(double seconds) {
    advance(static_cast<int64_t>(seconds * static_cast<double>(utils::TicksPerSecond())));
}
int64_t FakeClock::now() const {
    return g_fake_ticks.load(std::memory_order_acquire);
}

}  // namespace StoneFinchGames::CommonLib
