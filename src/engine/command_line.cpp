#include "engine/command_line.h"

#include <fstream>
#include <iterator>
#include <string>

#include "core/log.h"
#include "engine/text.h"

namespace StoneFinchGames::CommonLib {

namespace {

// The arguments as the process received them, element 0 being the program's path.
std::vector<String> process_arguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<String> args;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        args.emplace_back(std::string_view(all).substr(start, end - start));
        start = end + 1;
    }
    return args;
}

bool has(const std::vector<String>& args, const char* option) {
    for (const auto& a : args)
        if (a == option) return true;
    return false;
}

}  // namespace

void CommandLineArgs::parse() {
    parse(process_arguments());
}

void CommandLineArgs::parse(const std::vector<String>& args) {
    console_ = has(args, "-console");
    noOnline_ = has(args, "-noonline");
    safe_ = has(args, "-safe");
    buildData_ = has(args, "-builddata");
    buildAndPush_ = has(args, "-buildandpush");
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "+connect_lobby") continue;
        if (i + 1 == args.size())
            utils::log_write_line("Command line", "No argument after +connect_lobby",
                                  LogImportanceEnum::error);
        else
            connectLobby_ = args[i + 1];
        break;
    }
}

String CommandLineArgs::get_invite_connect_string_to_send(const String& lobbyId) {
    return "+connect_lobby " + lobbyId;
}

String CommandLineArgs::parse_received_invite_connect_string(const String& s) {
    auto fail = [](const String& message) {
        utils::log_write_line("Online", message, LogImportanceEnum::error);
        return String();
    };
    if (s.IsNull()) return fail("Null invite connect string");
    std::vector<String> parts = utils::split_and_trim(s, " ");
    if (parts.empty()) return fail("Invalid invite connect string: " + s);
    if (parts[0] != "+connect_lobby") return fail("Connect string should start with +connect_lobby: " + s);
    if (parts.size() == 1) return fail("Connect string has nothing after +connect_lobby: " + s);
    return parts[1];
}

}  // namespace StoneFinchGames::CommonLib
