#pragma once
// The dialog entry points of the native module. On this system the module shows its message boxes through
// SDL2; native file pickers are not available (pfd_available answers 0 and every picker answers null, as if
// cancelled); a notification becomes a log line under "Notify". Texts are zero-terminated UTF-8.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace StoneFinchGames::CommonLib::StoneFinchNative {

int32_t pfd_available();
void pfd_set_verbose(int32_t verbose);
void pfd_notify(const char* title, const char* message, int32_t icon);
// Returns the pressed button as a DlgButtonEnum value (cancel when the box could not be shown or was closed).
int32_t pfd_message_box(const char* title, const char* message, int32_t choice, int32_t icon,
                        intptr_t ownerWindowHandle);
const char* pfd_select_folder(const char* title, const char* initialFolder, intptr_t ownerWindowHandle);
const char* pfd_open_file(const char* title, const char* initialPath, const char* const* filters,
                          int32_t filterCount, intptr_t ownerWindowHandle);
const char* pfd_save_file(const char* title, const char* initialPath, const char* const* filters,
                          int32_t filterCount, intptr_t ownerWindowHandle);

// One button of a message box: the DlgButtonEnum value it answers and its label.
struct MessageBoxButton {
    int32_t answer = 0;
    std::string label;
    bool operator==(const MessageBoxButton&) const = default;
};
// The buttons of a DlgChoiceEnum button set, in display order.
std::vector<MessageBoxButton> get_message_box_buttons(int32_t choice);

// What a message box asks the windowing layer to show.
struct MessageBoxRequest {
    std::string title;
    std::string message;
    int32_t icon = 0;
    std::vector<MessageBoxButton> buttons;
};
// Replaces the SDL2 box (tests): the function returns the answer of the pressed button, or nullopt when the
// box could not be shown or was closed. An empty function restores SDL2.
void pfd_stand_in_set_message_box(std::function<std::optional<int32_t>(const MessageBoxRequest&)> show);

// What the pickers were last asked, for inspection.
struct PickerRequest {
    std::string entryPoint;  // "select_folder", "open_file", "save_file"
    std::string title;
    std::string initialPath;
    std::vector<std::string> filters;
};
std::vector<PickerRequest> pfd_stand_in_picker_requests();
bool pfd_stand_in_verbose();
void pfd_stand_in_reset();

}  // namespace StoneFinchGames::CommonLib::StoneFinchNative
