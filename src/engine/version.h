#pragma once
// Version identifier of the `utils` module: "v" + the release number of the build's branch + a separator
// + "r" + the source revision embedded at build time ("v02 r34450").
#include <functional>

#include "core/str.h"

namespace StoneFinchGames::CommonLib {

namespace resources {
// The build revision resource "_Game.svn_revision.txt" ("low:high"), or nullptr when the build had none.
const char* game_svn_revision_txt();
}  // namespace resources

namespace utils {

// The branch the build comes from.
inline constexpr const char* BranchName = "release02";

// The revision after the last ":" of the resource, read once and cached. A missing resource is reported
// once (a console line and a "Build Error" message box) and gives the empty text.
String get_build_svn_revision();
// "v" + release number + separator + "r" + revision.
String get_version_identifier(const String& separator);

// Shows the "Build Error" box; start-up installs the windowing layer's message box here. Without one the
// console line is the only report.
using MessageBoxHook = std::function<void(const String& title, const String& message)>;
void set_build_error_message_box(MessageBoxHook hook);

// Replaces the embedded resource (nullptr: missing) and forgets the cached revision. For tests only.
void set_revision_resource_for_tests(const char* content);

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib
