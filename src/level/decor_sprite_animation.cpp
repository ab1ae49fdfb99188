// Decor sprite animations and the post-effect settings: registration and the one instantiation of their
// engines.
#include "level/decor_sprite_animation.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "level/post_fx_setting.h"
#include "model/record_model.h"
#include "shell/feedback_data.h"

using StoneFinchGames::TheGame::DecorSpriteAnimation;
using StoneFinchGames::TheGame::PostFxSetting;

KELVARN_REGISTER_TYPES(DecorSpriteAnimation, DecorSpriteAnimation::Scroll, DecorSpriteAnimation::Blink,
                       DecorSpriteAnimation::BlinkSmooth, DecorSpriteAnimation::Rotate, DecorSpriteAnimation::Quake,
                       DecorSpriteAnimation::BlinkSmoothColor, DecorSpriteAnimation::BackAndForth,
                       DecorSpriteAnimation::Turbulence, PostFxSetting)
KELVARN_BIND_COPY_TYPES(DecorSpriteAnimation, DecorSpriteAnimation::Scroll, DecorSpriteAnimation::Blink,
                        DecorSpriteAnimation::BlinkSmooth, DecorSpriteAnimation::Rotate, DecorSpriteAnimation::Quake,
                        DecorSpriteAnimation::BlinkSmoothColor, DecorSpriteAnimation::BackAndForth,
                        DecorSpriteAnimation::Turbulence, PostFxSetting)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::Scroll)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::Blink)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::BlinkSmooth)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::Rotate)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::Quake)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::BlinkSmoothColor)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::BackAndForth)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::Turbulence)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PostFxSetting)
