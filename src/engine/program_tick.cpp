#include "engine/program_tick.h"

#include <functional>
#include <utility>

#include "core/log.h"
#include "engine/localization.h"
#include "engine/main_loop.h"
#include "engine/neighbour_services.h"
#include "engine/profiler.h"

namespace StoneFinchGames::CommonLib::program {

namespace {

// Created once so that the per-frame path allocates nothing for it.
const std::function<void()>& do_update_delegate() {
    static const std::function<void()> delegate = [] { do_update(); };
    return delegate;
}

template <class F>
void section(const char* name, F&& body) {
    profiler::begin(name);
    body();
    profiler::end(name);
}

void call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

void update() {
    platform::main_loop_update(do_update_delegate());
}

void do_update() {
    NeighbourServices& services = neighbour_services();
    profiler::begin("program update");
    const std::pair<bool, int32_t> session =
        services.sessionState ? services.sessionState() : std::pair<bool, int32_t>(false, 0);
    utils::rec_line_number(__FILE__, 581);
    section("online receive_state_changes", [&] { call(services.receiveStateChanges); });
    call(services.playfabUpdate);
    section("update_before_game_state", [&] {
        if (services.updateBeforeGameState) services.updateBeforeGameState(session.first, session.second);
    });
    section("online send_inputs_and_global_state_changes_and_update_game_state",
            [&] { call(services.sendInputsAndUpdateGameState); });
    utils::rec_line_number(__FILE__, 597);
    section("update_after_game_state", [&] { call(services.updateAfterGameState); });
    set_window_title();
    profiler::end("program update");
}

void set_window_title() {
    const String title = utils::localize("GAME_TITLE");
    if (auto& setTitle = neighbour_services().setMainWindowTitle) setTitle(title);
}

}  // namespace StoneFinchGames::CommonLib::program
