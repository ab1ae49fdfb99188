#pragma once
// Script functions that choose the bodies a nested function runs on, and the ones that run a nested
// function on a rearranged context.
// Each class is one subtype of FunctionData, carried under its tag (function_data.h).

#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_attributes.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/level_object.h"
#include "level/level_object_ref.h"
#include "script/function_data.h"
#include "script/function_enums.h"
#include "sim/game_enums.h"

namespace StoneFinchGames::TheGame {

class CharacterData;
class DestroyableData;

class FunctionData::select_character : public FunctionData {
public:
    using MethodEnum = enums::FunctionData::select_character::MethodEnum;
    CommonLib::AssetRef_s<CharacterData> characterDataRef;
    CommonLib::Ptr<FunctionData> child;
    bool firstPlayerAlive{};
    bool everyone{};
    bool allPlayers{};
    LevelObjectRef_s<LevelObject::CharacterSpawner> spawnerRef;
    bool allCharacters{};
    bool rightmostPlayer{};
    bool allButRightmostPlayer{};
    bool allNPCs{};
    bool positiveOnAny = true;
    bool targetCharacterMount{};
    MethodEnum method{};
    bool firstOnly{};
    int32_t index = -1;
};

class FunctionData::select_destroyable : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::DestroyableSpawner> spawnerRef;
    bool useSpawners = true;
    CommonLib::AssetRef_s<DestroyableData> destroyableDataRef;
    ResultCombinerEnum result{};
    CommonLib::Ptr<FunctionData> action;
    bool onlySiblings{};
};

class FunctionData::swap_body_and_source : public FunctionData {
public:
    CommonLib::Ptr<FunctionData> function;
};

class FunctionData::set_context_body_to_creator : public FunctionData {
public:
    CommonLib::Ptr<FunctionData> function;
};

class FunctionData::select_source : public FunctionData {
public:
    CommonLib::Ptr<FunctionData> function;
};

class FunctionData::set_context_source_to_last_hit_source : public FunctionData {
public:
    CommonLib::Ptr<FunctionData> function;
};

class FunctionData::check_characterData_is_played : public FunctionData {
public:
    CommonLib::AssetRef_s<CharacterData> characterDataRef;
    bool andIsContext{};
};

class FunctionData::check_chr_is_characterData : public FunctionData {
public:
    CommonLib::AssetRef_s<CharacterData> characterDataRef;
};

class FunctionData::check_number_of_player : public FunctionData {
public:
    int32_t nbPlayer{};
};

class FunctionData::select_companion : public FunctionData {
public:
    int32_t playerIdList = -1;
    CommonLib::String getStoryName;
    bool forAllCompanion{};
    CommonLib::Ptr<FunctionData> child;
    bool positiveOnAny = true;
};

