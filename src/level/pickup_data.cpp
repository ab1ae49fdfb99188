#include "level/pickup_data.h"

#include "copy/generated.h"
#include "level/weapon_data.h"
#include "shell/feedback_data.h"
#include "sim/stat_buff.h"

using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::AssetRef_s;
using StoneFinchGames::CommonLib::DataEnum_s;
using StoneFinchGames::CommonLib::DicoList;
using StoneFinchGames::CommonLib::FixOrStat_s;
using StoneFinchGames::CommonLib::KeyValue_s;
using StoneFinchGames::CommonLib::Ptr;

KELVARN_REGISTER_TYPES(FixOrStat_s, PickupData, AssetRef_s<PickupData>, KeyValue_s<DataEnum_s, Ptr<FunctionData>>,
                       DicoList<DataEnum_s, Ptr<FunctionData>>)
KELVARN_BIND_COPY_TYPES(PickupData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PickupData)
