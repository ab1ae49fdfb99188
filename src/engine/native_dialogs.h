#pragma once
// Native dialogs of `utils` for the debug tools: message box, desktop notification, and folder, open and
// save pickers, over the dialog entry points of the native module (stone_finch_native_dialogs.h). Texts are
// handed over as 8-bit text (UTF-8 on this system); a picker's answer is copied, and an absent answer
// means the user cancelled. The open picker leaves full screen while it is shown so that it appears above
// the game window. Main thread only; every call blocks until its dialog closes.
#include <cstdint>
#include <functional>

#include "core/array.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib::utils {

enum class DlgIconEnum : int32_t { none = 0, info = 1, warning = 2, error = 3, question = 4 };
enum class DlgChoiceEnum : int32_t {
    ok = 0,
    ok_cancel = 1,
    yes_no = 2,
    yes_no_cancel = 3,
    retry_cancel = 4,
    abort_retry_ignore = 5
};
enum class DlgButtonEnum : int32_t { cancel = 0, ok = 1, yes = 2, no = 3, abort = 4, retry = 5, ignore = 6 };

bool file_dialog_available();
void file_dialog_set_verbose(bool verbose);
void notify(const String& title, const String& message, DlgIconEnum icon);
DlgButtonEnum message_box(const String& title, const String& message, DlgChoiceEnum choice, DlgIconEnum icon,
                          intptr_t ownerWindowHandle = 0);
String select_folder_dialog(const String& title, const String& initialFolder, intptr_t ownerWindowHandle = 0);
// Filters alternate description and pattern entries, e.g. "Game Dumps (*.GameDump)", "*.GameDump".
String open_file_dialog(const String& title, const Array<String>& filters, const String& initialPath,
                        intptr_t ownerWindowHandle = 0);
String save_file_dialog(const String& title, const Array<String>& filters, const String& initialPath,
                        intptr_t ownerWindowHandle = 0);

// The game window's full-screen state as the open picker sees it.
enum class WindowScreenModeEnum : int32_t { windowed = 0, exclusiveFullScreen = 1, desktopFullScreen = 2 };
// Installed by the framework host; without them the open picker leaves the window alone.
struct DialogWindowServices {
    std::function<WindowScreenModeEnum()> getScreenMode;
    std::function<void(WindowScreenModeEnum)> setScreenMode;
};
DialogWindowServices& dialog_window_services();

}  // namespace StoneFinchGames::CommonLib::utils
