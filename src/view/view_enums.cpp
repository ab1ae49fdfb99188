// The model keys of the enumerations declared in view_enums.h.
#include "view/view_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1217, TheGame::UiEventTypeEnum>,
    EnumKey<1241, TheGame::SpriteEffectEnum>,
    EnumKey<1242, TheGame::CollisionBoxEnum>,
    EnumKey<1256, TheGame::enums::AnimatedParticlesManager::FadeEnum>,
    EnumKey<1257, TheGame::enums::AnimatedParticlesManager::BlendEnum>,
    EnumKey<1258, TheGame::enums::FullScreenEffectData::shakeStyle>,
    EnumKey<1259, TheGame::enums::FullScreenEffectData::zoomStyle>,
    EnumKey<1260, TheGame::enums::ParticleEmitterData::EmitterRateAnimaEnum>,
    EnumKey<1261, TheGame::enums::AnimatedParticlesManager::BehaviorEnum>,
    EnumKey<1291, TheGame::BlendModeEnum>,
    EnumKey<1363, TheGame::ParticleManagerEnum>)

}  // namespace StoneFinchGames::TheGame
