#include "engine/fw/xna_host.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/exceptions.h"
#include "core/log.h"
#include "engine/game_frame.h"
#include "engine/native_dialogs.h"
#include "engine/profiler.h"
#include "engine/text_texture_cache.h"
#include "engine/fw/fna_logger.h"
#include "engine/fw/game_window.h"
#include "engine/fw/gl_driver.h"
#include "engine/fw/platform_input.h"
#include "engine/fw/platform_strict.h"
#include "engine/fw/recording_driver.h"
#include "engine/fw/xna_render.h"

namespace StoneFinchGames::CommonLib {

using namespace PlatformStrict;

const char* graphic_api_name(GraphicApiEnum api) {
    switch (api) {
        case GraphicApiEnum::Default:
            return "Default";
        case GraphicApiEnum::OpenGL:
            return "OpenGL";
        case GraphicApiEnum::D3D11:
            return "D3D11";
        case GraphicApiEnum::Vulkan:
            return "Vulkan";
        case GraphicApiEnum::GMNX:
            return "GMNX";
    }
    return "Default";
}

namespace xna {

namespace {

struct Host {
    HostSettings settings;
    std::function<int32_t(const MessageBoxRequest&)> messageBox;
    std::function<void(int32_t)> exitHook;
    std::function<int32_t()> colorDepth;
    std::unique_ptr<GameWindow> window;
    Ptr<GraphicsDriver> driver;
    Ptr<GraphicsDevice> device;
    // The game class: the three operations and what each framework update and draw does with them.
    StoneFinchGameFrame frame;
    GraphicApiEnum graphicApi = GraphicApiEnum::Default;  // the settings' choice after any fallback
    bool shouldBeFullScreen = false, shouldVSync = true;
    DisplayState display;  // the device manager's applied state
    bool exitRequested = false, initialized = false, ownsVideo = false, ownsGameControllers = false;
    std::chrono::steady_clock::time_point lastDraw = std::chrono::steady_clock::now();
};

Host& host() {
    static Host h;
    return h;
}

void check_text(const String& text, const char* name) {
    if (String::IsNullOrEmpty(text))
        throw ArgumentException(String(std::string("null or empty string\nParameter name: ") + name));
}

int32_t show_box(const MessageBoxRequest& r) {
    auto& h = host();
    if (h.messageBox) return h.messageBox(r);
    // Also on the console: a headless run cannot show the box.
    std::fprintf(stderr, "%s: %s\n", r.title.c_str(), r.message.c_str());
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < r.buttons.size(); ++i) buttons.push_back({0, int(i), r.buttons[i].c_str()});
    SDL_MessageBoxData data{};
    data.flags = r.error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    data.title = r.title.c_str();
    data.message = r.message.c_str();
    data.numbuttons = int(buttons.size());
    data.buttons = buttons.data();
    int pressed = -1;
    int status = SDL_ShowMessageBox(&data, &pressed);
    if (status < 0) return status;
    return pressed;
}

[[noreturn]] void end_process(int32_t code) {
    auto& h = host();
    if (h.exitHook) {
        h.exitHook(code);
        throw ProcessExitRequested{code};
    }
    std::exit(code);
}

int32_t desktop_bits_per_pixel() {
    auto& h = host();
    if (h.colorDepth) return h.colorDepth();
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
    return int32_t((mode.format >> 8) & 0xFF);
}

// The driver named by the hint (empty = default), with its window where it needs one.
void create_game(bool fullScreen, bool vSync) {
    auto& h = host();
    const char* forced = SDL_GetHint("FNA3D_FORCE_DRIVER");
    std::string name = forced ? forced : "";
    if (name.empty() || name == "OpenGL") {
        GameWindow::Options o;
        o.fullScreen = false;  // applied by the first update that runs an update operation
        o.vSync = vSync;
        (void)fullScreen;
        h.window = std::make_unique<GameWindow>(o);
        h.driver = std::make_shared<GLDriver>(h.window->window());
    } else if (name == "Recording") {
        auto recording = std::make_shared<RecordingDriver>();
        recording->set_keep_last_frame_only(true);  // a headless run presents frames without end
        h.driver = recording;
    } else {
        throw InvalidOperationException(String("The graphics driver \"" + name + "\" is not available here"));
    }
}

BackBufferSize display_mode_size(const SDL_DisplayMode& mode) {
    return {int32_t(mode.w), int32_t(mode.h)};
}

// The largest and the current display mode of display 0 (the windowing layer lists modes largest first);
// the framework's default back buffer stands in for a mode that cannot be read.
BackBufferSize largest_display_mode() {
    SDL_DisplayMode best{};
    bool found = false;
    for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        if (!found || int64_t(m.w) * m.h > int64_t(best.w) * best.h) best = m, found = true;
    }
    return found ? display_mode_size(best) : BackBufferSize{800, 480};
}

BackBufferSize current_display_mode() {
    SDL_DisplayMode m;
    if (SDL_GetCurrentDisplayMode(0, &m) != 0) return {800, 480};
    return display_mode_size(m);
}

// The pending display change at the end of an update: the device manager takes the wanted full-screen and
// v-sync state, the back buffer the size of a display mode (full screen) or the framework's default
// 800 x 480 (windowed), and the device is reset.
void apply_display_change() {
    auto& h = host();
    DisplayState& d = h.display;
    if (d.fullScreen == h.shouldBeFullScreen && d.vSync == h.shouldVSync) return;
    d.fullScreen = h.shouldBeFullScreen;
    const char* highDpi = SDL_getenv("FNA_GRAPHICS_ENABLE_HIGHDPI");
    const BackBufferSize size = get_back_buffer_size(d.fullScreen, highDpi && std::string(highDpi) == "1",
                                                     largest_display_mode(), current_display_mode());
    d.backBufferWidth = size.width;
    d.backBufferHeight = size.height;
    d.vSync = h.shouldVSync;
    ++d.changesApplied;
    if (h.window) {
        h.window->set_full_screen(d.fullScreen);
        if (!d.fullScreen) h.window->set_size(size.width, size.height);
        h.window->set_v_sync(d.vSync);
    }
    if (auto* recording = dynamic_cast<RecordingDriver*>(h.driver.get()))
        recording->set_back_buffer_size(size.width, size.height);
    if (h.device) h.device->ResetBackBuffer();
}

// The window viewport of a draw: with the OpenGL driver chosen in the settings, the client area at the
// bottom of the back buffer; otherwise the whole back buffer. The render part takes it as the window's.
WindowViewport window_viewport() {
    auto& h = host();
    const Vector2 backBuffer = h.device->BackBufferSize();
    int clientWidth = int(backBuffer.X), clientHeight = int(backBuffer.Y);
    if (h.window) SDL_GetWindowSize(h.window->window(), &clientWidth, &clientHeight);
    const WindowViewport v = compute_window_viewport(h.graphicApi == GraphicApiEnum::OpenGL, clientWidth,
                                                     clientHeight, int32_t(backBuffer.X), int32_t(backBuffer.Y));
    Viewport viewport(v.x, v.y, v.width, v.height);
    viewport.MinDepth = v.minDepth;
    viewport.MaxDepth = v.maxDepth;
    set_current_window_viewport(viewport);
    return v;
}

// The open-file picker leaves full screen while it is shown and comes back to desktop full screen: it reads
// and sets the game window's mode. Without a window (the recording driver) the window counts as windowed.
void install_dialog_window_services() {
    utils::DialogWindowServices& services = utils::dialog_window_services();
    services.getScreenMode = [] {
        auto& h = host();
        if (!h.window) return utils::WindowScreenModeEnum::windowed;
        const Uint32 flags = SDL_GetWindowFlags(h.window->window());
        if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP)
            return utils::WindowScreenModeEnum::desktopFullScreen;
        if (flags & SDL_WINDOW_FULLSCREEN) return utils::WindowScreenModeEnum::exclusiveFullScreen;
        return utils::WindowScreenModeEnum::windowed;
    };
    services.setScreenMode = [](utils::WindowScreenModeEnum mode) {
        auto& h = host();
        if (!h.window) return;
        Uint32 flags = 0;
        if (mode == utils::WindowScreenModeEnum::desktopFullScreen) flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (mode == utils::WindowScreenModeEnum::exclusiveFullScreen) flags = SDL_WINDOW_FULLSCREEN;
        if (SDL_SetWindowFullscreen(h.window->window(), flags) != 0)
            utils::log_write_line("FNA", String(std::string("The window mode cannot change: ") + SDL_GetError()),
                                  LogImportanceEnum::warning);
    };
}

}  // namespace

