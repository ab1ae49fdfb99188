#include "engine/fw/platform_input.h"

#include <SDL.h>

#include <cxxabi.h>

#include <algorithm>

#include <cstdlib>
#include <mutex>
#include <typeinfo>

#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib {

namespace {

// SDL scancodes to the engine's key codes (the framework's Keys values). Keys the engine's enumeration names
// but SDL has no scancode for (the chat-pad keys, ProcessKey, the OEM copy/auto/enlarge keys, Oem8, Print,
// Play, Zoom, Pa1) are never reported, and neither are the keys whose codes the mouse buttons use
// (Attn, Crsel, Exsel, EraseEof: 246 to 249).
struct ScancodeKey {
    SDL_Scancode scancode;
    int32_t key;
};
constexpr ScancodeKey scancodeKeys[] = {
    {SDL_SCANCODE_0, 48},
    {SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_RETURN2, 13},
    {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_LANG1, 21},  // Kana (Hangul)
    {SDL_SCANCODE_LANG2, 25},  // Kanji (Hanja)
    {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_INTERNATIONAL4, 28},  // ImeConvert
    {SDL_SCANCODE_INTERNATIONAL5, 29},  // ImeNoConvert
    {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PRIOR, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_SELECT, 41},
    {SDL_SCANCODE_EXECUTE, 43},
    {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_HELP, 47},
    {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_MENU, 93},
    {SDL_SCANCODE_SLEEP, 95},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_SEPARATOR, 108},
    {SDL_SCANCODE_KP_COMMA, 108},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DECIMAL, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_LSHIFT, 160},
    {SDL_SCANCODE_RSHIFT, 161},
    {SDL_SCANCODE_LCTRL, 162},
    {SDL_SCANCODE_RCTRL, 163},
    {SDL_SCANCODE_LALT, 164},
    {SDL_SCANCODE_RALT, 165},
    {SDL_SCANCODE_AC_BACK, 166},
    {SDL_SCANCODE_AC_FORWARD, 167},
    {SDL_SCANCODE_AC_REFRESH, 168},
    {SDL_SCANCODE_AC_STOP, 169},
    {SDL_SCANCODE_STOP, 169},
    {SDL_SCANCODE_AC_SEARCH, 170},
    {SDL_SCANCODE_FIND, 170},
    {SDL_SCANCODE_AC_BOOKMARKS, 171},
    {SDL_SCANCODE_AC_HOME, 172},
    {SDL_SCANCODE_MUTE, 173},
    {SDL_SCANCODE_AUDIOMUTE, 173},
    {SDL_SCANCODE_VOLUMEDOWN, 174},
    {SDL_SCANCODE_VOLUMEUP, 175},
    {SDL_SCANCODE_AUDIONEXT, 176},
    {SDL_SCANCODE_AUDIOPREV, 177},
    {SDL_SCANCODE_AUDIOSTOP, 178},
    {SDL_SCANCODE_AUDIOPLAY, 179},
    {SDL_SCANCODE_MAIL, 180},
    {SDL_SCANCODE_MEDIASELECT, 181},
    {SDL_SCANCODE_COMPUTER, 182},
    {SDL_SCANCODE_CALCULATOR, 183},
    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
    {SDL_SCANCODE_CLEAR, 254},
    {SDL_SCANCODE_KP_CLEAR, 254},
};

int32_t key_code_of(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 65 + (s - SDL_SCANCODE_A);
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return 49 + (s - SDL_SCANCODE_1);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return 112 + (s - SDL_SCANCODE_F1);
    if (s >= SDL_SCANCODE_F13 && s <= SDL_SCANCODE_F24) return 124 + (s - SDL_SCANCODE_F13);
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return 97 + (s - SDL_SCANCODE_KP_1);
    for (const ScancodeKey& k : scancodeKeys)
        if (k.scancode == s) return k.key;
    return 0;
}

// The keyboard keys held down, in the order they went down: a key joins at the end when it goes down and
// leaves when it comes up. The host feeds it from the window system's key events.
struct HeldKeys {
    std::mutex lock;
    std::vector<int32_t> keys;
};
HeldKeys& held_keys() {
    static HeldKeys h;
    return h;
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
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
        std::lock_guard<std::mutex> g(held_keys().lock);
        return held_keys().keys;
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

    void close_all() {
        for (SDL_GameController*& c : controllers_) {
            if (c && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(c);
            c = nullptr;
        }
    }

private:
    // Pads take the first free of the four places in the order SDL lists them and keep it until they are
    // unplugged; a pad plugged in later takes the place left free.
    SDL_GameController* controller(int32_t index) {
        if (index < 0 || index > 3 || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return nullptr;
        for (SDL_GameController*& c : controllers_)
            if (c && !SDL_GameControllerGetAttached(c)) {
                SDL_GameControllerClose(c);
                c = nullptr;
            }
        const int count = SDL_NumJoysticks();
        for (int device = 0; device < count; ++device) {
            if (!SDL_IsGameController(device)) continue;
            const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
            bool open = false;
            for (SDL_GameController* c : controllers_)
                open = open || (c && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id);
            if (open) continue;
            for (SDL_GameController*& c : controllers_)
                if (!c) {
                    c = SDL_GameControllerOpen(device);
                    break;
                }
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

// The C++ name of an error type as written in code ("std::runtime_error"), not its mangled form.
String readable_type_name(const std::type_info& t) {
    int status = 0;
    char* name = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    const String text(status == 0 && name ? name : t.name());
    std::free(name);
    return text;
}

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
    } catch (...) {
        // No error of any kind leaves: only the first one is reported, named by its type and message.
        String type("System.Exception"), message("");
        try {
            throw;
        } catch (const Exception& e) {
            type = String(e.TypeName());
            message = e.Message();
        } catch (const std::exception& e) {
            type = readable_type_name(typeid(e));
            message = String(e.what());
        } catch (...) {
            message = String("An error of an unknown kind was raised.");
        }
        std::lock_guard<std::mutex> g(input().lock);
        if (input().didSetVibrationThrowExceptionOnce) return;
        input().didSetVibrationThrowExceptionOnce = true;
        error = "GamePad.SetVibration threw an Exception " + type + " " + message;
    }
}

void set_gamepad_info(int32_t, int32_t, uint8_t, uint8_t, uint8_t) {}

int32_t key_code_of_scancode(int32_t scancode) {
    if (scancode <= 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return key_code_of(static_cast<SDL_Scancode>(scancode));
}

void on_key_event(int32_t scancode, bool down) {
    const int32_t key = key_code_of_scancode(scancode);
    if (key == 0) return;
    std::lock_guard<std::mutex> g(held_keys().lock);
    std::vector<int32_t>& keys = held_keys().keys;
    const auto at = std::find(keys.begin(), keys.end(), key);
    if (down && at == keys.end()) keys.push_back(key);
    if (!down && at != keys.end()) keys.erase(at);
}

void close_sdl_game_pads() {
    Ptr<InputDevices> current;
    {
        std::lock_guard<std::mutex> g(input().lock);
        current = input().devices;
    }
    if (auto* sdl = dynamic_cast<SdlInputDevices*>(current.get())) sdl->close_all();
}

void release_all_keys() {
    std::lock_guard<std::mutex> g(held_keys().lock);
    held_keys().keys.clear();
}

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
