#include "engine/game_frame.h"

#include "engine/profiler.h"

namespace StoneFinchGames::CommonLib {

namespace {
constexpr const char* presentSection = "xna internal graphics device present";
}

WindowViewport compute_window_viewport(bool openGL, int32_t clientWidth, int32_t clientHeight,
                                       int32_t backBufferWidth, int32_t backBufferHeight) {
    WindowViewport v;
    if (openGL) {
        v.x = 0;
        v.y = backBufferHeight - clientHeight;
        v.width = clientWidth;
        v.height = clientHeight;
    } else {
        v.width = backBufferWidth;
        v.height = backBufferHeight;
    }
    return v;
}

BackBufferSize get_back_buffer_size(bool fullScreen, bool highDpi, BackBufferSize largestMode,
                                    BackBufferSize currentMode) {
    if (!fullScreen) return {800, 480};
    return highDpi ? largestMode : currentMode;
}

void StoneFinchGameFrame::Update() {
    if (!updateOperation) return;
    profiler::end(presentSection);  // begun by the previous Draw
    if (frameworkUpdate) frameworkUpdate();
    updateOperation();
    if (applyDisplayChange) applyDisplayChange();
}

void StoneFinchGameFrame::Draw(int64_t elapsedTicks) {
    if (!drawOperation || isDrawing_) return;
    isDrawing_ = true;
    if (frameworkDraw) frameworkDraw();
    if (windowViewport) currentWindowViewport_ = windowViewport();
    drawOperation(static_cast<float>(static_cast<double>(elapsedTicks) / 10000000.0));
    profiler::begin(presentSection);
    isDrawing_ = false;
}

void StoneFinchGameFrame::EndRun() {
    if (endRunOperation) endRunOperation();
}

}  // namespace StoneFinchGames::CommonLib
