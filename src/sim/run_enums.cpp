// The model keys of the enumerations declared in run_enums.h.
#include "sim/run_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1327, TheGame::enums::AdventureRunData::AdventureLevel::ForceSpawnExtraEnum>,
    EnumKey<1329, TheGame::enums::AdventureRunData::QuestStep::MarkerTypeEnum>,
    EnumKey<1330, TheGame::enums::AdventureRunData::RunEventData::EventLevelSelectionRulingEnum>,
    EnumKey<1331, TheGame::enums::AdventureRunData::SpawnLocationEnum>)

}  // namespace StoneFinchGames::TheGame
