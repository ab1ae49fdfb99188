// The model keys of the enumerations declared in stat_item_enums.h.
#include "sim/stat_item_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1246, TheGame::enums::PickupData::FoodTypeEnum>,
    EnumKey<1247, TheGame::InventoryTypeEnum>,
    EnumKey<1248, TheGame::CollectBehaviorEnum>,
    EnumKey<1265, TheGame::BuffTypeEnum>,
    EnumKey<1266, TheGame::PickupStatDescriptionEnum>,
    EnumKey<1267, TheGame::ConversionToIntEnum>,
    EnumKey<1272, TheGame::enums::LootItem::LuckInfluenceEnum>,
    EnumKey<1286, TheGame::PickupTypeEnum>,
    EnumKey<1322, TheGame::StatTypeEnum>,
    EnumKey<1323, TheGame::StatBurstEventEnum>,
    EnumKey<1324, TheGame::DisplayValueTypeEnum>)

}  // namespace StoneFinchGames::TheGame