void set_host_settings(HostSettings settings) {
    host().settings = std::move(settings);
}
void set_message_box_hook(std::function<int32_t(const MessageBoxRequest&)> hook) {
    host().messageBox = std::move(hook);
}
void set_exit_hook(std::function<void(int32_t)> hook) {
    host().exitHook = std::move(hook);
}
void set_color_depth_probe(std::function<int32_t()> probe) {
    host().colorDepth = std::move(probe);
}

void initialize(UpdateOp update, DrawOp draw, UpdateOp endRun, bool fullScreen, bool vSync,
                GraphicApiEnum graphicApi) {
    auto& h = host();
    if (h.initialized) throw InvalidOperationException("The framework host is already initialised");
    // 1. Framework messages go to the log.
    FNALoggerEXT::LogInfo = [](const String& t) { utils::log_write_line("FNA", t, LogImportanceEnum::info); };
    FNALoggerEXT::LogWarn = [](const String& t) {
        utils::log_write_line("FNA", t, LogImportanceEnum::warning);
    };
    FNALoggerEXT::LogError = [](const String& t) {
        utils::log_write_line("FNA", t, LogImportanceEnum::error);
    };
    FNALoggerEXT::Initialize();
    FNALoggerEXT::HookFNA3D();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            show_runtime_error_message_box_and_exit(
                "Fatal Error!", String(std::string("The window system cannot start: ") + SDL_GetError()));
        }
        h.ownsVideo = true;
    }
    // Game pads: without the controller subsystem every pad reads as disconnected. A machine without one
    // plays with the keyboard, so a failure here is only logged.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
            h.ownsGameControllers = true;
        else
            utils::log_write_line("FNA", String(std::string("Game pads are not available: ") + SDL_GetError()),
                                  LogImportanceEnum::warning);
    }
    platform_strict::release_all_keys();
    // 2. The game, with a forced driver first when one is chosen.
    try {
        if (graphicApi != GraphicApiEnum::Default) {
            SDL_SetHint("FNA3D_FORCE_DRIVER", graphic_api_name(graphicApi));
            try {
                create_game(fullScreen, vSync);
            } catch (const std::exception& e) {
                utils::log_write_line(
                    "FNA",
                    String(std::string("Forced graphics driver failed, using the default: ") + e.what()),
                    LogImportanceEnum::warning);
                h.window.reset();
                h.driver.reset();
                graphicApi = GraphicApiEnum::Default;
                if (h.settings.save_graphic_api) h.settings.save_graphic_api(GraphicApiEnum::Default);
                SDL_ClearHints();
                create_game(fullScreen, vSync);
            }
        } else {
            create_game(fullScreen, vSync);
        }
    } catch (const std::exception& e) {
        show_runtime_error_message_box_and_exit(
            "Fatal Error!", String(std::string("The graphics device cannot be created.\n") + e.what()));
    }
    // 3. Minimise on focus loss only when the window may lose focus.
    bool canLoseFocus = !h.settings.canLoseFocus || h.settings.canLoseFocus();
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, canLoseFocus ? "1" : "0");
    // 4. The framework's profiler sections go to the profiler (which records them only while enabled).
    FNALoggerEXT::profilerBeginDelegate = [](const String& section) { profiler::begin(section); };
    FNALoggerEXT::profilerEndDelegate = [](const String& section) { profiler::end(section); };
    // 5. Colour depth.
    if (desktop_bits_per_pixel() < 24) {
        h.window.reset();
        h.driver.reset();
        show_runtime_error_message_box_and_exit("Fatal Error!",
                                                "16-bit color depth and lower not supported.\nChange your "
                                                "desktop to 24 or 32 bits and try again.");
    }
    // 6–11. The device for the window, resizable, no fixed step of its own.
    try {
        h.device = std::make_shared<GraphicsDevice>(h.driver);
        FNALoggerEXT::throw_on_error();
    } catch (const std::exception& e) {
        h.device.reset();
        h.window.reset();
        h.driver.reset();
        show_runtime_error_message_box_and_exit(
            "Fatal Error!", String(std::string("The graphics device cannot be created.\n") + e.what()));
    }
    if (h.window) h.window->set_resizable(true);
    install_dialog_window_services();
    h.graphicApi = graphicApi;
    h.shouldBeFullScreen = fullScreen;
    h.shouldVSync = vSync;
    // The window starts windowed; the first update that runs an update operation applies full screen.
    const Vector2 backBuffer = h.device->BackBufferSize();
    h.display = DisplayState{false, vSync, int32_t(backBuffer.X), int32_t(backBuffer.Y), 0};
    h.frame = StoneFinchGameFrame();
    h.frame.applyDisplayChange = apply_display_change;
    h.frame.windowViewport = window_viewport;
    h.exitRequested = false;
    h.initialized = true;
    // 14–17. Sprite batch, samplers 1..15, blend factor (contents of targets are always preserved here).
    attach_device(h.device);
    platform_strict::graphics_initialize(*h.device);
    set_current_window_viewport(h.device->get_Viewport());
    // 11. One frame with no operations installed.
    RunOneFrame();
    // 18.
    h.frame.updateOperation = std::move(update);
    h.frame.drawOperation = std::move(draw);
    h.frame.endRunOperation = std::move(endRun);
}

