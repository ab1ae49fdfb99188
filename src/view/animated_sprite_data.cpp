#include "view/animated_sprite_data.h"

#include "assets/texture_proxy.h"
#include "copy/generated.h"

using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::AssetRef_s;
using StoneFinchGames::CommonLib::TextureProxy;

KELVARN_REGISTER_TYPES(AnimatedSpriteData::SpriteDrawingCommand_s, AnimatedSpriteData::GrabDummy_s,
                       AnimatedSpriteData::WeaponDummy_s, AnimatedSpriteData::RiderDummy_s,
                       AnimatedSpriteData::RuntimeFrame_s, AnimatedSpriteData::Box_s,
                       AnimatedSpriteData::SpriteReplace_s, AnimatedSpriteData::Animation, AnimatedSpriteData,
                       AssetRef_s<AnimatedSpriteData>, AssetRef_s<TextureProxy>)
KELVARN_BIND_COPY_TYPES(AnimatedSpriteData, AnimatedSpriteData::Animation)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::AnimatedSpriteData::Animation)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::AnimatedSpriteData)
