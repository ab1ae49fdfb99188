#include "engine/fw/platform_input.h"

#include <SDL.h>

#include <mutex>
#include <typeinfo>

#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib {

namespace {

// SDL scancodes to the engine's key codes (the framework's Keys values).
int32_t key_code_of(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 65 + (s - SDL_SCANCODE_A);
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return 49 + (s - SDL_SCANCODE_1);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return 112 + (s - SDL_SCANCODE_F1);
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return 97 + (s - SDL_SCANCODE_KP_1);
    switch (s) {
        case SDL_SCANCODE_0:
            return 48;
        case SDL_SCANCODE_KP_0:
            return 96;
        case SDL_SCANCODE_BACKSPACE:
            return 8;
        case SDL_SCANCODE_TAB:
            return 9;
        case SDL_SCANCODE_RETURN:
            return 13;
        case SDL_SCANCODE_KP_ENTER:
            return 13;
        case SDL_SCANCODE_PAUSE:
            return 19;
        case SDL_SCANCODE_CAPSLOCK:
            return 20;
        case SDL_SCANCODE_ESCAPE:
            return 27;
        case SDL_SCANCODE_SPACE:
            return 32;
        case SDL_SCANCODE_PAGEUP:
            return 33;
        case SDL_SCANCODE_PAGEDOWN:
            return 34;
        case SDL_SCANCODE_END:
            return 35;
        case SDL_SCANCODE_HOME:
            return 36;
        case SDL_SCANCODE_LEFT:
            return 37;
        case SDL_SCANCODE_UP:
            return 38;
        case SDL_SCANCODE_RIGHT:
            return 39;
        case SDL_SCANCODE_DOWN:
            return 40;
        case SDL_SCANCODE_PRINTSCREEN:
            return 44;
        case SDL_SCANCODE_INSERT:
            return 45;
        case SDL_SCANCODE_DELETE:
            return 46;
        case SDL_SCANCODE_LGUI:
            return 91;
        case SDL_SCANCODE_RGUI:
            return 92;
        case SDL_SCANCODE_APPLICATION:
            return 93;
        case SDL_SCANCODE_KP_MULTIPLY:
            return 106;
        case SDL_SCANCODE_KP_PLUS:
            return 107;
        case SDL_SCANCODE_KP_MINUS:
            return 109;
        case SDL_SCANCODE_KP_PERIOD:
            return 110;
        case SDL_SCANCODE_KP_DIVIDE:
            return 111;
        case SDL_SCANCODE_NUMLOCKCLEAR:
            return 144;
        case SDL_SCANCODE_SCROLLLOCK:
            return 145;
        case SDL_SCANCODE_LSHIFT:
            return 160;
        case SDL_SCANCODE_RSHIFT:
            return 161;
        case SDL_SCANCODE_LCTRL:
            return 162;
        case SDL_SCANCODE_RCTRL:
            return 163;
        case SDL_SCANCODE_LALT:
            return 164;
        case SDL_SCANCODE_RALT:
            return 165;
        case SDL_SCANCODE_SEMICOLON:
            return 186;
        case SDL_SCANCODE_EQUALS:
            return 187;
        case SDL_SCANCODE_COMMA:
            return 188;
        case SDL_SCANCODE_MINUS:
            return 189;
        case SDL_SCANCODE_PERIOD:
            return 190;
        case SDL_SCANCODE_SLASH:
            return 191;
        case SDL_SCANCODE_GRAVE:
            return 192;
        case SDL_SCANCODE_LEFTBRACKET:
            return 219;
        case SDL_SCANCODE_BACKSLASH:
            return 220;
        case SDL_SCANCODE_RIGHTBRACKET:
            return 221;
        case SDL_SCANCODE_APOSTROPHE:
            return 222;
        case SDL_SCANCODE_NONUSBACKSLASH:
            return 226;
        default:
            return 0;
    }
}

class SdlInputDevices : public InputDevices {
public:
    GamePadRaw game_pad(int32_t index) override {
        GamePadRaw raw;
        SDL_GameController* c = controller(index);
        if (!c) return raw;
        raw.connected = SDL_GameControllerGetAttached(c) == SDL_TRUE;
        auto button = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
        auto axis = [&](SDL_GameControllerAxis a) {
            const float v = static_cast<float>(SDL_GameControllerGetAxis(c, a)) / 32767.0f;
            return v < -1.0f ? -1.0f : v;
        };
        raw.leftX = axis(SDL_CONTROLLER_AXIS_LEFTX);
        raw.leftY = -axis(SDL_CONTROLLER_AXIS_LEFTY);
        raw.a = button(SDL_CONTROLLER_BUTTON_A);
        raw.b = button(SDL_CONTROLLER_BUTTON_B);
        raw.x = button(SDL_CONTROLLER_BUTTON_X);
        raw.y = button(SDL_CONTROLLER_BUTTON_Y);
        raw.leftShoulder = button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        raw.rightShoulder = button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        // Triggers count as pressed past the framework's trigger threshold (30 of 255).
        raw.leftTrigger = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 30 * 32767 / 255;
        raw.rightTrigger = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 30 * 32767 / 255;
        raw.start = button(SDL_CONTROLLER_BUTTON_START);
        raw.back = button(SDL_CONTROLLER_BUTTON_BACK);
        raw.leftStick = button(SDL_CONTROLLER_BUTTON_LEFTSTICK);
        raw.rightStick = button(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
        raw.dpadUp = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
        raw.dpadDown = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        raw.dpadLeft = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        raw.dpadRight = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        return raw;
    }

    void set_vibration(int32_t index, float leftMotor, float rightMotor) override {
        SDL_GameController* c = controller(index);
        if (!c) return;
        auto strength = [](float v) { return static_cast<Uint16>((v < 0 ? 0 : v > 1 ? 1 : v) * 65535.0f); };
        SDL_GameControllerRumble(c, strength(leftMotor), strength(rightMotor), 0xFFFFFFFF);
    }

    std::vector<int32_t> pressed_keys() override {
        std::vector<int32_t> keys;
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return keys;
        int n = 0;
        const Uint8* state = SDL_GetKeyboardState(&n);
        for (int s = 0; s < n; ++s)
            if (state[s]) {
                const int32_t code = key_code_of(static_cast<SDL_Scancode>(s));
                if (code != 0) keys.push_back(code);
            }
        return keys;
    }

    MouseButtonsRaw mouse_buttons() override {
        MouseButtonsRaw m;
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return m;
        const Uint32 b = SDL_GetMouseState(nullptr, nullptr);
        m.left = b & SDL_BUTTON_LMASK;
        m.right = b & SDL_BUTTON_RMASK;
        m.middle = b & SDL_BUTTON_MMASK;
        m.x1 = b & SDL_BUTTON_X1MASK;
        m.x2 = b & SDL_BUTTON_X2MASK;
        return m;
    }

private:
    SDL_GameController* controller(int32_t index) {
        if (index < 0 || index > 3 || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return nullptr;
        if (!controllers_[index] && index < SDL_NumJoysticks() && SDL_IsGameController(index))
            controllers_[index] = SDL_GameControllerOpen(index);
        if (controllers_[index] && !SDL_GameControllerGetAttached(controllers_[index])) {
            SDL_GameControllerClose(controllers_[index]);
            controllers_[index] = nullptr;
        }
        return controllers_[index];
    }
    SDL_GameController* controllers_[4] = {nullptr, nullptr, nullptr, nullptr};
};

struct InputState {
    std::mutex lock;
    Ptr<InputDevices> devices;
    bool didSetVibrationThrowExceptionOnce = false;
};

InputState& input() {
    static InputState s;
    return s;
}

Ptr<InputDevices> devices() {
    std::lock_guard<std::mutex> g(input().lock);
    if (!input().devices) input().devices = platform_strict::make_sdl_input_devices();
    return input().devices;
}

}  // namespace

namespace platform_strict {

void set_input_devices(Ptr<InputDevices> d) {
    std::lock_guard<std::mutex> g(input().lock);
    input().devices = std::move(d);
}

Ptr<InputDevices> make_sdl_input_devices() {
    return make<SdlInputDevices>();
}

void get_game_pad_state(int32_t index, bool& connected, float& stickX, float& stickY, bool& a, bool& b,
                        bool& x, bool& y, bool& leftShoulder, bool& rightShoulder, bool& leftTrigger,
                        bool& rightTrigger, bool& start, bool& back, bool& leftStick, bool& rightStick) {
    const GamePadRaw p = devices()->game_pad(index);
    connected = p.connected;
    a = p.a, b = p.b, x = p.x, y = p.y;
    leftShoulder = p.leftShoulder, rightShoulder = p.rightShoulder;
    leftTrigger = p.leftTrigger, rightTrigger = p.rightTrigger;
    start = p.start, back = p.back, leftStick = p.leftStick, rightStick = p.rightStick;
    stickX = p.leftX;
    stickY = p.leftY;
    // The directional pad overrides the stick; left wins over right and down over up.
    if (p.dpadRight) stickX = 1;
    if (p.dpadLeft) stickX = -1;
    if (p.dpadUp) stickY = 1;
    if (p.dpadDown) stickY = -1;
}

void set_gamepad_vibration(int32_t index, float leftMotor, float rightMotor, String& error) {
    error = String();
    if (index < 0 || index > 3) return;
    try {
        devices()->set_vibration(index, leftMotor, rightMotor);
    } catch (const std::exception& e) {
        std::lock_guard<std::mutex> g(input().lock);
        if (input().didSetVibrationThrowExceptionOnce) return;
        input().didSetVibrationThrowExceptionOnce = true;
        const auto* typed = dynamic_cast<const Exception*>(&e);
        const String type = typed ? String(typed->TypeName()) : String(typeid(e).name());
        error = "GamePad.SetVibration threw an Exception " + type + " " + String(e.what());
    }
}

void set_gamepad_info(int32_t, int32_t, uint8_t, uint8_t, uint8_t) {}

void get_pressed_keyboard_keys(const List<int32_t>& list) {
    list.Clear();
    Ptr<InputDevices> d = devices();
    for (int32_t key : d->pressed_keys()) list.Add(key);
    const MouseButtonsRaw m = d->mouse_buttons();
    if (m.left) list.Add(245);
    if (m.right) list.Add(246);
    if (m.middle) list.Add(247);
    if (m.x1) list.Add(248);
    if (m.x2) list.Add(249);
}

bool get_didSetVibrationThrowExceptionOnce() {
    std::lock_guard<std::mutex> g(input().lock);
    return input().didSetVibrationThrowExceptionOnce;
}

void reset_input_for_tests() {
    std::lock_guard<std::mutex> g(input().lock);
    input().didSetVibrationThrowExceptionOnce = false;
    input().devices = nullptr;
}

}  // namespace platform_strict
}  // namespace StoneFinchGames::CommonLib
