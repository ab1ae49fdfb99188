#pragma once
// The frame logic of the program's framework game class: what each framework update and draw does with the
// operations installed by start-up, independent of the windowing layer. The framework host forwards its
// Update, Draw and EndRun here and supplies the framework's own parts (game components, the device manager's
// display change, window sizes) as hooks.
#include <cstdint>
#include <functional>

namespace StoneFinchGames::CommonLib {

struct WindowViewport {
    int32_t x = 0, y = 0, width = 0, height = 0;
    float minDepth = 0.0f, maxDepth = 1.0f;
    bool operator==(const WindowViewport&) const = default;
};

// The window viewport: with the OpenGL driver the client area placed at the bottom of the back buffer
// (x = 0, y = back-buffer height - client height, client size); otherwise the whole back buffer.
WindowViewport compute_window_viewport(bool openGL, int32_t clientWidth, int32_t clientHeight,
                                       int32_t backBufferWidth, int32_t backBufferHeight);

struct BackBufferSize {
    int32_t width = 0, height = 0;
    bool operator==(const BackBufferSize&) const = default;
};
// The back buffer for a display change: full screen takes the largest display mode when high-DPI is enabled
// ("FNA_GRAPHICS_ENABLE_HIGHDPI" is "1"), else the current mode; windowed is always the framework's default
// 800 x 480, not the size the window had before full screen.
BackBufferSize get_back_buffer_size(bool fullScreen, bool highDpi, BackBufferSize largestMode,
                                    BackBufferSize currentMode);

class StoneFinchGameFrame {
public:
    // Operation slots of the host, installed by start-up.
    std::function<void()> updateOperation;
    std::function<void(float elapsedSeconds)> drawOperation;
    std::function<void()> endRunOperation;

    // The framework's parts.
    std::function<void()> frameworkUpdate;           // the framework's own Game::Update (game components)
    std::function<void()> frameworkDraw;             // the framework's own Game::Draw
    std::function<void()> applyDisplayChange;        // compares and applies the wanted full screen and v-sync
    std::function<WindowViewport()> windowViewport;  // the viewport of this frame (compute_window_viewport)

    // Framework update: nothing until an update operation is installed; then the framework's update, the
    // update operation and the pending display change.
    void Update();
    // Framework draw with the frame's elapsed time in 100-nanosecond units: nothing without a draw
    // operation or while a draw is running (a nested draw returns at once).
    void Draw(int64_t elapsedTicks);
    void EndRun();

    bool isDrawing() const { return isDrawing_; }
    const WindowViewport& currentWindowViewport() const { return currentWindowViewport_; }

private:
    bool isDrawing_ = false;
    WindowViewport currentWindowViewport_;
};

}  // namespace StoneFinchGames::CommonLib
