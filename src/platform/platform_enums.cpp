// The model keys of the enumerations declared in platform_enums.h.
#include "platform/platform_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1192, CommonLib::enums::VideoSubTitle::RegionEnum>,
    EnumKey<1239, CommonLib::playfab::PlayFabEventTypeEnum>,
    EnumKey<1303, CommonLib::enums::MachineId_s::Type>,
    EnumKey<1346, CommonLib::PlatformEnum>,
    EnumKey<1347, CommonLib::GlobalLobbyStateEnum>,
    EnumKey<1348, CommonLib::online::GlobalModeEnum>,
    EnumKey<1349, CommonLib::online::PlayerSlotTypeEnum>,
    EnumKey<1350, CommonLib::online::GameplayStatusEnum>,
    EnumKey<1364, CommonLib::online::enums::HostToClientGameJoinRequestResponse::ErrorCodeEnum>)

}  // namespace StoneFinchGames::TheGame
