#pragma once
// The host part of the `xna` module: the framework game (SDL2 window, event pump, update and draw once per
// frame), the graphics device with the chosen driver, wanted full-screen and v-sync state, window title and
// focus, the stop request, and the four message boxes of the program.
//
// Driver choice: `GraphicApiEnum` values other than Default are passed as the hint "FNA3D_FORCE_DRIVER"
// (the enumerator's name). Available here: OpenGL (the default) and "Recording", the recording driver
// without a window (headless runs without OpenGL; select it by setting the hint or the environment
// variable FNA3D_FORCE_DRIVER to "Recording"). D3D11, Vulkan and GMNX do not exist on this platform: forcing
// one fails, and `initialize` falls back to the default driver and saves that choice.
#include <functional>
#include <memory>

#include "core/str.h"
#include "engine/fw/graphics_device.h"
#include "engine/fw/xna_types.h"
#include "engine/game_frame.h"

namespace StoneFinchGames::CommonLib {

enum class GraphicApiEnum : int32_t { Default = 0, OpenGL = 1, D3D11 = 2, Vulkan = 3, GMNX = 4 };
const char* graphic_api_name(GraphicApiEnum api);

namespace xna {

// What the host needs from the settings (installed by the shell; defaults: can lose focus, nothing saved).
struct HostSettings {
    std::function<bool()> canLoseFocus;
    // Stores Default as the settings' graphics driver and writes the settings file.
    std::function<void(GraphicApiEnum)> save_graphic_api;
    // Called when the window's client size changed (the text texture cache flushes here).
    std::function<void()> onClientSizeChanged;
};
void set_host_settings(HostSettings settings);

// Test seams: the message box shown (returns the pressed button id, or negative when it cannot be shown),
// the process exit, and the desktop colour depth probe (bits per pixel, 0 when unreadable).
struct MessageBoxRequest {
    bool error = false;
    String title, message;
    std::vector<String> buttons;  // in the order handed to the windowing layer (ids 0, 1, ...)
};
void set_message_box_hook(std::function<int32_t(const MessageBoxRequest&)> hook);
void set_exit_hook(std::function<void(int32_t)> hook);
void set_color_depth_probe(std::function<int32_t()> probe);

// Raised out of the message box when the exit hook returns (tests); the process normally ends first.
struct ProcessExitRequested {
    int32_t code;
};

using UpdateOp = std::function<void()>;
using DrawOp = std::function<void(float)>;

// Creates the game, window and device (see the host's start-up steps). Fatal start errors (colour depth
// below 24 bits, a device that cannot be created) show the fatal box and end the process with exit code 1.
void initialize(UpdateOp update, DrawOp draw, UpdateOp endRun, bool fullScreen, bool vSync,
                GraphicApiEnum graphicApi);
// Ends the framework: device, window and SDL video.
void shutdown_host();
bool is_initialized();

void set_update_delegate(UpdateOp update);
void set_draw_delegate(DrawOp draw);

void set_full_screen(bool fullScreen);
void set_v_sync(bool vSync);
bool get_shouldBeFullScreen();
bool get_shouldVSync();
// The device manager's applied display state: set by the display change at the end of an update (the
// window and the back buffer follow it); changesApplied counts the changes applied since `initialize`.
struct DisplayState {
    bool fullScreen = false;
    bool vSync = true;
    int32_t backBufferWidth = 0, backBufferHeight = 0;
    int32_t changesApplied = 0;
};
DisplayState get_display_state();
// The window viewport stored by the last draw.
WindowViewport get_frame_window_viewport();
bool MainWindowIsActive();
void set_MainWindowTitle(const String& title);
String get_MainWindowTitle();
// Asks the loop to stop; no draw happens afterwards.
void exit();
bool exit_requested();
const char* driver_name();

// One framework frame: pump events, update, apply wanted display state, draw and present.
void RunOneFrame();
// Runs frames until exit() or the window closes, then calls the end-of-run operation.
void Run();

// Message boxes. Empty or missing texts raise ArgumentException("null or empty string") naming the argument.
[[noreturn]] void show_runtime_error_message_box_and_exit(const String& title, const String& message,
                                                          int32_t exitCode = 1);
bool show_runtime_error_can_retry(const String& title, const String& message);
int32_t show_runtime_error(const String& title, const String& message, const String& button0,
                           const String& button1, const String& button2);
int32_t show_message_box_ok(const String& title, const String& message);

}  // namespace xna
}  // namespace StoneFinchGames::CommonLib
