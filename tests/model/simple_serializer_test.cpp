#include "model/simple_serializer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/log.h"
#include "settings_fixtures.h"

namespace StoneFinchGames::TheGame::simple_serializer {
namespace {

namespace fs = std::filesystem;
using namespace settings_fixtures;
using CommonLib::LogImportanceEnum;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kelvarn_settings_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        set_console_writer([this](const String& line) { console_.push_back(line.str()); });
        CommonLib::utils::log_reset();
        CommonLib::utils::log_add_listener(
            [this](const String& category, const String&, LogImportanceEnum level) {
                logged_.push_back(category.str() + "|" + std::to_string(static_cast<int>(level)) + "|" +
                                  CommonLib::utils::get_log_lines().back().str());
            });
    }
    void TearDown() override {
        fs::remove_all(root_);
        set_console_writer([](const String&) {});
        CommonLib::utils::log_reset();
    }
    String path(const std::string& rel) const { return String((root_ / rel).string()); }
    void write_file(const std::string& rel, const std::string& bytes) const {
        std::ofstream out((root_ / rel).string(), std::ios::binary);
        out << bytes;
    }
    std::string read_file(const std::string& rel) const {
        std::ifstream in((root_ / rel).string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static Ptr<TestSettings> apply(const std::string& line) {
        auto s = std::make_shared<TestSettings>();
        Value v = Value::of(s);
        rec_deserialize(v, String(line));
        return s;
    }

    fs::path root_;
    std::vector<std::string> console_;
    std::vector<std::string> logged_;
};

const char* const kDefaultFile =
    "isFullScreen: False\n"
    "volume: 80\n"
    "gamma: 1\n"
    "tone: 5\n"
    "playerName: Player\n"
    "serverUrl: http://example.org:8080/x\n"
    "cameraOffset: 0 0\n"
    "zoom.raw: 65536\n"
    "keyboardConfig.jump: 1\n"
    "keyboardConfig.attack: 2\n"
    "gamePadConfigArray[0]jump: 1\n"
    "gamePadConfigArray[0]attack: 2\n"
    "gamePadConfigArray[1]jump: 1\n"
    "gamePadConfigArray[1]attack: 2\n"
    "trainingConfig.spawnerLocationArray[0]: 0 0\n"
    "trainingConfig.spawnerLocationArray[1]: 0 0\n"
    "window.width: 1280\n"
    "window.height: 720\n"
    "p[0]: 0\n"
    "p[1]: 0\n"
    "p[2]: 0\n";

TEST_F(SettingsFile, WritesOneLinePerValueOfThePublicFields) {
    serialize(std::make_shared<TestSettings>(), path("Config.txt"), true);
    EXPECT_EQ(read_file("Config.txt"), kDefaultFile);
    EXPECT_TRUE(console_.empty());
}

TEST_F(SettingsFile, EveryWrittenValueReadsBackIntoAFreshObject) {
    auto s = std::make_shared<TestSettings>();
    s->isFullScreen = true;
    s->volume = -17;
    s->gamma = 0.1f;
    s->tone = ToneEnum::high;
    s->playerName = String("Ann Lee");
    s->serverUrl = String("https://host:443/a?b=c");
    s->cameraOffset = FixVec2(Fix::from_raw(98304), Fix::from_raw(-147456));  // 1.5 -2.25
    s->zoom = Fix::from_raw(12345);
    s->keyboardConfig->jump = 44;
    s->gamePadConfigArray[1]->attack = 7;
    s->trainingConfig->spawnerLocationArray[1] = FixVec2(Fix::from_raw(1), Fix::from_raw(-65536));
    s->window.height = 1080;
    s->p[2] = 2147483647;
    s->bigNumber = 99;
    serialize(s, path("Config.txt"), true);

    auto r = std::make_shared<TestSettings>();
    deserialize(r, path("Config.txt"));
    EXPECT_TRUE(r->isFullScreen);
    EXPECT_EQ(r->volume, -17);
    EXPECT_EQ(r->gamma, 0.1f);
    EXPECT_EQ(r->tone, ToneEnum::high);
    EXPECT_EQ(r->playerName, "Ann Lee");
    EXPECT_EQ(r->serverUrl, "https://host:443/a?b=c");  // a value holding ":" is read back
    EXPECT_EQ(r->cameraOffset.x.raw, 98304);
    EXPECT_EQ(r->cameraOffset.y.raw, -147456);
    EXPECT_EQ(r->zoom.raw, 12345);  // "zoom.raw" is read back through the value record
    EXPECT_EQ(r->keyboardConfig->jump, 44);
    EXPECT_EQ(r->gamePadConfigArray[1]->attack, 7);
    EXPECT_EQ(r->trainingConfig->spawnerLocationArray[1].x.raw, 1);
    EXPECT_EQ(r->trainingConfig->spawnerLocationArray[1].y.raw, -65536);
    EXPECT_EQ(r->window.height, 1080);
    EXPECT_EQ(r->p[2], 2147483647);
    EXPECT_EQ(r->bigNumber, 5);  // 64-bit numbers are not written
    EXPECT_TRUE(console_.empty());
}

TEST_F(SettingsFile, TextIsWrittenWithItsSpacesAndReadBackTrimmed) {
    auto s = std::make_shared<TestSettings>();
    s->playerName = String(" Ann ");
    serialize(s, path("Config.txt"), true);
    EXPECT_NE(read_file("Config.txt").find("\nplayerName:  Ann \n"), std::string::npos);
    auto r = std::make_shared<TestSettings>();
    deserialize(r, path("Config.txt"));
    EXPECT_EQ(r->playerName, "Ann");
}

TEST_F(SettingsFile, LinesChangeOnlyWhatTheyNameWhenTheyConvert) {
    EXPECT_TRUE(apply("isFullScreen: true")->isFullScreen);
    EXPECT_TRUE(apply("isFullScreen:TRUE")->isFullScreen);
    EXPECT_FALSE(apply("isFullScreen: yes")->isFullScreen);
    EXPECT_EQ(apply("volume:   42  ")->volume, 42);
    EXPECT_EQ(apply("volume: 4x")->volume, 80);
    EXPECT_EQ(apply(" volume: 4")->volume, 80);  // the name is taken unchanged
    EXPECT_EQ(apply("volume 4")->volume, 80);
    EXPECT_EQ(apply("gamma: 1,000.5")->gamma, 1000.5f);
    EXPECT_EQ(apply("gamma: -2e-3")->gamma, -0.002f);
    EXPECT_EQ(apply("tone: 9")->tone, ToneEnum::high);
    EXPECT_EQ(apply("tone: high")->tone, ToneEnum::mid);
    EXPECT_EQ(apply("playerName:  spaced out  ")->playerName, "spaced out");
    EXPECT_EQ(apply("cameraOffset: 1.5 2")->cameraOffset.x.raw, 98304);
    EXPECT_EQ(apply("cameraOffset: left")->cameraOffset.x.raw, 0);
    EXPECT_EQ(apply("bigNumber: 9")->bigNumber, 5);
    EXPECT_EQ(apply("window.width: 800")->window.width, 800);
    EXPECT_EQ(apply("keyboardConfig.jump: 12")->keyboardConfig->jump, 12);
    EXPECT_EQ(apply("gamePadConfigArray[0]jump: 9")->gamePadConfigArray[0]->jump, 9);
    EXPECT_EQ(
        apply("trainingConfig.spawnerLocationArray[1]: 2 3")->trainingConfig->spawnerLocationArray[1].y.raw,
        196608);
    EXPECT_EQ(apply("p[1]: 5")->p[1], 5);
    for (const char* ignored : {"p[3]: 5", "p[-1]: 5", "p[x]: 5", "p[0][1]: 5", "volume[0]: 5", "nothing: 1",
                                "keyboardConfig.nothing: 1", "nothing.jump: 1", "volume.raw: 1", ""}) {
        const auto s = apply(ignored);
        EXPECT_EQ(s->p.Length(), 3) << ignored;
        EXPECT_EQ(std::vector<int32_t>(s->p.begin(), s->p.end()), (std::vector<int32_t>{0, 0, 0})) << ignored;
        EXPECT_EQ(s->volume, 80) << ignored;
        EXPECT_EQ(s->keyboardConfig->jump, 1) << ignored;
    }
    EXPECT_TRUE(logged_.empty());
    EXPECT_TRUE(console_.empty());
}

TEST_F(SettingsFile, UndeclaredEnumerationValueIsIgnoredWithAWarning) {
    EXPECT_EQ(apply("tone: 7")->tone, ToneEnum::mid);
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_EQ(logged_[0],
              "Settings|2|[Settings] Ignored line \"tone: 7\": 7 is not a value of "
              "StoneFinchGames.TheGame.ToneEnum");
}

TEST_F(SettingsFile, WindowsLineEndsAndByteOrderMarksReadTheSame) {
    const std::string lf = "volume: 12\nplayerName: Zed\n\ngamePadConfigArray[1]jump: 4\np[2]: 8\n";
    std::string crlf, cr;
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    std::string utf16 = "\xFF\xFE";
    for (char c : crlf) utf16 += std::string{c, '\0'};
    const std::vector<std::pair<std::string, std::string>> files = {{"lf.txt", lf},
                                                                    {"crlf.txt", crlf},
                                                                    {"cr.txt", cr},
                                                                    {"bom.txt", "\xEF\xBB\xBF" + crlf},
                                                                    {"utf16.txt", utf16}};
    for (const auto& [name, bytes] : files) {
        write_file(name, bytes);
        auto s = std::make_shared<TestSettings>();
        deserialize(s, path(name));
        EXPECT_EQ(s->volume, 12) << name;
        EXPECT_EQ(s->playerName, "Zed") << name;
        EXPECT_EQ(s->gamePadConfigArray[1]->jump, 4) << name;
        EXPECT_EQ(s->p[2], 8) << name;
    }
    EXPECT_TRUE(console_.empty());
}

TEST_F(SettingsFile, LaterLineWinsAndValueRecordRootIsReplacedByItsLines) {
    write_file("twice.txt", "volume: 1\nvolume: 2\n");
    auto s = std::make_shared<TestSettings>();
    deserialize(s, path("twice.txt"));
    EXPECT_EQ(s->volume, 2);

    write_file("window.txt", "width: 640\n");
    Window_s w;
    deserialize(w, path("window.txt"));
    EXPECT_EQ(w.width, 640);
    EXPECT_EQ(w.height, 720);
}

TEST_F(SettingsFile, DerivedRecordWritesItsOwnFieldsBeforeItsBasesAndReadsBoth) {
    serialize(std::make_shared<ExtraOptions>(), path("extra.txt"), true);
    EXPECT_EQ(read_file("extra.txt"), "extra: 2\nshared: 1\n");
    write_file("extra.txt", "shared: 5\nextra: 6\n");
    auto o = std::make_shared<ExtraOptions>();
    deserialize(o, path("extra.txt"));
    EXPECT_EQ(o->shared, 5);
    EXPECT_EQ(o->extra, 6);
}

TEST_F(SettingsFile, MissingFileLeavesTheObjectAndSaysSo) {
    auto s = std::make_shared<TestSettings>();
    deserialize(s, path("none.txt"));
    EXPECT_EQ(s->volume, 80);
    EXPECT_EQ(console_, (std::vector<std::string>{"File does not exist: " + path("none.txt").str() + "."}));
}

TEST_F(SettingsFile, UnreadableFileIsReportedAndLeavesTheObject) {
    // A regular file whose content cannot be read (or, where the system forbids it, opened).
    auto s = std::make_shared<TestSettings>();
    deserialize(s, String("/proc/self/mem"));
    EXPECT_EQ(s->volume, 80);
    ASSERT_EQ(console_.size(), 1u);
    EXPECT_TRUE(console_[0].starts_with("Could not read file: /proc/self/mem. ")) << console_[0];
}

TEST_F(SettingsFile, WriteErrorsAreThrownOrReportedAndKeepTheLinesBeforeThem) {
    const String bad = path("missing/Config.txt");
    EXPECT_THROW(serialize(std::make_shared<TestSettings>(), bad, true),
                 CommonLib::DirectoryNotFoundException);
    serialize(std::make_shared<TestSettings>(), bad, false);
    ASSERT_EQ(console_.size(), 1u);
    EXPECT_EQ(console_[0], "Could not write to file: " + bad.str() + ". Could not find a part of the path '" +
                               fs::absolute(bad.str()).string() + "'.");

    console_.clear();
    serialize(std::make_shared<WithAbsentText>(), path("absent.txt"), false);
    EXPECT_EQ(read_file("absent.txt"), "first: 1\n");
    ASSERT_EQ(console_.size(), 1u);
    EXPECT_TRUE(console_[0].starts_with("Could not write to file: " + path("absent.txt").str() + ". "))
        << console_[0];
    EXPECT_THROW(serialize(std::make_shared<WithAbsentText>(), path("absent.txt"), true),
                 CommonLib::NullReferenceException);
    EXPECT_THROW(serialize(std::make_shared<NarrowEnumSettings>(), path("narrow.txt"), true),
                 CommonLib::InvalidCastException);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame::simple_serializer
