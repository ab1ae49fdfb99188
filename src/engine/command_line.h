#pragma once
// The program's command-line options, and the "+connect_lobby <id>" text with which a store starts the
// game to join a friend's lobby (the same text the game hands to the store when it invites a friend).
#include <vector>

#include "core/str.h"

namespace StoneFinchGames::CommonLib {

class CommandLineArgs {
public:
    bool Console() const { return console_; }
    void set_Console(bool v) { console_ = v; }
    bool NoOnline() const { return noOnline_; }
    void set_NoOnline(bool v) { noOnline_ = v; }
    bool Safe() const { return safe_; }
    void set_Safe(bool v) { safe_ = v; }
    bool BuildData() const { return buildData_; }
    void set_BuildData(bool v) { buildData_ = v; }
    bool BuildAndPush() const { return buildAndPush_; }
    void set_BuildAndPush(bool v) { buildAndPush_ = v; }
    const String& ConnectLobby() const { return connectLobby_; }
    void set_ConnectLobby(const String& v) { connectLobby_ = v; }

    // Fills the fields from the process's own command line.
    void parse();
    // Fills the fields from the given arguments; element 0 is the program's path. Options match exactly
    // (case-sensitive); the element after the first "+connect_lobby" is the lobby id, whatever it is.
    void parse(const std::vector<String>& args);

    // "+connect_lobby " + id.
    static String get_invite_connect_string_to_send(const String& lobbyId);
    // The id carried by a connect text (the part after the first space, empty parts kept), or absent after
    // logging why not (category "Online", level error).
    static String parse_received_invite_connect_string(const String& s);

private:
    bool console_ = false;
    bool noOnline_ = false;
    bool safe_ = false;
    bool buildData_ = false;
    bool buildAndPush_ = false;
    String connectLobby_;
};

}  // namespace StoneFinchGames::CommonLib