class FunctionData::select_bodies_in_radius : public FunctionData {
public:
    using TeamSelectionEnum = enums::FunctionData::select_bodies_in_radius::TeamSelectionEnum;
    CommonLib::FixVec2 radiusAroundTarget;
    bool selectOnlyFirstFound{};
    bool selectOnlyCharacters = true;
    bool ignoreUntargettable = true;
    TeamSelectionEnum teamIdCriteria{};
    CommonLib::Ptr<FunctionData> child;
    bool positiveOnAny = true;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::select_character> : RecordDefaults {
    using T = TheGame::FunctionData::select_character;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+select_character";
    static constexpr int32_t copy_index = 698;
    static constexpr const char* tag_display_name = "select character";
    static constexpr auto members = std::make_tuple(
        field(13, "method", &T::method),
        field(2, "child", &T::child).with({.display_name = "action", .tooltip = CommonLib::TooltipAttribute("Will be executed on each selected character", false)}),
        field(15, "index", &T::index).with({.tooltip = CommonLib::TooltipAttribute("Restrict the selection to a specifix index,\n mostly useful for 'players' and selecting P1 or P2 (index 0 and 1 respectively)", false)}),
        field(14, "firstOnly", &T::firstOnly).with({.display_name = "first only", .tooltip = CommonLib::TooltipAttribute("Restricts the selection to the first character\nthat meets the criteria", false)}),
        field(12, "targetCharacterMount", &T::targetCharacterMount).with({.display_name = "mount", .tooltip = CommonLib::TooltipAttribute("Selects the current mount of the characters\nif they have one", false)}),
        field(11, "positiveOnAny", &T::positiveOnAny).with({.display_name = "positive if any", .tooltip = CommonLib::TooltipAttribute("When doing a check/wait, passes on the first that's true\nuncheck if you need ALL checks to be true", false)}),
        field(6, "spawnerRef", &T::spawnerRef).with({.display_name = "spawners"}),
        field(1, "characterDataRef", &T::characterDataRef).with({.display_name = "character", .tooltip = CommonLib::TooltipAttribute("Restricts the selection to characters of this data", false)}),
        field(3, "firstPlayerAlive", &T::firstPlayerAlive, CommonLib::member_default | CommonLib::member_hidden),
        field(4, "everyone", &T::everyone, CommonLib::member_default | CommonLib::member_hidden).with({.tooltip = CommonLib::TooltipAttribute("Including both players and NPCs.", false)}),
        field(5, "allPlayers", &T::allPlayers, CommonLib::member_default | CommonLib::member_hidden),
        field(7, "allCharacters", &T::allCharacters, CommonLib::member_default | CommonLib::member_hidden).with({.display_name = "all spawners' characters", .tooltip = CommonLib::TooltipAttribute("If unchecked, only the first character of the given spawner will be selected.", false)}),
        field(8, "rightmostPlayer", &T::rightmostPlayer, CommonLib::member_default | CommonLib::member_hidden),
        field(9, "allButRightmostPlayer", &T::allButRightmostPlayer, CommonLib::member_default | CommonLib::member_hidden),
        field(10, "allNPCs", &T::allNPCs, CommonLib::member_default | CommonLib::member_hidden).with({.tooltip = CommonLib::TooltipAttribute("no matter how they spawned", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::select_destroyable> : RecordDefaults {
    using T = TheGame::FunctionData::select_destroyable;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+select_destroyable";
    static constexpr int32_t copy_index = 699;
    static constexpr const char* tag_display_name = "select destroyable";
    static constexpr auto members = std::make_tuple(
        field(4, "result", &T::result),
        field(5, "action", &T::action),
        field(2, "useSpawners", &T::useSpawners).with({.display_name = "use spawners"}),
        field(6, "onlySiblings", &T::onlySiblings).with({.display_name = "only siblings", .tooltip = CommonLib::TooltipAttribute("Restricts the selection to destroyables that are\nsiblings of the current LevelObject.", false)}),
        field(1, "spawnerRef", &T::spawnerRef).with({.display_name = "spawners"}),
        field(3, "destroyableDataRef", &T::destroyableDataRef).with({.display_name = "data", .tooltip = CommonLib::TooltipAttribute("Restricts the selection to destroyables of this data", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::swap_body_and_source> : RecordDefaults {
    using T = TheGame::FunctionData::swap_body_and_source;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+swap_body_and_source";
    static constexpr int32_t copy_index = 700;
    static constexpr const char* tag_display_name = "swap body and source";
    static constexpr auto members = std::make_tuple(
        field(2, "function", &T::function));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_context_body_to_creator> : RecordDefaults {
    using T = TheGame::FunctionData::set_context_body_to_creator;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_context_body_to_creator";
    static constexpr int32_t copy_index = 701;
    static constexpr const char* tag_display_name = "set context body to creator";
    static constexpr auto members = std::make_tuple(
        field(1, "function", &T::function));
};

template <>
struct RecordTraits<TheGame::FunctionData::select_source> : RecordDefaults {
    using T = TheGame::FunctionData::select_source;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+select_source";
    static constexpr int32_t copy_index = 702;
    static constexpr const char* tag_display_name = "select source";
    static constexpr auto members = std::make_tuple(
        field(1, "function", &T::function));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_context_source_to_last_hit_source> : RecordDefaults {
    using T = TheGame::FunctionData::set_context_source_to_last_hit_source;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_context_source_to_last_hit_source";
    static constexpr int32_t copy_index = 703;
    static constexpr const char* tag_display_name = "set ctx source to last hit source";
    static constexpr auto members = std::make_tuple(
        field(1, "function", &T::function));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_characterData_is_played> : RecordDefaults {
    using T = TheGame::FunctionData::check_characterData_is_played;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_characterData_is_played";
    static constexpr int32_t copy_index = 704;
    static constexpr const char* tag_display_name = "check characterData is played";
    static constexpr auto members = std::make_tuple(
        field(2, "andIsContext", &T::andIsContext),
        field(1, "characterDataRef", &T::characterDataRef).with({.display_name = "character"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_chr_is_characterData> : RecordDefaults {
    using T = TheGame::FunctionData::check_chr_is_characterData;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_chr_is_characterData";
    static constexpr int32_t copy_index = 705;
    static constexpr const char* tag_display_name = "chr check characterData";
    static constexpr auto members = std::make_tuple(
        field(1, "characterDataRef", &T::characterDataRef).with({.display_name = "character"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_number_of_player> : RecordDefaults {
    using T = TheGame::FunctionData::check_number_of_player;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_number_of_player";
    static constexpr int32_t copy_index = 706;
    static constexpr const char* tag_display_name = "check nb player";
    static constexpr auto members = std::make_tuple(
        field(1, "nbPlayer", &T::nbPlayer));
};

template <>
struct RecordTraits<TheGame::FunctionData::select_companion> : RecordDefaults {
    using T = TheGame::FunctionData::select_companion;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+select_companion";
    static constexpr int32_t copy_index = 707;
    static constexpr const char* tag_display_name = "select companion body";
    static constexpr auto members = std::make_tuple(
        field(1, "playerIdList", &T::playerIdList).with({.tooltip = CommonLib::TooltipAttribute("-1 = From any player companionList", false)}),
        field(2, "getStoryName", &T::getStoryName).with({.tooltip = CommonLib::TooltipAttribute("Get first found with the name", false)}),
        field(4, "child", &T::child),
        field(3, "forAllCompanion", &T::forAllCompanion).with({.tooltip = CommonLib::TooltipAttribute("if true: Contradicts getStoryname, execute function on everyone", false)}),
        field(5, "positiveOnAny", &T::positiveOnAny).with({.tooltip = CommonLib::TooltipAttribute("When doing a check/wait, passes on the first that's true\nuncheck if you need ALL checks to be true", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::select_bodies_in_radius> : RecordDefaults {
    using T = TheGame::FunctionData::select_bodies_in_radius;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+select_bodies_in_radius";
    static constexpr int32_t copy_index = 708;
    static constexpr const char* tag_display_name = "select bodies in radius";
    static constexpr auto members = std::make_tuple(
        field(5, "teamIdCriteria", &T::teamIdCriteria),
        field(6, "child", &T::child).with({.display_name = "action"}),
        field(2, "selectOnlyFirstFound", &T::selectOnlyFirstFound).with({.tooltip = CommonLib::TooltipAttribute("if false, applies function to all found", false)}),
        field(3, "selectOnlyCharacters", &T::selectOnlyCharacters),
        field(4, "ignoreUntargettable", &T::ignoreUntargettable).with({.tooltip = CommonLib::TooltipAttribute("Will ignore mounts", false)}),
        field(7, "positiveOnAny", &T::positiveOnAny).with({.display_name = "function positive if any"}),
        field(1, "radiusAroundTarget", &T::radiusAroundTarget));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_character)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_destroyable)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::swap_body_and_source)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_context_body_to_creator)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_source)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_context_source_to_last_hit_source)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_characterData_is_played)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_chr_is_characterData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_number_of_player)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_companion)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_bodies_in_radius)
