// Checks over every enumeration that records carry: their keys, their names and their declared sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/common_enums.h"
#include "core/enum_text.h"
#include "shell/shell_enums.h"
#include "level/level_enums.h"
#include "model/enum_registry.h"
#include "script/function_enums.h"
#include "ai/ai_enums.h"
#include "gui/gui_enums.h"
#include "sim/input_enums.h"
#include "sim/run_enums.h"

using namespace StoneFinchGames;
using namespace StoneFinchGames::TheGame;
using CommonLib::enum_info;
using CommonLib::EnumInfo;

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
    EXPECT_EQ(list.size(), 173u);
    for (int32_t k = 1192; k <= 1365; ++k) {
        if (k == 1342) continue;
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

TEST(EnumCatalog, CountSentinelIsTheLastValueWhereverItOccurs) {
    for (const auto& e : get_registered_enums()) {
        const EnumInfo& info = *e.info;
        auto count = info.value_of("count");
        if (!count) continue;
        EXPECT_EQ(*count, largest(info)) << info.full_name;
    }
}

TEST(EnumCatalog, OnlyTheTwoDeclaredNegativeMembersAreNegative) {
    std::set<std::string> negative;
    for (const auto& e : get_registered_enums())
        for (const auto& m : e.info->members)
            if (m.value < 0)
                negative.insert(std::string(e.info->full_name) + "." + m.name + "=" +
                                std::to_string(m.value));
    EXPECT_EQ(negative, (std::set<std::string>{
                            "StoneFinchGames.TheGame.BcIsPickupType+RarityEnum.Any=-1",
                            "StoneFinchGames.TheGame.AdventureRunData+QuestStep+MarkerTypeEnum.mission=-1"}));
}

TEST(EnumCatalog, IrregularEnumerationsKeepTheirGapsAndAliases) {
    // Key codes: 165 names over 161 values; the four extra mouse buttons share a key's value.
    const EnumInfo& keys = enum_info<CommonLib::KeyboardKeyEnum>();
    std::set<int32_t> key_values;
    for (const auto& m : keys.members) key_values.insert(m.value);
    EXPECT_EQ(keys.members.size(), 165u);
    EXPECT_EQ(key_values.size(), 161u);
    EXPECT_EQ(CommonLib::KeyboardKeyEnum::MouseRightButton, CommonLib::KeyboardKeyEnum::Attn);
    EXPECT_EQ(keys.name_of(246), "Attn");
    EXPECT_FALSE(keys.is_declared(255));
    EXPECT_FALSE(keys.is_declared(1));

    const EnumInfo& command = enum_info<enums::FunctionData::wait_objective::CommandEnum>();
    std::set<int32_t> command_values;
    for (const auto& m : command.members) command_values.insert(m.value);
    std::set<int32_t> expected = {0};
    for (int32_t v = 13; v <= 24; ++v) expected.insert(v);
    EXPECT_EQ(command_values, expected);
    EXPECT_EQ(command.full_name, "StoneFinchGames.TheGame.FunctionData+wait_objective+CommandEnum");

    std::vector<int32_t> align, v_align;
    for (const auto& m : enum_info<CommonLib::TextAlignEnum>().members) align.push_back(m.value);
    for (const auto& m : enum_info<CommonLib::TextVAlignEnum>().members) v_align.push_back(m.value);
    EXPECT_EQ(align, (std::vector<int32_t>{0, 2, 4, 8}));
    EXPECT_EQ(v_align, (std::vector<int32_t>{0, 16, 32}));

    const EnumInfo& flags = enum_info<enums::LevelObject::WaveSpawner::SpawnLocationFlag>();
    EXPECT_TRUE(flags.raw_flags);
    ASSERT_EQ(flags.members.size(), 19u);
    for (size_t i = 0; i < flags.members.size(); ++i) EXPECT_EQ(flags.members[i].value, 1 << i);
    EXPECT_TRUE(flags.is_declared(0));
    EXPECT_TRUE(flags.is_declared(1048576));
    EXPECT_EQ(flags.full_name, "StoneFinchGames.TheGame.LevelObject+WaveSpawner+SpawnLocationFlag");

    const EnumInfo& gui = enum_info<GuiValueEnum>();
    EXPECT_EQ(gui.members.size(), 199u);
    EXPECT_EQ(gui.name_of(198), "desyncDetected");
    EXPECT_EQ(gui.name_of(0), "characterLife");

    EXPECT_EQ(static_cast<int32_t>(ActionEnum::jump), 13);
    EXPECT_EQ(static_cast<int32_t>(ActionEnum::dash), 24);
    EXPECT_EQ(static_cast<int32_t>(ActionEnum::actionCount), 25);
    EXPECT_EQ(enum_info<ActionEnum>().full_name, "StoneFinchGames.TheGame.ActionEnum");
}

TEST(EnumCatalog, ModuleAndCommonLibraryEnumerationsNameTheirNamespace) {
    EXPECT_EQ(find_enum_by_key(1336)->full_name, "StoneFinchGames.CommonLib.xna+GraphicApiEnum");
    EXPECT_EQ(find_enum_by_key(1348)->full_name, "StoneFinchGames.CommonLib.online+GlobalModeEnum");
    EXPECT_EQ(find_enum_by_key(1343)->full_name, "StoneFinchGames.CommonLib.KeyboardKeyEnum");
    EXPECT_EQ(find_enum_by_key(1237)->full_name, "StoneFinchGames.TheGame.game+MetaRessourceEnum");
    EXPECT_EQ(find_enum_by_key(1288), &enum_info<ActionEnum>());
    EXPECT_EQ(find_enum_by_key(1285), &enum_info<enums::BcIsPickupType::RarityEnum>());
    EXPECT_EQ(find_enum_by_key(1329), &enum_info<enums::AdventureRunData::QuestStep::MarkerTypeEnum>());
}

TEST(EnumCatalog, OptionLabelOfANestedSettingUsesItsSimpleName) {
    EXPECT_EQ(CommonLib::get_enum_option_label(enums::Configuration::HudDetailsEnum::light),
              "HUDDETAILSENUM_LIGHT");
    EXPECT_EQ(CommonLib::get_enum_option_label(enums::Configuration::PostFxEnum::crt), "POSTFXENUM_CRT");
}
