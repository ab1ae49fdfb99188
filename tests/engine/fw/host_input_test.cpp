// The input the framework host connects: game pads through SDL2's game-controller subsystem (driven here
// by SDL's virtual joystick), the keys of the window system's events, and the window-mode hooks the open
// picker uses. These go through the real SDL back-end, not a fake.
#include <gmock/gmock.h>

#include <SDL2/SDL.h>

#include <set>

#include "core/common_enums.h"
#include "core/enum_info.h"
#include "engine/fw/fna_logger.h"
#include "engine/fw/platform_input.h"
#include "engine/fw/xna_host.h"
#include "engine/native_dialogs.h"
#include "fw_test_support.h"

namespace fwtest {
namespace {

struct PadState {
    bool connected = false, a = false, b = false, x = false, y = false, ls = false, rs = false, lt = false,
         rt = false, start = false, back = false, lstick = false, rstick = false;
    float sx = 0, sy = 0;
};

PadState read_pad(int32_t index) {
    PadState s;
    platform_strict::get_game_pad_state(index, s.connected, s.sx, s.sy, s.a, s.b, s.x, s.y, s.ls, s.rs, s.lt,
                                        s.rt, s.start, s.back, s.lstick, s.rstick);
    return s;
}

std::vector<int32_t> pressed_keys() {
    List<int32_t> list = List<int32_t>::New();
    platform_strict::get_pressed_keyboard_keys(list);
    return std::vector<int32_t>(list.begin(), list.end());
}

// The strengths the last rumble request of a virtual pad asked for.
struct Rumble {
    int calls = 0;
    Uint16 low = 0, high = 0;
};
Rumble g_rumble;

class HostInput : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
        xna::set_message_box_hook([](const xna::MessageBoxRequest&) { return 0; });
        xna::set_exit_hook([](int32_t) {});
        platform_strict::reset_input_for_tests();
        g_rumble = Rumble();
    }
    void TearDown() override {
        if (joystick_ >= 0 && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickDetachVirtual(joystick_);
        xna::shutdown_host();
        xna::set_message_box_hook(nullptr);
        xna::set_exit_hook(nullptr);
        SDL_ClearHints();
        FNALoggerEXT::reset();
        platform_strict::reset_input_for_tests();
    }

    void start_host() { xna::initialize(nullptr, nullptr, nullptr, false, false, GraphicApiEnum::Default); }

    // A virtual pad with the standard controller layout (every button and axis), which SDL maps itself.
    SDL_Joystick* attach_virtual_pad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Kelvarn virtual pad";
        desc.Rumble = [](void*, Uint16 low, Uint16 high) {
            ++g_rumble.calls;
            g_rumble.low = low;
            g_rumble.high = high;
            return 0;
        };
        const int device = SDL_JoystickAttachVirtualEx(&desc);
        if (device < 0) return nullptr;
        joystick_ = device;
        return SDL_JoystickOpen(device);
    }

    int joystick_ = -1;
};

TEST_F(HostInput, AVirtualPadIsConnectedAndItsButtonsAndStickReachThePadState) {
    start_host();
    ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "the host starts the game-controller subsystem";
    SDL_Joystick* pad = attach_virtual_pad();
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    xna::RunOneFrame();
    EXPECT_TRUE(read_pad(0).connected);
    EXPECT_FALSE(read_pad(0).rt) << "a trigger at rest";
    EXPECT_EQ(SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED), 0);
    EXPECT_EQ(SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED), 0);
    EXPECT_EQ(SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 16384), 0);
    EXPECT_EQ(SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768), 0);  // pushed up
    EXPECT_EQ(SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), 0);
    xna::RunOneFrame();  // the frame's event pump brings the pad's new state in

    const PadState s = read_pad(0);
    EXPECT_TRUE(s.connected);
    EXPECT_TRUE(s.a);
    EXPECT_TRUE(s.start);
    EXPECT_TRUE(s.rt) << "a trigger pulled past the threshold counts as pressed";
    EXPECT_FALSE(s.b);
    EXPECT_FALSE(s.lt);
    EXPECT_NEAR(s.sx, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(s.sy, 1.0f) << "y up is positive";
    EXPECT_FALSE(read_pad(1).connected);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    xna::RunOneFrame();
    const PadState t = read_pad(0);
    EXPECT_FALSE(t.a);
    EXPECT_FLOAT_EQ(t.sx, -1.0f) << "the directional pad overrides the stick";

    String error;
    platform_strict::set_gamepad_vibration(0, 1.0f, 0.5f, error);
    EXPECT_TRUE(error.IsNull());
    EXPECT_EQ(g_rumble.calls, 1) << "vibration reaches the pad";
    EXPECT_EQ(g_rumble.low, 65535);
    EXPECT_EQ(g_rumble.high, 32767);
    SDL_JoystickClose(pad);
}

