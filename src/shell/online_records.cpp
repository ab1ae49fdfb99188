#include "shell/online_records.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "shell/global_state.h"
#include "sim/game_state.h"
#include "sim/player_state.h"

namespace StoneFinchGames::CommonLib::online {

ReplayData::ReplayData() : playerInputs(Array<Ptr<PlayerInputs>>::New(4)) {
    for (int32_t i = 0; i < 4; ++i) playerInputs[i] = make<PlayerInputs>();
}

}  // namespace StoneFinchGames::CommonLib::online

using StoneFinchGames::CommonLib::DicoList;
using StoneFinchGames::CommonLib::KeyValue_s;
using StoneFinchGames::CommonLib::Ptr;
using StoneFinchGames::CommonLib::online::OnlineFrame_s;
using StoneFinchGames::CommonLib::online::PlayerSlot;
using StoneFinchGames::CommonLib::online::ReplayData;
using StoneFinchGames::TheGame::GameState;
using StoneFinchGames::TheGame::PlayerClientInfo;

KELVARN_REGISTER_TYPES(PlayerClientInfo, PlayerSlot, ReplayData, ReplayData::PlayerInputs, OnlineFrame_s,
                       KeyValue_s<int32_t, Ptr<GameState>>, DicoList<int32_t, Ptr<GameState>>)
KELVARN_BIND_COPY_TYPES(PlayerClientInfo, PlayerSlot, ReplayData, ReplayData::PlayerInputs)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PlayerClientInfo)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::CommonLib::online::PlayerSlot)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::CommonLib::online::ReplayData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::CommonLib::online::ReplayData::PlayerInputs)
