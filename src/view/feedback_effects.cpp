// Rumble, whole-screen and particle emitter records, and the sprite effects: registration and the one
// instantiation of their engines.
#include "view/feedback_effects.h"

#include "assets/texture_proxy.h"
#include "copy/generated.h"
#include "view/animated_sprite_data.h"
#include "view/sprite_effect_data.h"

using namespace StoneFinchGames::TheGame;

KELVARN_REGISTER_TYPES(ControllerRumbleData, ControllerRumbleData::Rumble, FullScreenEffectData, ParticleEmitterData,
                       ParticleEmitterData::Emitter, ParticleEmitterData::Particle, SpriteEffectData, SprFxTrail,
                       SprFxGlow, SprFxShield, SprFxColorize, SprFxPalette, SprFxSprite, SprFxParticle, SprFxShake)
KELVARN_BIND_COPY_TYPES(ControllerRumbleData, ControllerRumbleData::Rumble, FullScreenEffectData, ParticleEmitterData,
                        ParticleEmitterData::Emitter, ParticleEmitterData::Particle, SpriteEffectData, SprFxTrail,
                        SprFxGlow, SprFxShield, SprFxColorize, SprFxPalette, SprFxSprite, SprFxParticle, SprFxShake)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ControllerRumbleData::Rumble)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ControllerRumbleData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FullScreenEffectData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ParticleEmitterData::Emitter)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ParticleEmitterData::Particle)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ParticleEmitterData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SpriteEffectData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxTrail)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxGlow)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxShield)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxColorize)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxPalette)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxSprite)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxParticle)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxShake)