TEST_F(HostInput, APadUnpluggedReadsAsDisconnectedAndTheNextOneTakesItsPlace) {
    start_host();
    SDL_Joystick* pad = attach_virtual_pad();
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    xna::RunOneFrame();
    EXPECT_TRUE(read_pad(0).connected);
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(joystick_);
    joystick_ = -1;
    xna::RunOneFrame();
    EXPECT_FALSE(read_pad(0).connected);

    SDL_Joystick* again = attach_virtual_pad();
    ASSERT_NE(again, nullptr);
    SDL_JoystickSetVirtualButton(again, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    xna::RunOneFrame();
    const PadState s = read_pad(0);
    EXPECT_TRUE(s.connected);
    EXPECT_TRUE(s.x);
    SDL_JoystickClose(again);
}

// Keys come in the order they went down, whatever their codes; a key let go leaves the list.
TEST_F(HostInput, PressedKeysComeInTheOrderTheyWentDown) {
    start_host();
    auto key = [](SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    };
    key(SDL_SCANCODE_D, true);
    key(SDL_SCANCODE_SPACE, true);
    key(SDL_SCANCODE_A, true);
    xna::RunOneFrame();
    EXPECT_THAT(pressed_keys(), ::testing::ElementsAre(68, 32, 65));
    key(SDL_SCANCODE_SPACE, false);
    key(SDL_SCANCODE_F15, true);
    xna::RunOneFrame();
    EXPECT_THAT(pressed_keys(), ::testing::ElementsAre(68, 65, 126));
    xna::shutdown_host();
    start_host();
    EXPECT_TRUE(pressed_keys().empty()) << "a new run starts with no key held";
}

// Every key of the enumeration that SDL has a scancode for is reported; the codes the mouse buttons use are
// never produced by a key.
TEST(KeyCodes, EveryKeyTheEnumerationNamesThatSdlKnowsIsReported) {
    std::set<int32_t> produced;
    for (int32_t s = 0; s < SDL_NUM_SCANCODES; ++s)
        if (int32_t k = platform_strict::key_code_of_scancode(s)) produced.insert(k);
    // Keys without an SDL scancode, and the keys sharing their codes with the mouse buttons.
    const std::set<std::string> withoutScancode = {"None",     "Print",         "ChatPadGreen", "ChatPadOrange",
                                                   "Oem8",     "ProcessKey",    "OemCopy",      "OemAuto",
                                                   "OemEnlW",  "Attn",          "Crsel",        "Exsel",
                                                   "EraseEof", "Play",          "Zoom",         "Pa1",
                                                   "MouseLeftButton", "MouseRightButton", "MouseMiddleButton",
                                                   "MouseXButton1",   "MouseXButton2"};
    std::vector<std::string> missing;
    for (const EnumMember& m : EnumTraits<KeyboardKeyEnum>::members)
        if (!withoutScancode.count(m.name) && !produced.count(static_cast<int32_t>(m.value)))
            missing.push_back(m.name);
    EXPECT_THAT(missing, ::testing::IsEmpty());
    for (int32_t mouse = 245; mouse <= 249; ++mouse) EXPECT_EQ(produced.count(mouse), 0u) << mouse;
    const std::pair<SDL_Scancode, int32_t> samples[] = {
        {SDL_SCANCODE_F13, 124},         {SDL_SCANCODE_F24, 135},       {SDL_SCANCODE_AUDIOPLAY, 179},
        {SDL_SCANCODE_AC_BOOKMARKS, 171}, {SDL_SCANCODE_INTERNATIONAL4, 28}, {SDL_SCANCODE_SLEEP, 95},
        {SDL_SCANCODE_KP_ENTER, 13},     {SDL_SCANCODE_UNKNOWN, 0}};
    for (auto [scancode, key] : samples) EXPECT_EQ(platform_strict::key_code_of_scancode(scancode), key) << scancode;
}

// The open picker leaves full screen while it is shown and brings the window back to desktop full screen,
// also when it was in exclusive full screen before.
TEST_F(HostInput, TheOpenPickerReturnsTheWindowToDesktopFullScreen) {
    SDL_ClearHints();
    try {
        start_host();
    } catch (const xna::ProcessExitRequested&) {
        GTEST_SKIP() << "No OpenGL 3.3 context here: no window to change";
    }
    pin_loaded_libraries();
    utils::DialogWindowServices& services = utils::dialog_window_services();
    ASSERT_TRUE(services.getScreenMode && services.setScreenMode) << "the host installs the window-mode hooks";
    EXPECT_EQ(services.getScreenMode(), utils::WindowScreenModeEnum::windowed);
    services.setScreenMode(utils::WindowScreenModeEnum::exclusiveFullScreen);
    if (services.getScreenMode() != utils::WindowScreenModeEnum::exclusiveFullScreen)
        GTEST_SKIP() << "this video driver keeps windows out of full screen";
    const String path = utils::open_file_dialog("Load", Array<String>::New(0), "", 0);
    EXPECT_TRUE(path.IsNull()) << "no native picker here: cancelled";
    EXPECT_EQ(services.getScreenMode(), utils::WindowScreenModeEnum::desktopFullScreen);
    xna::shutdown_host();
    EXPECT_FALSE(services.getScreenMode) << "the hooks go with the window";
}

}  // namespace
}  // namespace fwtest