void shutdown_host() {
    auto& h = host();
    platform_strict::graphics_shutdown();
    detach_device();
    h.device.reset();
    h.driver.reset();
    h.window.reset();
    utils::dialog_window_services() = {};
    platform_strict::close_sdl_game_pads();
    platform_strict::release_all_keys();
    if (h.ownsGameControllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    h.ownsGameControllers = false;
    if (h.ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    h.ownsVideo = false;
    h.initialized = false;
    h.frame = StoneFinchGameFrame();
}

bool is_initialized() {
    return host().initialized;
}
void set_update_delegate(UpdateOp update) {
    host().frame.updateOperation = std::move(update);
}
void set_draw_delegate(DrawOp draw) {
    host().frame.drawOperation = std::move(draw);
}
void set_full_screen(bool fullScreen) {
    host().shouldBeFullScreen = fullScreen;
}
void set_v_sync(bool vSync) {
    host().shouldVSync = vSync;
}
bool get_shouldBeFullScreen() {
    return host().shouldBeFullScreen;
}
bool get_shouldVSync() {
    return host().shouldVSync;
}
DisplayState get_display_state() {
    return host().display;
}
WindowViewport get_frame_window_viewport() {
    return host().frame.currentWindowViewport();
}

bool MainWindowIsActive() {
    auto& h = host();
    bool canLoseFocus = !h.settings.canLoseFocus || h.settings.canLoseFocus();
    if (!canLoseFocus) return true;
    return h.window ? h.window->has_focus() : true;
}

void set_MainWindowTitle(const String& title) {
    auto& h = host();
    if (h.window && h.window->title() != title) h.window->set_title(title);
}

String get_MainWindowTitle() {
    return host().window ? host().window->title() : String("");
}
void exit() {
    host().exitRequested = true;
}
bool exit_requested() {
    return host().exitRequested;
}
const char* driver_name() {
    return host().driver ? host().driver->Name() : "";
}

void RunOneFrame() {
    auto& h = host();
    if (!h.initialized) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) h.exitRequested = true;
        if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && !e.key.repeat)
            platform_strict::on_key_event(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && h.device) {
            h.device->ResetBackBuffer();
            // Rendered texts are sized for the old client area.
            text_texture_cache::flush();
            if (h.settings.onClientSizeChanged) h.settings.onClientSizeChanged();
        }
    }
    // Update: the update operation, then the pending display change.
    h.frame.Update();
    // The stop request suppresses drawing; a draw already running ignores a nested frame.
    if (h.exitRequested || h.frame.isDrawing()) return;
    const auto now = std::chrono::steady_clock::now();
    const int64_t elapsedTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(now - h.lastDraw).count() / 100;
    h.lastDraw = now;
    h.frame.Draw(elapsedTicks);
    h.device->Present();
    FNALoggerEXT::throw_on_error();
}

