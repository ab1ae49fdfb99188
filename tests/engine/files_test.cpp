#include "engine/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/exceptions.h"
#include "core/log.h"

using namespace StoneFinchGames::CommonLib;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kelvarn_files_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        utils::log_reset();
        utils::log_add_listener([](const String&, const String&, LogImportanceEnum) {});
    }
    void TearDown() override {
        fs::remove_all(root_);
        utils::log_reset();
    }
    String path(const std::string& rel) const { return String((root_ / rel).string()); }
    void write(const std::string& rel, const std::string& content) const {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << content;
    }
    std::string read(const std::string& rel) const {
        std::ifstream in(root_ / rel);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
};

}  // namespace

TEST(FileNames, DateTextHasTheDumpNameLayout) {
    EXPECT_EQ(utils::get_DateTime_to_string({2026, 3, 4, 17, 5, 9, 123}), "2026_03_04_17h05m09s");
    EXPECT_EQ(utils::get_DateTime_to_string({987, 12, 31, 0, 0, 0, 0}), "0987_12_31_00h00m00s");
    // Same layout for the clock's own time: digits where the pattern has them, the same separators.
    std::string now = utils::get_current_DateTime_to_string().str();
    const std::string layout = "9999_99_99_99h99m99s";
    ASSERT_EQ(now.size(), layout.size()) << now;
    for (size_t i = 0; i < now.size(); ++i)
        EXPECT_TRUE(layout[i] == '9' ? std::isdigit(static_cast<unsigned char>(now[i])) != 0
                                     : now[i] == layout[i])
            << now;
}

TEST(FileNames, InvalidPathCharactersAreRemoved) {
    EXPECT_EQ(utils::remove_invalid_path_chars("a<b>c|d.txt"), "abcd.txt");
    EXPECT_EQ(utils::remove_invalid_path_chars("a\tb\"?*"), "ab");
    String clean = "C:/x/y.txt";
    EXPECT_EQ(utils::remove_invalid_path_chars(clean).identity(), clean.identity());  // returned as is
    EXPECT_EQ(utils::remove_invalid_path_chars("\xC3\xA9t\xC3\xA9?"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(utils::remove_invalid_path_chars(String()), "");
    EXPECT_FALSE(utils::is_invalid_path_char(u'\\'));
    EXPECT_FALSE(utils::is_invalid_path_char(u':'));
    EXPECT_TRUE(utils::is_invalid_path_char(u'\x1f'));
}

TEST_F(FilesTest, DatedPathIsFullAndReplacesAnExistingFile) {
    String p = utils::get_file_path_with_current_date(path("dump_"), ".txt");
    EXPECT_TRUE(fs::path(p.str()).is_absolute());
    EXPECT_TRUE(p.StartsWith((root_ / "dump_").string()));
    EXPECT_TRUE(p.EndsWith(".txt"));
    fs::remove(p.str());
    // A file already at the dated name is removed. The name is made before the call; a call that lands
    // in the next second makes another name, so the case is retried until a call keeps the second.
    bool replaced = false;
    for (int attempt = 0; attempt < 5 && !replaced; ++attempt) {
        const String expected = String(fs::absolute((root_ / "dump_").string() +
                                                    utils::get_current_DateTime_to_string().str() + ".txt")
                                           .string());
        std::ofstream(expected.str()) << "old";
        const String again = utils::get_file_path_with_current_date(path("dump_"), ".txt");
        if (again != expected) {
            fs::remove(expected.str());
            continue;
        }
        EXPECT_FALSE(fs::exists(expected.str())) << "the older file is gone";
        replaced = true;
    }
    EXPECT_TRUE(replaced);
}

// The path is the normalised full path; an empty or absent prefix names a file of the current folder.
TEST_F(FilesTest, DatedPathIsNormalisedAndTakesAnEmptyPrefix) {
    const String folded = utils::get_file_path_with_current_date(path("sub/./../dump_"), ".txt");
    EXPECT_TRUE(folded.StartsWith((root_ / "dump_").string())) << folded.c_str();
    for (const String& prefix : {String(""), String()}) {
        const String p = utils::get_file_path_with_current_date(prefix, ".GameDump");
        EXPECT_EQ(fs::path(p.str()).parent_path(), fs::current_path()) << p.c_str();
        EXPECT_EQ(fs::path(p.str()).filename().string().size(), std::string("2026_03_04_17h05m09s.GameDump").size());
    }
}

TEST_F(FilesTest, DeleteFileOfAMissingFileReturnsAtOnceWithoutLogging) {
    utils::delete_file(path("none.txt"), 3);
    EXPECT_TRUE(utils::get_log_lines().empty());
    write("x.txt", "x");
    utils::delete_file(path("x.txt"), 1);
    EXPECT_FALSE(fs::exists(root_ / "x.txt"));
}

TEST_F(FilesTest, DeleteFileWithNoAttemptsRaisesWithoutTouchingTheFile) {
    write("x.txt", "x");
    try {
        utils::delete_file(path("x.txt"), 0);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Could not delete file " + path("x.txt") + " after 0 attempts.\n");
    }
    EXPECT_TRUE(fs::exists(root_ / "x.txt"));
}

TEST_F(FilesTest, DeleteFileThatCannotBeDeletedLogsEachFailureAndReportsEveryAttempt) {
    // Files of the process information folder cannot be unlinked, not even by the administrator.
    const String p = "/proc/self/status";
    try {
        utils::delete_file(p, 1);
        FAIL();
    } catch (const Exception& e) {
        std::string m = e.Message().str();
        EXPECT_TRUE(
            m.starts_with("Could not delete file /proc/self/status after 1 attempts.\n try deleting "))
            << m;
        EXPECT_TRUE(m.ends_with("\n")) << m;
    }
    auto lines = utils::get_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].StartsWith("[File] Could not delete file /proc/self/status. ")) << lines[0].str();
}

