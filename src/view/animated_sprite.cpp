// Registration and engines of the animated sprites and the sprite effect instances.
#include "view/animated_sprite.h"

#include "assets/texture_proxy.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "level/pickup_instance.h"
#include "model/record_model.h"
#include "shell/feedback_data.h"

namespace {
using namespace StoneFinchGames::TheGame;
}

KELVARN_REGISTER_TYPES(AnimatedSprite, RuneAnimatedSprite, SpriteEffectInstance, SprFxTrailInstance,
                       SprFxSpriteInstance, SprFxParticleInstance, SprFxShakeInstance,
                       ParticleEmitterInstance_s)
KELVARN_BIND_COPY_TYPES(AnimatedSprite, RuneAnimatedSprite, SpriteEffectInstance, SprFxTrailInstance,
                        SprFxSpriteInstance, SprFxParticleInstance, SprFxShakeInstance)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::AnimatedSprite)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RuneAnimatedSprite)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SpriteEffectInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxTrailInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxSpriteInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxParticleInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxShakeInstance)
