#pragma once
// The input part of the `platform_strict` bindings: one game pad's state as plain values, vibration, and
// the pressed keyboard keys and mouse buttons as the engine's key codes (KeyboardKeyEnum). The state comes
// from an `InputDevices` back-end: SDL2's game controllers, keyboard and mouse by default, or one a test
// installs. The framework host starts SDL2's game-controller subsystem and feeds the key events.
#include <cstdint>
#include <vector>

#include "core/array.h"
#include "core/ptr.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

// One pad as the device layer reports it (no dead zone applied; stick y up positive).
struct GamePadRaw {
    bool connected = false;
    float leftX = 0, leftY = 0;
    bool a = false, b = false, x = false, y = false;
    bool leftShoulder = false, rightShoulder = false, leftTrigger = false, rightTrigger = false;
    bool start = false, back = false, leftStick = false, rightStick = false;
    bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
};

struct MouseButtonsRaw {
    bool left = false, right = false, middle = false, x1 = false, x2 = false;
};

class InputDevices {
public:
    virtual ~InputDevices() = default;
    virtual GamePadRaw game_pad(int32_t index) = 0;
    // May throw; the caller reports the first failure only.
    virtual void set_vibration(int32_t index, float leftMotor, float rightMotor) = 0;
    // The pressed keyboard keys as key codes, in the device layer's order.
    virtual std::vector<int32_t> pressed_keys() = 0;
    virtual MouseButtonsRaw mouse_buttons() = 0;
};

namespace platform_strict {

// Null puts the SDL2 back-end back.
void set_input_devices(Ptr<InputDevices> devices);
Ptr<InputDevices> make_sdl_input_devices();

void get_game_pad_state(int32_t index, bool& connected, float& stickX, float& stickY, bool& a, bool& b,
                        bool& x, bool& y, bool& leftShoulder, bool& rightShoulder, bool& leftTrigger,
                        bool& rightTrigger, bool& start, bool& back, bool& leftStick, bool& rightStick);
// Indices outside 0..3 do nothing. Only the first failure is reported through `error`, as
// "GamePad.SetVibration threw an Exception {type} {message}"; later ones are silent.
void set_gamepad_vibration(int32_t index, float leftMotor, float rightMotor, String& error);
// Does nothing on this platform.
void set_gamepad_info(int32_t index, int32_t value, uint8_t r, uint8_t g, uint8_t b);
// Empties the list, then adds the pressed keys in the order they went down and the pressed mouse buttons
// (245 left, 246 right, 247 middle, 248 and 249 the extra buttons).
void get_pressed_keyboard_keys(const List<int32_t>& list);
// The engine's key code of an SDL scancode; 0 for a scancode the engine has no key for.
int32_t key_code_of_scancode(int32_t scancode);
// A key of the window system went down or up (the framework host calls this for every key event).
void on_key_event(int32_t scancode, bool down);
// Forgets every held key (the host's start and end).
void release_all_keys();
// Closes the pads the SDL back-end opened (before the host stops the controller subsystem).
void close_sdl_game_pads();
bool get_didSetVibrationThrowExceptionOnce();
// Back to the start state (no vibration failure reported yet). For tests.
void reset_input_for_tests();

}  // namespace platform_strict
}  // namespace StoneFinchGames::CommonLib