TEST_F(FilesTest, CreateFileReplacesAnExistingFileWithAnEmptyStream) {
    write("sub/a.txt", "old content");
    auto stream = utils::create_file(path("sub/a.txt"), 2);
    ASSERT_TRUE(stream && stream->is_open());
    *stream << "new";
    stream->seekg(0);
    std::string back;
    *stream >> back;
    EXPECT_EQ(back, "new");
    stream->close();
    EXPECT_EQ(read("sub/a.txt"), "new");
    auto fresh = utils::create_file(path("deep/er/b.bin"), 1);  // folders are created
    EXPECT_TRUE(fresh->is_open());
    EXPECT_TRUE(utils::get_log_lines().empty());
}

TEST_F(FilesTest, CreateFileOverAFolderFailsAfterItsAttempts) {
    fs::create_directories(root_ / "folder");
    try {
        utils::create_file(path("folder"), 1);
        FAIL();
    } catch (const Exception& e) {
        std::string m = e.Message().str();
        EXPECT_TRUE(m.starts_with("Could not create file " + path("folder").str() + " after 1 attempts.\n"))
            << m;
        EXPECT_EQ(m.find("try deleting"), std::string::npos) << m;  // no file existed
    }
    ASSERT_EQ(utils::get_log_lines().size(), 1u);
    EXPECT_THROW(utils::create_file(path("folder"), 0), Exception);
}

TEST_F(FilesTest, FileCopyCreatesTheFolderAndOverwritesOnlyWhenAsked) {
    write("a.txt", "A");
    utils::file_copy(path("a.txt"), path("x/y/b.txt"), false);
    EXPECT_EQ(read("x/y/b.txt"), "A");
    write("a.txt", "A2");
    EXPECT_THROW(utils::file_copy(path("a.txt"), path("x/y/b.txt"), false), IOException);
    EXPECT_EQ(read("x/y/b.txt"), "A");
    utils::file_copy(path("a.txt"), path("x/y/b.txt"), true);
    EXPECT_EQ(read("x/y/b.txt"), "A2");
}

TEST_F(FilesTest, CopyWholeDirectorySkipsExcludedSuffixes) {
    write("src/a.tmp", "1");
    write("src/a.tmpx", "2");
    write("src/deep/er/c.txt", "3");
    fs::create_directories(root_ / "src/empty");
    utils::copy_whole_directory(path("src"), path("dst"), Array<String>{".tmp"});
    EXPECT_FALSE(fs::exists(root_ / "dst/a.tmp"));
    EXPECT_EQ(read("dst/a.tmpx"), "2");
    EXPECT_EQ(read("dst/deep/er/c.txt"), "3");
    EXPECT_TRUE(fs::is_directory(root_ / "dst/empty"));
    utils::copy_whole_directory(path("src"), path("dst2"), Array<String>());
    EXPECT_EQ(read("dst2/a.tmp"), "1");
}

// A target inside the source gets what the source held before the copy started, once.
TEST_F(FilesTest, CopyWholeDirectoryIntoItsOwnSubfolderCopiesOnce) {
    write("src/a.txt", "1");
    write("src/deep/b.txt", "2");
    utils::copy_whole_directory(path("src"), path("src/backup"), Array<String>());
    EXPECT_EQ(read("src/backup/a.txt"), "1");
    EXPECT_EQ(read("src/backup/deep/b.txt"), "2");
    EXPECT_FALSE(fs::exists(root_ / "src/backup/backup"));
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(root_ / "src")) files += e.is_regular_file();
    EXPECT_EQ(files, 4u);
}

TEST_F(FilesTest, DeleteWholeDirectory) {
    write("d/e/f.txt", "x");
    utils::delete_whole_directory(path("d"));
    EXPECT_FALSE(fs::exists(root_ / "d"));
    EXPECT_NO_THROW(utils::delete_whole_directory(path("missing")));
}