void Run() {
    auto& h = host();
    while (h.initialized && !h.exitRequested) RunOneFrame();
    h.frame.EndRun();
}

[[noreturn]] void show_runtime_error_message_box_and_exit(const String& title, const String& message,
                                                          int32_t exitCode) {
    check_text(title, "title");
    check_text(message, "message");
    utils::log_write_line("Fatal", String(title.str() + " " + message.str()), LogImportanceEnum::fatal);
    show_box({true, title, message, {String("OK")}});
    end_process(exitCode);
}

bool show_runtime_error_can_retry(const String& title, const String& message) {
    check_text(title, "title");
    check_text(message, "message");
    return show_box({true, title, message, {String("Exit"), String("Retry")}}) == 1;
}

int32_t show_runtime_error(const String& title, const String& message, const String& button0,
                           const String& button1, const String& button2) {
    check_text(title, "title");
    check_text(message, "message");
    check_text(button0, "button0");
    check_text(button1, "button1");
    check_text(button2, "button2");
    int32_t id = show_box({true, title, message, {button2, button1, button0}});
    if (id < 0 || id > 2) id = 0;
    return 2 - id;
}

int32_t show_message_box_ok(const String& title, const String& message) {
    check_text(title, "title");
    check_text(message, "message");
    auto& h = host();
    MessageBoxRequest r{false, title, message, {String("OK")}};
    if (h.messageBox) return h.messageBox(r) < 0 ? -1 : 0;
    return show_box(r) < 0 ? -1 : 0;
}

}  // namespace xna
}  // namespace StoneFinchGames::CommonLib
