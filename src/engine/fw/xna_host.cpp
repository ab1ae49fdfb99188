#include "engine/fw/xna_host.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/exceptions.h"
#include "core/log.h"
#include "engine/profiler.h"
#include "engine/fw/fna_logger.h"
#include "engine/fw/game_window.h"
#include "engine/fw/gl_driver.h"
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
    UpdateOp update, endRun;
    DrawOp draw;
    bool shouldBeFullScreen = false, shouldVSync = true;
    bool appliedFullScreen = false, appliedVSync = true;
    bool exitRequested = false, isDrawing = false, initialized = false, ownsVideo = false;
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
        h.driver = std::make_shared<RecordingDriver>();
    } else {
        throw InvalidOperationException(String("The graphics driver \"" + name + "\" is not available here"));
    }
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
    h.shouldBeFullScreen = fullScreen;
    h.shouldVSync = vSync;
    h.appliedFullScreen = false;
    h.appliedVSync = vSync;
    h.exitRequested = false;
    h.initialized = true;
    // 14–17. Sprite batch, samplers 1..15, blend factor (contents of targets are always preserved here).
    attach_device(h.device);
    platform_strict::graphics_initialize(*h.device);
    set_current_window_viewport(h.device->get_Viewport());
    // 11. One frame with no operations installed.
    h.update = nullptr;
    h.draw = nullptr;
    RunOneFrame();
    // 18.
    h.update = std::move(update);
    h.draw = std::move(draw);
    h.endRun = std::move(endRun);
}

void shutdown_host() {
    auto& h = host();
    platform_strict::graphics_shutdown();
    detach_device();
    h.device.reset();
    h.driver.reset();
    h.window.reset();
    if (h.ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    h.ownsVideo = false;
    h.initialized = false;
    h.update = nullptr;
    h.endRun = nullptr;
    h.draw = nullptr;
}

bool is_initialized() {
    return host().initialized;
}
void set_update_delegate(UpdateOp update) {
    host().update = std::move(update);
}
void set_draw_delegate(DrawOp draw) {
    host().draw = std::move(draw);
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
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && h.device) {
            h.device->ResetBackBuffer();
            if (h.settings.onClientSizeChanged) h.settings.onClientSizeChanged();
        }
    }
    if (h.update) {
        h.update();
        // Wanted display state follows at the end of an update that ran an update operation.
        if (h.window && h.appliedFullScreen != h.shouldBeFullScreen) {
            h.window->set_full_screen(h.shouldBeFullScreen);
            h.appliedFullScreen = h.shouldBeFullScreen;
        }
        if (h.window && h.appliedVSync != h.shouldVSync) {
            h.window->set_v_sync(h.shouldVSync);
            h.appliedVSync = h.shouldVSync;
        }
    }
    if (h.exitRequested || h.isDrawing) return;
    auto now = std::chrono::steady_clock::now();
    float elapsed = std::chrono::duration<float>(now - h.lastDraw).count();
    h.lastDraw = now;
    Vector2 size = h.device->BackBufferSize();
    set_current_window_viewport(Viewport(0, 0, int32_t(size.X), int32_t(size.Y)));
    h.isDrawing = true;
    try {
        if (h.draw) h.draw(elapsed);
        h.isDrawing = false;
    } catch (...) {
        h.isDrawing = false;
        throw;
    }
    h.device->Present();
    FNALoggerEXT::throw_on_error();
}

void Run() {
    auto& h = host();
    while (h.initialized && !h.exitRequested) RunOneFrame();
    if (h.endRun) h.endRun();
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
