#pragma once
// Display names of keyboard keys and mouse buttons for control menus and on-screen prompts: a
// localisation key derived from the key's name ("KEYS_ESCAPE"), translated when the language table has
// it (the localisation module's `try_localize`, so the language tables must be loaded), platform names
// for the system keys, and fixed short names ("M1".."M5") for the mouse buttons.
#include "core/common_enums.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib::utils {

// The display text of a key on this platform.
String get_keyboard_key_name(KeyboardKeyEnum key);
// The same as it would be on the named platform ("Windows", "Mac OS X", "Linux", ...).
String get_keyboard_key_name(KeyboardKeyEnum key, const String& platform);

// The platform name as the windowing layer reports it (SDL_GetPlatform).
String get_platform_name();

}  // namespace StoneFinchGames::CommonLib::utils
