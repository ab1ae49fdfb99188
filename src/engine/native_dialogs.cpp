#include "engine/native_dialogs.h"

#include <string>
#include <vector>

#include "engine/stone_finch_native_dialogs.h"

namespace StoneFinchGames::CommonLib::utils {

namespace native = StoneFinchNative;

namespace {

// The narrow text handed to the native side for one call; an absent text stays a null pointer.
const char* narrow(const String& s) {
    return s.IsNull() ? nullptr : s.c_str();
}

String copy_answer(const char* answer) {
    return answer ? String(answer) : String();
}

// The filter block: one text pointer per entry, valid for the call.
std::vector<const char*> filter_block(const Array<String>& filters) {
    std::vector<const char*> block;
    for (int32_t i = 0; i < filters.length_or_zero(); ++i) block.push_back(narrow(filters[i]));
    return block;
}

}  // namespace

DialogWindowServices& dialog_window_services() {
    static DialogWindowServices services;
    return services;
}

bool file_dialog_available() {
    return native::pfd_available() != 0;
}

void file_dialog_set_verbose(bool verbose) {
    native::pfd_set_verbose(verbose ? 1 : 0);
}

void notify(const String& title, const String& message, DlgIconEnum icon) {
    native::pfd_notify(narrow(title), narrow(message), static_cast<int32_t>(icon));
}

DlgButtonEnum message_box(const String& title, const String& message, DlgChoiceEnum choice, DlgIconEnum icon,
                          intptr_t ownerWindowHandle) {
    return static_cast<DlgButtonEnum>(native::pfd_message_box(narrow(title), narrow(message),
                                                              static_cast<int32_t>(choice),
                                                              static_cast<int32_t>(icon), ownerWindowHandle));
}

String select_folder_dialog(const String& title, const String& initialFolder, intptr_t ownerWindowHandle) {
    return copy_answer(native::pfd_select_folder(narrow(title), narrow(initialFolder), ownerWindowHandle));
}

String open_file_dialog(const String& title, const Array<String>& filters, const String& initialPath,
                        intptr_t ownerWindowHandle) {
    DialogWindowServices& window = dialog_window_services();
    bool switched = false;
    if (window.getScreenMode && window.setScreenMode &&
        window.getScreenMode() != WindowScreenModeEnum::windowed) {
        window.setScreenMode(WindowScreenModeEnum::windowed);
        switched = true;
    }
    const std::vector<const char*> block = filter_block(filters);
    const String path =
        copy_answer(native::pfd_open_file(narrow(title), narrow(initialPath), block.data(),
                                          static_cast<int32_t>(block.size()), ownerWindowHandle));
    if (switched) window.setScreenMode(WindowScreenModeEnum::desktopFullScreen);
    return path;
}

String save_file_dialog(const String& title, const Array<String>& filters, const String& initialPath,
                        intptr_t ownerWindowHandle) {
    const std::vector<const char*> block = filter_block(filters);
    return copy_answer(native::pfd_save_file(narrow(title), narrow(initialPath), block.data(),
                                             static_cast<int32_t>(block.size()), ownerWindowHandle));
}

}  // namespace StoneFinchGames::CommonLib::utils
