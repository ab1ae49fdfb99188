// Checks over every enumeration that records carry: their keys, their names and their declared sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/common_enums.h"
#include "level/level_enums.h"
#include "model/enum_registry.h"
#include "script/function_enums.h"
#include "ai/ai_enums.h"
#include "gui/gui_enums.h"
#include "sim/input_enums.h"
#include "sim/run_enums.h"

using namespace StoneFinchGames;
using namespace StoneFinchGames::TheGame;
using CommonLib::EnumInfo;
using CommonLib::enum_info;

namespace {

int32_t smallest(const EnumInfo& info) {
    int32_t v = info.members[0].value;
    for (const auto& m : info.members) v = std::min(v, m.value);
    return v;
}
int32_t largest(const EnumInfo& info) {
    int32_t v = info.members[0].value;
    for (const auto& m : info.members) v = std::max(v, m.value);
    return v;
}

}  // namespace

TEST(EnumCatalog, KeysRunFrom1192To1365WithoutGapsExcept1342) {
    auto list = get_registered_enums();
    std::set<int32_t> keys;
    for (const auto& e : list) keys.insert(e.key);
    EXPECT_EQ(keys.size(), list.size());
    // The comparison, combination and override enumerations (1209, 1221, 1328) come with the rules module.
    const std::set<int32_t> rules_keys = {1209, 1221, 1328};
    for (int32_t k = 1192; k <= 1365; ++k) {
        if (k == 1342 || rules_keys.count(k)) continue;
        EXPECT_NE(find_enum_by_key(k), nullptr) << "key " << k;
    }
    EXPECT_EQ(find_enum_by_key(1342), nullptr);
    EXPECT_EQ(find_enum_by_key(1191), nullptr);
    EXPECT_EQ(find_enum_by_key(1366), nullptr);
}

TEST(EnumCatalog, FullNamesAreUniqueAndWellFormed) {
    std::set<std::string_view> names;
    for (const auto& e : get_registered_enums()) {
        const EnumInfo& info = *e.info;
        EXPECT_TRUE(names.insert(info.full_name).second) << info.full_name;
        EXPECT_TRUE(info.full_name.starts_with("StoneFinchGames.TheGame.") ||
                    info.full_name.starts_with("StoneFinchGames.CommonLib."))
            << info.full_name;
        EXPECT_EQ(info.full_name.find("::"), std::string_view::npos) << info.full_name;
        EXPECT_FALSE(info.members.empty()) << info.full_name;
    }
}

// Every declared value is accepted; the value just below the smallest and just above the largest are
// refused (the flag enumeration accepts every value).
TEST(EnumCatalog, DeclaredSetIsExactlyTheDeclaredValues) {
    for (const auto& e : get_registered_enums()) {
        const EnumInfo& info = *e.info;
        SCOPED_TRACE(std::string(info.full_name));
        std::set<std::string_view> member_names;
        for (const auto& m : info.members) {
            EXPECT_TRUE(info.is_declared(m.value));
            EXPECT_EQ(info.value_of(m.name), m.value);
            EXPECT_TRUE(member_names.insert(m.name).second) << m.name;
        }
        if (info.raw_flags) continue;
        EXPECT_FALSE(info.is_declared(smallest(info) - 1));
        EXPECT_FALSE(info.is_declared(largest(info) + 1));
    }
}
