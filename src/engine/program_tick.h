#pragma once
// The simulation tick of `program` and the update operation that hands it to the fixed-step driver.
// Main thread only; errors are not caught here and end in the crash report.
namespace StoneFinchGames::CommonLib::program {

// The framework host's update operation after start-up: the fixed-step driver with do_update as its tick.
void update();

// One tick, in this order, each step in its profiler section: receive online state changes; poll analytics;
// the game's before-state hook (with the session flag and id as they stood before the tick); send inputs
// and advance the simulation; the game's after-state hook; the window title.
void do_update();

// Sets the main window title to the localised "GAME_TITLE".
void set_window_title();

}  // namespace StoneFinchGames::CommonLib::program
