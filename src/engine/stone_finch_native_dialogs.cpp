#include "engine/stone_finch_native_dialogs.h"

#include <SDL.h>

#include <mutex>

#include "core/log.h"

namespace StoneFinchGames::CommonLib::StoneFinchNative {

namespace {

// DlgButtonEnum values.
constexpr int32_t cancel = 0, ok = 1, yes = 2, no = 3, abort_ = 4, retry = 5, ignore = 6;

std::mutex g_mutex;
std::function<std::optional<int32_t>(const MessageBoxRequest&)> g_show;
std::vector<PickerRequest> g_pickerRequests;
bool g_verbose = false;

std::string text(const char* s) {
    return s ? s : "";
}

std::optional<int32_t> show_with_sdl(const MessageBoxRequest& request) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < request.buttons.size(); ++i) {
        SDL_MessageBoxButtonData b{};
        b.buttonid = request.buttons[i].answer;
        b.text = request.buttons[i].label.c_str();
        if (i == 0) b.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (request.buttons[i].answer == cancel || request.buttons.size() == 1)
            b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back(b);
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    if (request.icon == 3)
        data.flags |= SDL_MESSAGEBOX_ERROR;
    else if (request.icon == 2)
        data.flags |= SDL_MESSAGEBOX_WARNING;
    else if (request.icon == 1 || request.icon == 4)
        data.flags |= SDL_MESSAGEBOX_INFORMATION;
    data.title = request.title.c_str();
    data.message = request.message.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) return std::nullopt;
    return pressed;
}

const char* picker(const char* entryPoint, const char* title, const char* initialPath,
                   const char* const* filters, int32_t filterCount) {
    std::lock_guard lock(g_mutex);
    PickerRequest request{entryPoint, text(title), text(initialPath), {}};
    for (int32_t i = 0; filters && i < filterCount; ++i) request.filters.push_back(text(filters[i]));
    g_pickerRequests.push_back(std::move(request));
    return nullptr;  // no native pickers on this system: the same answer as a cancelled dialog
}

}  // namespace

std::vector<MessageBoxButton> get_message_box_buttons(int32_t choice) {
    switch (choice) {
        case 1:
            return {{ok, "OK"}, {cancel, "Cancel"}};
        case 2:
            return {{yes, "Yes"}, {no, "No"}};
        case 3:
            return {{yes, "Yes"}, {no, "No"}, {cancel, "Cancel"}};
        case 4:
            return {{retry, "Retry"}, {cancel, "Cancel"}};
        case 5:
            return {{abort_, "Abort"}, {retry, "Retry"}, {ignore, "Ignore"}};
        default:
            return {{ok, "OK"}};
    }
}

int32_t pfd_available() {
    return 0;
}

void pfd_set_verbose(int32_t verbose) {
    std::lock_guard lock(g_mutex);
    g_verbose = verbose != 0;
}

void pfd_notify(const char* title, const char* message, int32_t icon) {
    const LogImportanceEnum importance = icon == 3   ? LogImportanceEnum::error
                                         : icon == 2 ? LogImportanceEnum::warning
                                                     : LogImportanceEnum::info;
    utils::log_write_line("Notify", String(text(title) + ": " + text(message)), importance);
}

int32_t pfd_message_box(const char* title, const char* message, int32_t choice, int32_t icon, intptr_t) {
    MessageBoxRequest request{text(title), text(message), icon, get_message_box_buttons(choice)};
    std::function<std::optional<int32_t>(const MessageBoxRequest&)> show;
    {
        std::lock_guard lock(g_mutex);
        show = g_show;
    }
    const std::optional<int32_t> answer = show ? show(request) : show_with_sdl(request);
    return answer.value_or(cancel);
}

const char* pfd_select_folder(const char* title, const char* initialFolder, intptr_t) {
    return picker("select_folder", title, initialFolder, nullptr, 0);
}

const char* pfd_open_file(const char* title, const char* initialPath, const char* const* filters,
                          int32_t filterCount, intptr_t) {
    return picker("open_file", title, initialPath, filters, filterCount);
}

const char* pfd_save_file(const char* title, const char* initialPath, const char* const* filters,
                          int32_t filterCount, intptr_t) {
    return picker("save_file", title, initialPath, filters, filterCount);
}

void pfd_stand_in_set_message_box(std::function<std::optional<int32_t>(const MessageBoxRequest&)> show) {
    std::lock_guard lock(g_mutex);
    g_show = std::move(show);
}

std::vector<PickerRequest> pfd_stand_in_picker_requests() {
    std::lock_guard lock(g_mutex);
    return g_pickerRequests;
}

bool pfd_stand_in_verbose() {
    std::lock_guard lock(g_mutex);
    return g_verbose;
}

void pfd_stand_in_reset() {
    std::lock_guard lock(g_mutex);
    g_show = nullptr;
    g_pickerRequests.clear();
    g_verbose = false;
}

}  // namespace StoneFinchGames::CommonLib::StoneFinchNative
