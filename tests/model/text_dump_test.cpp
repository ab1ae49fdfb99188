#include "model/text_dump.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "reflection_fixtures.h"

namespace StoneFinchGames::TheGame::reflection {
namespace {

namespace fs = std::filesystem;
using namespace reflection_fixtures;

std::string dump(const Value& v) {
    std::ostringstream out;
    internal_text_serialize_to_file(out, v, String(), String(""), false);
    return out.str();
}

TEST(TextDump, OutlineOfARecordWithAListAnAbsentTextAndAnEmptyList) {
    auto r = std::make_shared<R>();
    r->n = 12;
    auto e = std::make_shared<E>();
    e->v = 5;
    r->l.Add(e);
    EXPECT_EQ(dump(Value::of(r)),
              "!R\n"
              "  n: 12\n"
              "  l: \n"
              "    - !E\n"
              "        v: 5\n"
              "  t: null\n"
              "  e: empty\n");
}

TEST(TextDump, ValuesUseTheirOwnTextsAndNestedListsSitDeeper) {
    auto m = std::make_shared<Mixed>();
    m->nested.Add(Array<int32_t>{1, 2});
    m->nested.Add(Array<int32_t>::New(0));
    m->spot.x = 3;
    EXPECT_EQ(dump(Value::of(m)),
              "!Mixed\n"
              "  f: 0.5\n"
              "  b: True\n"
              "  tone: mid\n"
              "  text: two\nlines\n"  // a line feed in a text is written unchanged
              "  nested: \n"
              "    - \n"
              "        - 1\n"
              "        - 2\n"
              "    - empty\n"
              "  plain: plain text\n"
              "  bare: StoneFinchGames.TheGame.Bare\n"
              "  spot: !Spot_s\n"
              "    x: 3\n"
              "    y: 0\n");
}

TEST(TextDump, WriteStartForRootElementAndMember) {
    struct Case {
        String name;
        const char* indentation;
        const char* expected;
    } cases[] = {{String(), "  ", "  "},
                 {String(" "), "", ""},
                 {String("-"), "    ", "  - "},
                 {String("-"), "", "- "},
                 {String("n"), "  ", "  n: "}};
    for (const Case& c : cases) {
        std::ostringstream out;
        write_start(out, c.name, String(c.indentation));
        EXPECT_EQ(out.str(), c.expected);
    }
}

class TextDumpFile : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kelvarn_dump_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    String path(const std::string& rel) const { return String((root_ / rel).string()); }
    static std::string read(const String& p) {
        std::ifstream in(p.str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
};

TEST_F(TextDumpFile, AbsentObjectIsOneNullLineAndOldContentIsReplaced) {
    {
        std::ofstream old(path("dump.txt").str(), std::ios::binary);
        old << "a much longer earlier content of the file\n";
    }
    text_serialize_to_file(path("dump.txt"), Value(), false);
    EXPECT_EQ(read(path("dump.txt")), "null\n");
}

TEST_F(TextDumpFile, UnwritablePathReachesTheCaller) {
    EXPECT_THROW(text_serialize_to_file(path("missing/dump.txt"), Value::of(int32_t{1}), false),
                 CommonLib::IOException);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame::reflection
