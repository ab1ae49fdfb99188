#include "engine/command_line.h"

#include <gtest/gtest.h>

#include "core/log.h"

using namespace StoneFinchGames::CommonLib;

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        utils::log_reset();
        utils::log_add_listener([](const String&, const String&, LogImportanceEnum) {});
    }
    void TearDown() override { utils::log_reset(); }
    static CommandLineArgs parsed(std::vector<String> args) {
        args.insert(args.begin(), "/games/kelvarn/kelvarn");
        CommandLineArgs c;
        c.parse(args);
        return c;
    }
};

}  // namespace

TEST_F(CommandLineTest, FlagsMatchTheirOptionsExactly) {
    auto c = parsed({"-console", "-noonline", "-safe", "-builddata", "-buildandpush"});
    EXPECT_TRUE(c.Console() && c.NoOnline() && c.Safe() && c.BuildData() && c.BuildAndPush());
    EXPECT_TRUE(c.ConnectLobby().IsNull());
    auto d = parsed({"-Console", "/safe", "--noonline", "-safer", "safe"});
    EXPECT_FALSE(d.Console() || d.NoOnline() || d.Safe() || d.BuildData() || d.BuildAndPush());
    EXPECT_TRUE(utils::get_log_lines().empty());
}

TEST_F(CommandLineTest, ConnectLobbyTakesTheNextElementWhateverItIs) {
    auto c = parsed({"+connect_lobby", "-safe"});
    EXPECT_EQ(c.ConnectLobby(), "-safe");
    EXPECT_TRUE(c.Safe());
    auto d = parsed({"+connect_lobby", "111", "+connect_lobby", "222"});
    EXPECT_EQ(d.ConnectLobby(), "111");
}

TEST_F(CommandLineTest, ConnectLobbyAsTheLastElementIsLogged) {
    auto c = parsed({"-safe", "+connect_lobby"});
    EXPECT_TRUE(c.ConnectLobby().IsNull());
    EXPECT_EQ(utils::get_log_lines(),
              (std::vector<String>{"[Command line] No argument after +connect_lobby"}));
}

TEST_F(CommandLineTest, ProcessCommandLineStartsWithTheProgram) {
    CommandLineArgs c;
    c.parse();  // the test program has none of the options
    EXPECT_FALSE(c.Console() || c.Safe());
    EXPECT_TRUE(c.ConnectLobby().IsNull());
}

TEST_F(CommandLineTest, InviteTextRoundTripsAndKeepsEmptyParts) {
    String sent = CommandLineArgs::get_invite_connect_string_to_send("123");
    EXPECT_EQ(sent, "+connect_lobby 123");
    EXPECT_EQ(CommandLineArgs::parse_received_invite_connect_string(sent), "123");
    EXPECT_EQ(CommandLineArgs::parse_received_invite_connect_string("+connect_lobby 123 extra"), "123");
    EXPECT_EQ(CommandLineArgs::parse_received_invite_connect_string("+connect_lobby  123"), "");
    EXPECT_TRUE(utils::get_log_lines().empty());
}

TEST_F(CommandLineTest, InvalidInviteTextsAreLoggedUnderOnline) {
    const std::pair<String, const char*> cases[] = {
        {String(), "[Online] Null invite connect string"},
        {"   ", "[Online] Connect string should start with +connect_lobby:    "},
        {"connect 1", "[Online] Connect string should start with +connect_lobby: connect 1"},
        {"+connect_lobby", "[Online] Connect string has nothing after +connect_lobby: +connect_lobby"},
    };
    for (const auto& [text, line] : cases) {
        EXPECT_TRUE(CommandLineArgs::parse_received_invite_connect_string(text).IsNull()) << line;
        EXPECT_EQ(utils::get_log_lines().back(), line);
    }
}
