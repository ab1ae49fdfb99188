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
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PostFxSetting)
