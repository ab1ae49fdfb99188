// The model keys of the enumerations declared in gui_enums.h.
#include "gui/gui_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1306, TheGame::enums::GuiStageData::AnimStyleEnum>,
    EnumKey<1307, TheGame::CutsceneStateEnum>,
    EnumKey<1308, TheGame::ButtonDisplayEnum>,
    EnumKey<1309, TheGame::GuiValueEnum>,
    EnumKey<1310, TheGame::enums::GuiOneChildByPlayerData::ChildTypeEnum>,
    EnumKey<1311, TheGame::enums::GuiMultiChildrenData::LayoutEnum>,
    EnumKey<1313, TheGame::enums::GuiHideIfData::ConditionEnum>,
    EnumKey<1314, TheGame::enums::GuiSetTweenCursorData::waitEventEnum>,
    EnumKey<1315, TheGame::enums::GuiSetTextInventoryData::InventoryDisplayEnum>,
    EnumKey<1333, TheGame::enums::GuiHideIfValueData::ConditionEnum>)

}  // namespace StoneFinchGames::TheGame
