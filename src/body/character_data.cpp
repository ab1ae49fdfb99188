// The engines of the character asset, its events and its depth-avoidance settings, instantiated once.
#include "body/character_data.h"

#include "ai/bt_node_data.h"
#include "copy/generated.h"
#include "level/level_object_data.h"
#include "shell/feedback_data.h"
#include "sim/loot_data.h"

using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::AssetRef_s;
using StoneFinchGames::CommonLib::AssetRefOrInline_s;
using StoneFinchGames::CommonLib::DataEnum_s;
using StoneFinchGames::CommonLib::DicoList;
using StoneFinchGames::CommonLib::Fix;
using StoneFinchGames::CommonLib::KeyValue_s;

KELVARN_REGISTER_TYPES(CharacterData::AiAvoidTargetFromDepth, CharacterData::ShieldProperties_s,
                       CharacterData::Stance_s, CharacterData::EmoteProperties_s, AggroTrigger_s, CharacterData,
                       KeyValue_s<DataEnum_s, Fix>, DicoList<DataEnum_s, Fix>, AssetRefOrInline_s<BtNodeData>,
                       AssetRef_s<BtNodeData>, AssetRef_s<DestroyableData>, AssetRef_s<ProjectileData>,
                       AssetRef_s<DamageAreaData>, AssetRef_s<ActivableData>, AssetRef_s<BallData>,
                       AssetRef_s<DamageWallData>)
KELVARN_BIND_COPY_TYPES(CharacterData, CharacterData::AiAvoidTargetFromDepth)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::AiAvoidTargetFromDepth)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData)

namespace StoneFinchGames::TheGame {

void CharacterData::on_root_asset_modified(const String&) {
    _moveByName.Clear();
    _grabFrontMoveId = -1;
    _grabBackMoveId = -1;
    _grabAirFrontMoveId = -1;
    _grabAirBackMoveId = -1;
    if (moveArray.IsNull() || moveArray.Length() == 0) return;
    const int32_t n = moveArray.Length();
    for (int32_t i = 0; i < n; ++i) {
        const Ptr<Move>& move = moveArray[i];
        if (!move) continue;
        move->_index = i;
        // A later move of the same name replaces an earlier one.
        if (!String::IsNullOrWhiteSpace(move->name)) _moveByName.set(move->name, move);
    }
    for (int32_t i = 0; i < n; ++i) {
        const Ptr<Move>& move = moveArray[i];
        if (!move) continue;
        if (!move->linkArray.IsNull()) {
            for (int32_t j = 0; j < move->linkArray.Length(); ++j) {
                const Ptr<Link>& link = move->linkArray[j];
                if (!link) continue;
                if (link->moveName.is_empty()) {
                    link->_move = nullptr;
                } else {
                    Ptr<Move> target;
                    // An unknown name leaves the link's target as it is (null on a freshly read asset).
                    if (_moveByName.TryGetValue(link->moveName.value, target)) link->_move = target.get();
                }
            }
        }
        switch (move->startCondition) {
            case MoveConditionEnum::grabFront: _grabFrontMoveId = i; break;
            case MoveConditionEnum::grabBack: _grabBackMoveId = i; break;
            case MoveConditionEnum::grabFrontOrBack: _grabFrontMoveId = _grabBackMoveId = i; break;
            case MoveConditionEnum::grabAirFront: _grabAirFrontMoveId = i; break;
            case MoveConditionEnum::grabAirBack: _grabAirBackMoveId = i; break;
            case MoveConditionEnum::grabAirFrontOrBack: _grabAirFrontMoveId = _grabAirBackMoveId = i; break;
            default: break;
        }
    }
}

void CharacterData::copied_from_record() {
    // The copy's links may be reused objects still aiming at the moves they had before: start from none.
    if (!moveArray.IsNull()) {
        for (int32_t i = 0; i < moveArray.Length(); ++i) {
            const Ptr<Move>& move = moveArray[i];
            if (!move || move->linkArray.IsNull()) continue;
            for (int32_t j = 0; j < move->linkArray.Length(); ++j)
                if (move->linkArray[j]) move->linkArray[j]->_move = nullptr;
        }
    }
    on_root_asset_modified(String());
}

Ptr<CharacterData::Move> CharacterData::get_move(const String& name) const {
    Ptr<Move> move;
    if (String::IsNullOrWhiteSpace(name)) return nullptr;
    _moveByName.TryGetValue(name, move);
    return move;
}

}  // namespace StoneFinchGames::TheGame

namespace {
// The asset cache rebuilds a character asset's derived data once the asset is read.
const bool kelvarn_character_data_root_events = [] {
    StoneFinchGames::CommonLib::asset_cache::register_root_asset_family<CharacterData>();
    return true;
}();
}  // namespace
