// The engines of the hit descriptor, the move and its links and events, instantiated once.
#include "body/character_data.h"
#include "copy/generated.h"
#include "level/level_object_data.h"
#include "shell/feedback_data.h"

using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::AssetRef_s;

KELVARN_REGISTER_TYPES(CharacterData::StatScalingInfo_s, CharacterData::WallBounce_s, CharacterData::Hit,
                       CharacterData::CancelCondition_s, CharacterData::ReplaceMove_s, CharacterData::Link,
                       CharacterData::Move, CharacterData::Event, AssetRef_s<FeedbackData>)
KELVARN_BIND_COPY_TYPES(CharacterData::Hit, CharacterData::Link, CharacterData::Move, CharacterData::Event)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::Hit)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::Link)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::Move)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::Event)
