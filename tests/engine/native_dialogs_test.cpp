#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/log.h"
#include "engine/native_dialogs.h"
#include "engine/stone_finch_native_dialogs.h"

using namespace StoneFinchGames::CommonLib;
using utils::DlgButtonEnum;
using utils::DlgChoiceEnum;
using utils::DlgIconEnum;
using utils::WindowScreenModeEnum;
namespace native = StoneFinchGames::CommonLib::StoneFinchNative;

namespace {

class NativeDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        native::pfd_stand_in_reset();
        native::pfd_stand_in_set_message_box([this](const native::MessageBoxRequest& r) {
            shown.push_back(r);
            return answer;
        });
    }
    void TearDown() override {
        native::pfd_stand_in_reset();
        utils::dialog_window_services() = utils::DialogWindowServices();
    }
    std::vector<native::MessageBoxRequest> shown;
    std::optional<int32_t> answer;
};

}  // namespace

TEST_F(NativeDialogsTest, MessageBoxShowsTheButtonSetAndReturnsThePressedButton) {
    answer = static_cast<int32_t>(DlgButtonEnum::ok);
    EXPECT_EQ(utils::message_box("Title", "Text", DlgChoiceEnum::ok, DlgIconEnum::none), DlgButtonEnum::ok);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Title");
    EXPECT_EQ(shown[0].message, "Text");
    EXPECT_EQ(shown[0].icon, 0);
    EXPECT_EQ(shown[0].buttons, (std::vector<native::MessageBoxButton>{{1, "OK"}}));

    struct Case {
        DlgChoiceEnum choice;
        std::vector<DlgButtonEnum> buttons;
    };
    const Case cases[] = {
        {DlgChoiceEnum::ok_cancel, {DlgButtonEnum::ok, DlgButtonEnum::cancel}},
        {DlgChoiceEnum::yes_no, {DlgButtonEnum::yes, DlgButtonEnum::no}},
        {DlgChoiceEnum::yes_no_cancel, {DlgButtonEnum::yes, DlgButtonEnum::no, DlgButtonEnum::cancel}},
        {DlgChoiceEnum::retry_cancel, {DlgButtonEnum::retry, DlgButtonEnum::cancel}},
        {DlgChoiceEnum::abort_retry_ignore,
         {DlgButtonEnum::abort, DlgButtonEnum::retry, DlgButtonEnum::ignore}},
    };
    for (const auto& c : cases) {
        std::vector<DlgButtonEnum> buttons;
        for (const auto& b : native::get_message_box_buttons(static_cast<int32_t>(c.choice)))
            buttons.push_back(static_cast<DlgButtonEnum>(b.answer));
        EXPECT_EQ(buttons, c.buttons) << static_cast<int>(c.choice);
    }

    answer = static_cast<int32_t>(DlgButtonEnum::no);
    EXPECT_EQ(utils::message_box("T", "M", DlgChoiceEnum::yes_no, DlgIconEnum::question), DlgButtonEnum::no);
    // A box that could not be shown, or was closed, answers cancel.
    answer = std::nullopt;
    EXPECT_EQ(utils::message_box("T", "M", DlgChoiceEnum::yes_no, DlgIconEnum::error), DlgButtonEnum::cancel);
}

TEST_F(NativeDialogsTest, PickersAreNotAvailableAndAnswerAsCancelled) {
    EXPECT_FALSE(utils::file_dialog_available());
    const auto filters = Array<String>{"Game Dumps (*.GameDump)", "*.GameDump", "All Files (*.*)", "*.*"};
    EXPECT_TRUE(utils::open_file_dialog("Load dump", filters, "/saves/Gamedumps").IsNull());
    EXPECT_TRUE(utils::save_file_dialog("Save dump", filters, "/saves/x.GameDump").IsNull());
    EXPECT_TRUE(utils::select_folder_dialog("Folder", "/saves").IsNull());
    auto requests = native::pfd_stand_in_picker_requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].entryPoint, "open_file");
    EXPECT_EQ(requests[0].filters,
              (std::vector<std::string>{"Game Dumps (*.GameDump)", "*.GameDump", "All Files (*.*)", "*.*"}));
    EXPECT_EQ(requests[1].initialPath, "/saves/x.GameDump");
    EXPECT_EQ(requests[2].entryPoint, "select_folder");

    utils::file_dialog_set_verbose(true);
    EXPECT_TRUE(native::pfd_stand_in_verbose());
}

TEST_F(NativeDialogsTest, OpenPickerLeavesFullScreenAndReturnsToDesktopFullScreen) {
    struct Case {
        WindowScreenModeEnum before, after;
        int32_t changes;
    };
    const Case cases[] = {
        {WindowScreenModeEnum::exclusiveFullScreen, WindowScreenModeEnum::desktopFullScreen, 2},
        {WindowScreenModeEnum::desktopFullScreen, WindowScreenModeEnum::desktopFullScreen, 2},
        {WindowScreenModeEnum::windowed, WindowScreenModeEnum::windowed, 0}};
    for (const auto& c : cases) {
        WindowScreenModeEnum mode = c.before;
        int32_t changes = 0;
        utils::dialog_window_services().getScreenMode = [&] { return mode; };
        utils::dialog_window_services().setScreenMode = [&](WindowScreenModeEnum m) {
            mode = m;
            changes += 1;
        };
        const auto before = native::pfd_stand_in_picker_requests().size();
        EXPECT_TRUE(utils::open_file_dialog("Load", nullptr, "").IsNull());
        EXPECT_EQ(native::pfd_stand_in_picker_requests().size(), before + 1);
        EXPECT_EQ(mode, c.after);
        EXPECT_EQ(changes, c.changes);
    }
    // The save picker never changes the window.
    WindowScreenModeEnum mode = WindowScreenModeEnum::exclusiveFullScreen;
    utils::dialog_window_services().getScreenMode = [&] { return mode; };
    utils::save_file_dialog("Save", nullptr, "");
    EXPECT_EQ(mode, WindowScreenModeEnum::exclusiveFullScreen);
}

TEST_F(NativeDialogsTest, NotificationBecomesALogLine) {
    utils::log_reset();
    utils::notify("Dump saved", "/saves/x.GameDump", DlgIconEnum::warning);
    auto lines = utils::get_log_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), String("[Notify] Dump saved: /saves/x.GameDump"));
}
