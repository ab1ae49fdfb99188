// Story assets, blurbs, conditions and actions: registration and the one instantiation of their engines.
#include "level/story_data.h"

#include "body/character_data.h"
#include "copy/generated.h"
#include "model/record_model.h"
#include "script/function_data.h"

using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::AssetRef_s;

KELVARN_REGISTER_TYPES(StoryData, AssetRef_s<StoryData>, StrDataBlurb, StoryCondition, StrCondIsPlayer,
                       StrCondHasKey, StrCondHasStat, StrCondTestFunc, StrCondPlayOnce, StoryAction, StrDataBranch,
                       StrDataLine, StrDataUnlockKey, StrDataJump, StrDataTrigger, StrDataSetTimeline, StrDataWait,
                       StrDataContinue, StrDataFunction)
KELVARN_BIND_COPY_TYPES(StoryData, StrDataBlurb, StoryCondition, StrCondIsPlayer, StrCondHasKey, StrCondHasStat,
                        StrCondTestFunc, StrCondPlayOnce, StoryAction, StrDataBranch, StrDataLine, StrDataUnlockKey,
                        StrDataJump, StrDataTrigger, StrDataSetTimeline, StrDataWait, StrDataContinue,
                        StrDataFunction)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StoryData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataBlurb)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StoryCondition)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrCondIsPlayer)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrCondHasKey)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrCondHasStat)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrCondTestFunc)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrCondPlayOnce)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StoryAction)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataBranch)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataLine)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataUnlockKey)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataJump)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataTrigger)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataSetTimeline)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataWait)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataContinue)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataFunction)
