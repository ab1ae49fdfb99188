#include "engine/version.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

namespace StoneFinchGames::CommonLib::utils {

namespace {

std::mutex g_mutex;
std::optional<String> g_svn_revision;  // absent until the first request
MessageBoxHook g_message_box;
bool g_resource_overridden = false;
const char* g_resource_override = nullptr;

const char* revision_resource() {
    return g_resource_overridden ? g_resource_override : resources::game_svn_revision_txt();
}

String release_number() {
    std::string branch = BranchName;
    if (branch.starts_with("release")) return String(branch.substr(7, 2));
    return String(branch);
}

}  // namespace

String get_build_svn_revision() {
    MessageBoxHook box;
    String missing_message;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_svn_revision) return *g_svn_revision;
        std::string text;
        if (const char* content = revision_resource()) {
            text = content;
            if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // byte-order mark
        } else {
            missing_message = "Could not find _Game.svn_revision.txt in assembly ressources.";
            box = g_message_box;
        }
        size_t colon = text.rfind(':');
        if (colon != std::string::npos) text = text.substr(colon + 1);
        g_svn_revision = String(text);
    }
    if (!missing_message.IsNull()) {
        std::printf("%s\n", missing_message.c_str());
        std::fflush(stdout);
        if (box) box("Build Error", missing_message);
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    return *g_svn_revision;
}

String get_version_identifier(const String& separator) {
    return "v" + release_number() + separator + "r" + get_build_svn_revision();
}

void set_build_error_message_box(MessageBoxHook hook) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_message_box = std::move(hook);
}

void set_revision_resource_for_tests(const char* content) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_resource_overridden = true;
    g_resource_override = content;
    g_svn_revision.reset();
}

}  // namespace StoneFinchGames::CommonLib::utils
