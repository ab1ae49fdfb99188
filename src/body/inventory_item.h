#pragma once
// InventoryItem: one item of a player's or a character's inventory (the pickup, its rarity, the button it
// is bound to, its stack and equipment state). Player states, characters, pickups, activables,
// destroyables, spawners and fire-camp menus hold it.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/record_table.h"
#include "sim/input_enums.h"

namespace StoneFinchGames::TheGame {

class PickupData;

class InventoryItem {
public:
    // The constructor sets nothing: every member starts zero, false or empty.
    CommonLib::AssetRef_s<PickupData> itemDataRef;
    int32_t rarityLevel = 0;
    MoveConditionEnum buttonLinked{};
    int32_t stackCount = 0;
    bool equiped = false;
    int32_t equipSlot = 0;
    bool alreadyUsed = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::InventoryItem> : RecordDefaults {
    using I = TheGame::InventoryItem;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.InventoryItem";
    static constexpr int32_t copy_index = 48;
    static constexpr auto members =
        std::make_tuple(field(1, "itemDataRef", &I::itemDataRef), field(2, "rarityLevel", &I::rarityLevel),
                        field(3, "buttonLinked", &I::buttonLinked), field(4, "stackCount", &I::stackCount),
                        field(5, "equiped", &I::equiped), field(6, "equipSlot", &I::equipSlot),
                        field(7, "alreadyUsed", &I::alreadyUsed));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::InventoryItem)
