#include "core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/clock.h"
#include "core/exceptions.h"

using namespace StoneFinchGames::CommonLib;

namespace {

constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kStart = 1'000 * kSecond;  // program start on the fake clock

struct Received {
    std::string category, line;
    LogImportanceEnum importance;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        utils::log_reset();
        clock_.set(kStart);
        utils::initialize();
    }
    void TearDown() override { utils::log_reset(); }
    void listen() {
        utils::log_add_listener([this](const String& c, const String& l, LogImportanceEnum i) {
            received_.push_back({c.str(), l.str(), i});
        });
    }
    FakeClock clock_;
    std::vector<Received> received_;
};

TEST_F(LogTest, ListLineIsCategoryInBracketsThenMessage) {
    listen();
    utils::log_write_line("Net", "lost", LogImportanceEnum::warning);
    utils::log_write_line("Net", String(), LogImportanceEnum::info);
    auto lines = utils::get_log_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[Net] lost");
    EXPECT_EQ(lines[1], "[Net] ");
}

TEST_F(LogTest, ListenerGetsStampOnlyAfterAQuietSecond) {
    listen();
    clock_.advance(5 * kSecond);
    utils::log_write_line("Net", "lost", LogImportanceEnum::warning);  // first line of the run: stamped
    clock_.advance(3 * kSecond / 10);
    utils::log_write_line("Net", "again", LogImportanceEnum::error);  // 0.3 s later: not stamped
    clock_.advance(kSecond - 3 * kSecond / 10 - 1);
    utils::log_write_line("Net", "still", LogImportanceEnum::info);  // 1 tick short of a second
    clock_.advance(1);
    utils::log_write_line("Net", "later", LogImportanceEnum::info);  // exactly one second: stamped
    ASSERT_EQ(received_.size(), 4u);
    EXPECT_EQ(received_[0].line, "[00m 05s] lost");
    EXPECT_EQ(received_[0].category, "Net");
    EXPECT_EQ(received_[0].importance, LogImportanceEnum::warning);
    EXPECT_EQ(received_[1].line, "again");
    EXPECT_EQ(received_[1].importance, LogImportanceEnum::error);
    EXPECT_EQ(received_[2].line, "still");
    EXPECT_EQ(received_[3].line, "[00m 06s] later");
    // The kept list never carries stamps.
    EXPECT_EQ(utils::get_log_lines()[0], "[Net] lost");
}

TEST_F(LogTest, ListenersAreCalledInRegistrationOrderAndConsoleStaysSilent) {
    std::vector<int> order;
    utils::log_add_listener([&](const String&, const String&, LogImportanceEnum) { order.push_back(1); });
    utils::log_add_listener([&](const String&, const String&, LogImportanceEnum) { order.push_back(2); });
    testing::internal::CaptureStdout();
    utils::log_write_line("A", "b", LogImportanceEnum::fatal);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(LogTest, ConsoleLineIsColouredByImportanceAndResetAfterEachLine) {
    utils::log_set_console_colours(true);
    const std::tuple<LogImportanceEnum, std::string> cases[] = {
        {LogImportanceEnum::info, ""},
        {LogImportanceEnum::debug, ""},
        {LogImportanceEnum::warning, "\x1b[93m"},
        {LogImportanceEnum::error, "\x1b[91m"},
        {LogImportanceEnum::fatal, "\x1b[95m"},
    };
    for (const auto& [importance, colour] : cases) {
        testing::internal::CaptureStdout();
        utils::log_write_line("Net", "lost", importance);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), colour + "[Net] lost\x1b[0m\n")
            << static_cast<int>(importance);
    }
    utils::log_set_console_colours(false);
    testing::internal::CaptureStdout();
    utils::log_write_line("Net", "lost", LogImportanceEnum::error);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Net] lost\n");
}

TEST_F(LogTest, KeptListHoldsOnlyTheMostRecentLines) {
    listen();
    const size_t total = utils::MaxKeptLogLines + 5;
    for (size_t i = 0; i < total; ++i) utils::log_write_line("L", String(std::to_string(i)));
    auto lines = utils::get_log_lines();
    ASSERT_EQ(lines.size(), utils::MaxKeptLogLines);
    EXPECT_EQ(lines.front(), "[L] 5");
    EXPECT_EQ(lines.back(), "[L] " + String(std::to_string(total - 1)));
}

TEST_F(LogTest, DataErrorIsAnErrorLineUnderDataError) {
    listen();
    utils::data_error("Level3", "missing spawn");
    EXPECT_EQ(utils::get_log_lines().back(), "[DataError] [Level3] missing spawn");
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].category, "DataError");
    EXPECT_EQ(received_[0].importance, LogImportanceEnum::error);
}

TEST_F(LogTest, FailedAssertsRaiseWithThePrefix) {
    using Assert = void (*)(bool, const String&);
    for (Assert a :
         {Assert(&utils::release_assert), Assert(&utils::editor_assert), Assert(&utils::assert_)}) {
        try {
            a(false, "x");
            FAIL() << "no error";
        } catch (const InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Assert failed: x");
        }
        EXPECT_NO_THROW(a(true, "x"));
    }
    try {
        utils::release_assert(false);
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Assert failed: ");
    }
    EXPECT_TRUE(utils::get_log_lines().empty());  // asserts log nothing
}

TEST_F(LogTest, AssertNullPassesPresentObjectsOnly) {
    auto present = std::make_shared<int>(1);
    std::shared_ptr<int> absent;
    EXPECT_NO_THROW(utils::assert_null(present, "p"));
    EXPECT_THROW(utils::assert_null(absent, "p"), InvalidOperationException);
}

TEST_F(LogTest, ShortDebugTimeShowsMinuteAndSecondWithinTheHour) {
    EXPECT_EQ(utils::get_short_debug_time_from_ticks(kStart), "00m 00s");
    EXPECT_EQ(utils::get_short_debug_time_from_ticks(kStart + (7 * 60 + 3) * kSecond + kSecond - 1),
              "07m 03s");
    EXPECT_EQ(utils::get_short_debug_time_from_ticks(kStart + 65 * 60 * kSecond), "05m 00s");
    EXPECT_THROW(utils::get_short_debug_time_from_ticks(kStart - 1), ArgumentOutOfRangeException);
    EXPECT_THROW(utils::get_short_debug_time_from_ticks(INT64_MAX), ArgumentOutOfRangeException);
}

TEST_F(LogTest, LineMarkersKeepTheLastLinePerFile) {
    utils::rec_line_number("a.cs", 10);
    utils::rec_line_number("b.cs", 3);
    utils::rec_line_number("a.cs", 12);
    auto markers = utils::get_line_number_by_file();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0], (std::pair<String, int32_t>{"a.cs", 12}));
    EXPECT_EQ(markers[1], (std::pair<String, int32_t>{"b.cs", 3}));
}

}  // namespace
