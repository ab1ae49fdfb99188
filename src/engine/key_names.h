#pragma once
// Display names of keyboard keys and mouse buttons for control menus and on-screen prompts: a
// localisation key derived from the key's name ("KEYS_ESCAPE"), translated when the language table has
// it, platform names for the system keys, and fixed short names ("M1".."M5") for the mouse buttons.
#include <functional>

#include "core/common_enums.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib::utils {

// The display text of a key on this platform.
String get_keyboard_key_name(KeyboardKeyEnum key);
// The same as it would be on the named platform ("Windows", "Mac OS X", "Linux", ...).
String get_keyboard_key_name(KeyboardKeyEnum key, const String& platform);

// The platform name as the windowing layer reports it.
String get_platform_name();

// The localisation lookup used for key names: true and the text when the key is in the current language
// table. Start-up installs the localisation module's lookup; without one no key is translated.
using TryLocalize = std::function<bool(const String& key, String& text)>;
void set_key_name_localizer(TryLocalize lookup);

}  // namespace StoneFinchGames::CommonLib::utils
