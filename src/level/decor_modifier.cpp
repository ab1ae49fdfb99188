// Decor modifiers: registration and the one instantiation of their engines.
#include "level/decor_modifier.h"

#include "copy/generated.h"
#include "model/record_model.h"

using StoneFinchGames::TheGame::DecorModifier;

KELVARN_REGISTER_TYPES(DecorModifier, DecorModifier::VisibiltyData, DecorModifier::VisibiltyData::NameAndStep,
                       DecorModifier::RogueGenData, DecorModifier::RogueGenData::ExclusionGroup,
                       DecorModifier::DisplacementData, DecorModifier::DisplacementData::MotionData,
                       DecorModifier::ElevatorData, DecorModifier::ScrollerSpeedData, DecorModifier::MusicSyncEventData,
                       DecorModifier::SelfVisibiltyData, DecorModifier::BlinkSmoothColorData, DecorModifier::FadeData,
                       DecorModifier::FadeData::NameAndStep)
KELVARN_BIND_COPY_TYPES(DecorModifier, DecorModifier::VisibiltyData, DecorModifier::VisibiltyData::NameAndStep,
                        DecorModifier::RogueGenData, DecorModifier::RogueGenData::ExclusionGroup,
                        DecorModifier::DisplacementData, DecorModifier::DisplacementData::MotionData,
                        DecorModifier::ElevatorData, DecorModifier::ScrollerSpeedData,
                        DecorModifier::MusicSyncEventData, DecorModifier::SelfVisibiltyData,
                        DecorModifier::BlinkSmoothColorData, DecorModifier::FadeData,
                        DecorModifier::FadeData::NameAndStep)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::VisibiltyData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::VisibiltyData::NameAndStep)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::RogueGenData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::RogueGenData::ExclusionGroup)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::DisplacementData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::DisplacementData::MotionData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::ElevatorData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::ScrollerSpeedData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::MusicSyncEventData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::SelfVisibiltyData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::BlinkSmoothColorData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::FadeData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::FadeData::NameAndStep)
