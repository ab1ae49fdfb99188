#pragma once
// One trigger that turns an idle character aggressive: what sets it off, the teams it ignores, its
// detection distances, the destroyables it reacts to, its response and a script function run when an
// aggressor is registered.
#include <cstdint>
#include <tuple>

#include "body/character_enums.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "script/function_data.h"

namespace StoneFinchGames::TheGame {

class DestroyableData;

struct AggroTrigger_s {
    AggroTriggerType trigger{};
    CommonLib::Array<int32_t> ignoreTeams;
    CommonLib::Fix distanceX;
    CommonLib::Fix distanceZ;
    CommonLib::Array<CommonLib::AssetRef_s<DestroyableData>> acceptedDestroyables;
    AggroResponseType responseToTrigger{};
    CommonLib::Ptr<FunctionData> functionOnAggressorRegistration;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::AggroTrigger_s> : RecordDefaults {
    using S = TheGame::AggroTrigger_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AggroTrigger_s";
    static constexpr auto members = std::make_tuple(
        field(1, "trigger", &S::trigger), field(2, "ignoreTeams", &S::ignoreTeams),
        field(3, "distanceX", &S::distanceX), field(4, "distanceZ", &S::distanceZ),
        field(5, "acceptedDestroyables", &S::acceptedDestroyables),
        field(6, "responseToTrigger", &S::responseToTrigger),
        field(7, "functionOnAggressorRegistration", &S::functionOnAggressorRegistration));
};
}  // namespace StoneFinchGames::CommonLib
