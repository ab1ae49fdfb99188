// The model keeps the keyed list of enumerations; each folder fills it with its own. A program that links
// only the model sees the enumerations of the layers below it and none of the game's.
#include <gtest/gtest.h>

#include <vector>

#include "core/common_enums.h"
#include "model/enum_registry.h"
#include "model/standalone_type_model.h"

using namespace StoneFinchGames;
using namespace StoneFinchGames::TheGame;

TEST(EnumRegistry, TheModelAloneHoldsTheCommonAndEngineEnumerationsInKeyOrder) {
    std::vector<int32_t> keys;
    for (const auto& e : get_registered_enums()) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<int32_t>{1193, 1209, 1221, 1304, 1305, 1312, 1328, 1336, 1338, 1343}));
    EXPECT_EQ(find_enum_by_key(1343), &CommonLib::enum_info<CommonLib::KeyboardKeyEnum>());
    // A game enumeration is registered by its own folder, which this program does not link.
    EXPECT_EQ(find_enum_by_key(1288), nullptr);
    EXPECT_EQ(find_enum_by_key(1192), nullptr);
    // Registration also enters the enumeration in the type registry under its key.
    const TypeInfo* type = StandaloneTypeModel::TypeOfKey(1343);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->full_name, "StoneFinchGames.CommonLib.KeyboardKeyEnum");
}
