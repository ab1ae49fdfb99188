// The model keys of the enumerations declared in decor_enums.h.
#include "level/decor_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1229, TheGame::DecorZoneEnum>,
    EnumKey<1293, TheGame::enums::DecorObject::DecorSpriteData::ReflectionStyleEnum>,
    EnumKey<1294, TheGame::DetailEnum>,
    EnumKey<1361, TheGame::enums::DecorSpriteAnimation::Blink::BlinkTypeEnum>,
    EnumKey<1362, TheGame::enums::DecorSpriteAnimation::Quake::QuakeTypeEnum>,
    EnumKey<1365, TheGame::enums::DecorModifier::RogueGenData::FrequencyEnum>)

}  // namespace StoneFinchGames::TheGame
