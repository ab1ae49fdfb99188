// Registration and engines of the character states.
#include "body/character_states.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "shell/feedback_data.h"

namespace {
using namespace StoneFinchGames::TheGame;
}

KELVARN_REGISTER_TYPES(CharacterState, StandWalk, StandMove, StandHit, OnGround, Jump, Disapear, AirMove,
                       AirLightHit, AirHit)
KELVARN_BIND_COPY_TYPES(CharacterState, StandWalk, StandMove, StandHit, OnGround, Jump, Disapear, AirMove,
                        AirLightHit, AirHit)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterState)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StandWalk)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StandMove)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StandHit)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::OnGround)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Jump)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Disapear)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::AirMove)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::AirLightHit)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::AirHit)
