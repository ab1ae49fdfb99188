#include <gtest/gtest.h>

#include <vector>

#include "core/common_enums.h"
#include "engine/enum_names.h"

using namespace StoneFinchGames::CommonLib;

namespace {

std::vector<std::string> to_vector(const Array<String>& a) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < a.Length(); ++i) v.push_back(a[i].str());
    return v;
}

enum class NegativeEnum : int32_t { Any = -1, common = 0, rare = 1, count = 2 };
enum class CountFirstEnum : int32_t { b = 0, count = 1, a = 2 };

}  // namespace

namespace StoneFinchGames::CommonLib {
template <>
struct EnumTraits<NegativeEnum> {
    static constexpr EnumMember members[] = {{"Any", -1}, {"common", 0}, {"rare", 1}, {"count", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.NegativeEnum";
};
template <>
struct EnumTraits<CountFirstEnum> {
    static constexpr EnumMember members[] = {{"b", 0}, {"count", 1}, {"a", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CountFirstEnum";
};
}  // namespace StoneFinchGames::CommonLib

TEST(EnumNames, LogLevelsGiveFiveNamesWithoutCount) {
    EXPECT_EQ(to_vector(reflection::get_enum_name_array<LogImportanceEnum>()),
              (std::vector<std::string>{"info", "debug", "warning", "error", "fatal"}));
    EXPECT_EQ(reflection::get_enum_value_by_name<LogImportanceEnum>("fatal"), LogImportanceEnum::fatal);
    EXPECT_EQ(reflection::get_enum_value_by_name<LogImportanceEnum>("count"), std::nullopt);
    EXPECT_EQ(reflection::get_enum_value_by_name<LogImportanceEnum>("Fatal"), std::nullopt);
}

TEST(EnumNames, FollowUnsignedValueOrderSoNegativeMembersComeLast) {
    EXPECT_EQ(to_vector(reflection::get_enum_name_array<NegativeEnum>()),
              (std::vector<std::string>{"common", "rare", "Any"}));
    EXPECT_EQ(reflection::get_enum_value_by_name<NegativeEnum>("Any"), NegativeEnum::Any);
    EXPECT_EQ(reflection::get_enum_value_by_name<NegativeEnum>("rare"), NegativeEnum::rare);
}

TEST(EnumNames, ValueOrderNotDeclarationOrder) {
    // Text alignment values are 0, 2, 4, 8; key codes are spread with gaps.
    EXPECT_EQ(to_vector(reflection::get_enum_name_array<TextVAlignEnum>()),
              (std::vector<std::string>{"top", "middle", "bottom"}));
    auto keys = reflection::get_enum_name_array<KeyboardKeyEnum>();
    EXPECT_EQ(keys.Length(), 165);
    EXPECT_EQ(keys[0], "None");
    EXPECT_EQ(keys[keys.Length() - 1], "OemClear");
    EXPECT_EQ(reflection::get_enum_value_by_name<KeyboardKeyEnum>("MouseXButton2"),
              KeyboardKeyEnum::EraseEof);
}

TEST(EnumNames, SortedArrayUsesCultureOrderAndIsCached) {
    // Culture order puts upper and lower case of a letter together: "Any" before "common" before "rare".
    EXPECT_EQ(to_vector(reflection::get_enum_sorted_name_array<NegativeEnum>()),
              (std::vector<std::string>{"Any", "common", "rare"}));
    auto sorted = to_vector(reflection::get_enum_sorted_name_array<KeyboardKeyEnum>());
    ASSERT_EQ(sorted.size(), 165u);
    EXPECT_EQ(sorted.front(), "A");
    EXPECT_EQ(reflection::get_enum_name_array<KeyboardKeyEnum>().identity(),
              reflection::get_enum_name_array<KeyboardKeyEnum>().identity());
}

TEST(EnumNames, NameKeepsItsOwnValueWhenCountIsNotTheLastValue) {
    // Pairing the count-less name array with the full value list by position would give "a" the value
    // of "count"; each name keeps its own value instead.
    EXPECT_EQ(to_vector(reflection::get_enum_name_array<CountFirstEnum>()),
              (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(reflection::get_enum_value_by_name<CountFirstEnum>("a"), CountFirstEnum::a);
}
