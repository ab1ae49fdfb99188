#pragma once
// The SDL2 window with its OpenGL 3.3 core context (24-bit depth, 8-bit stencil). With
// SDL_VIDEODRIVER=offscreen it gives a real context (Mesa llvmpipe) without a display.
#include <SDL2/SDL.h>

#include "core/ptr.h"
#include "core/str.h"

namespace StoneFinchGames::PlatformStrict {

class GameWindow {
public:
    struct Options {
        CommonLib::String title = "Kelvarn";
        int32_t width = 1280, height = 720;
        bool resizable = true;
        bool fullScreen = false;
        bool hidden = false;
        bool vSync = true;
    };
    // Initialises SDL video when needed, creates the window and its context and makes it current. Raises
    // InvalidOperationException with SDL's message when the window or the context cannot be created.
    explicit GameWindow(const Options& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* window() const { return window_; }
    void set_title(const CommonLib::String& title);
    CommonLib::String title() const;
    void set_full_screen(bool fullScreen);
    bool is_full_screen() const;
    void set_v_sync(bool vSync);
    // The client size of a window that is not full screen.
    void set_size(int32_t width, int32_t height);
    bool has_focus() const;
    void set_resizable(bool resizable);

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace StoneFinchGames::PlatformStrict
