#pragma once
// Script functions of level events, permanent, run and aging flags, and game-wide switches.
// Each class is one subtype of FunctionData, carried under its tag (function_data.h).

#include <cstdint>
#include <tuple>

#include "body/character_data.h"
#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_attributes.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "level/decor_enums.h"
#include "level/level_enums.h"
#include "level/level_object.h"
#include "level/level_object_ref.h"
#include "script/function_data.h"
#include "sim/adventure_key.h"

namespace StoneFinchGames::TheGame {

class CharacterData;
class FeedbackData;
class LevelData;

class FunctionData::chr_jump_cliff : public FunctionData {
public:
    CommonLib::FixVec2 jumpDestination;
};

class FunctionData::check_currentrun_event : public FunctionData {
public:
    CommonLib::DataEnum_s rEvent;
};

class FunctionData::chr_check_emote : public FunctionData {
public:
    enums::CharacterData::EmoteMessageEnum emote{};
    CommonLib::FixVec2 distance = CommonLib::FixVec2(CommonLib::Fix::from_raw(INT32_MAX), CommonLib::Fix::from_raw(INT32_MAX));  // the largest FixVec2
};

class FunctionData::spawn_wave : public FunctionData {
public:
    CommonLib::DataEnum_s waveBank;
    int32_t finishAtCount{};
    enums::LevelObject::WaveSpawner::SpawnLocationFlag spawnOverride{};
    LevelObjectRef_s<LevelObject::CharacterSpawner> spawnerRef;
    CommonLib::DataEnum_s faunaOverride;
    bool slowMo = true;
};

class FunctionData::spawn_function : public FunctionData {
public:
    bool autoDestroy = true;
    CommonLib::Ptr<FunctionData> function;
};

class FunctionData::play_shared_timeline : public FunctionData {
public:
    CommonLib::DataEnum_s timelineName;
};

class FunctionData::arena_lizard_king : public FunctionData {
public:
    int32_t numberArenaPermutation{};
};

class FunctionData::random_doors : public FunctionData {
public:
    class RandomLevel {
    public:
        virtual ~RandomLevel() = default;
        CommonLib::AssetRef_s<LevelData> level;
        CommonLib::DataEnum_s reward;
        int32_t difficulty{};
    };

    CommonLib::Array<CommonLib::Ptr<FunctionData::random_doors::RandomLevel>> levelArray;
    LevelObjectRef_s<LevelObject::ActivableSpawner> activablesRef;
    CommonLib::Array<int32_t> amountByDifficulty = two_two_one();

private:
    // The default amounts for difficulties 1, 2 and 3.
    static CommonLib::Array<int32_t> two_two_one() {
        CommonLib::Array<int32_t> a = CommonLib::Array<int32_t>::New(3);
        a[0] = 2;
        a[1] = 2;
        a[2] = 1;
        return a;
    }
};

class FunctionData::hit_inside_zone : public FunctionData {
public:
    DecorZoneEnum zoneType{};
    CommonLib::DataEnum_s zoneName;
    int32_t forceDirection{};
    CommonLib::Ptr<CharacterData::Hit> hit;
    int32_t ignoreTeamId = -1;
};

class FunctionData::despawn_ball : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::BallSpawner> ballRef;
};

class FunctionData::set_zones_function : public FunctionData {
public:
    CommonLib::DataEnum_s zoneName;
    CommonLib::Ptr<FunctionData> function;
};

class FunctionData::activable_set_state : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::ActivableSpawner> spawnerRef;
    int32_t resetDelay{};
    enums::ActivableInstance::StateEnum state = enums::ActivableInstance::StateEnum::idle;
};

class FunctionData::perma_flag_trigger : public FunctionData {
public:
    AdventureKey_s permaFlagName;
    bool permaFlagIndependent{};
};

class FunctionData::perma_flag_check : public FunctionData {
public:
    AdventureKey_s permaFlagName;
    int32_t minCount = 1;
};

class FunctionData::perma_flag_check_none : public FunctionData {
public:
    AdventureKey_s permaFlagName;
};

class FunctionData::run_flag_trigger : public FunctionData {
public:
    AdventureKey_s runFlagName;
    CommonLib::FixModifier_s runFlagModifier = add_one();

private:
    // The default modifier: add 1.
    static CommonLib::FixModifier_s add_one() {
        CommonLib::FixModifier_s m;
        m.modification = CommonLib::CombinationEnum::add;
        m.value = CommonLib::Fix::from_raw(65536);
        return m;
    }
};

class FunctionData::run_flag_check : public FunctionData {
public:
    AdventureKey_s runFlagName;
    int32_t runFlagCheckedValue = 1;
    CommonLib::ComparisonEnum comparison = CommonLib::ComparisonEnum::greaterOrEqual;
};

// Key values: 0 never triggered, 1 triggered this run, 2 and more triggered (k - 1) runs ago.
class FunctionData::aging_flag_trigger : public FunctionData {
public:
    AdventureKey_s agingFlagName;
};

// Key values: 0 never triggered, 1 triggered this run, 2 and more triggered (k - 1) runs ago.
class FunctionData::aging_flag_check : public FunctionData {
public:
    AdventureKey_s agingFlagName;
    int32_t runsAgo = 1;
};

class FunctionData::act_reroll_pickup : public FunctionData {
public:
    bool rerollAllActivables = true;
    CommonLib::AssetRef_s<FeedbackData> feedbackReroll;
};

class FunctionData::act_check_pickup_type : public FunctionData {
public:
    CommonLib::DataEnum_s pickupType;
};

class FunctionData::spawn_rift : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::AiPosition> positionsRef;
    CommonLib::AssetRef_s<CharacterData> enemyRef;
    CommonLib::FixVec2 randomHeight;
};

class FunctionData::set_bark_enabled : public FunctionData {
public:
    bool enabled{};
};

class FunctionData::check_if_in_combat : public FunctionData {
public:
    bool positiveIfInCombat{};
};

class FunctionData::check_last_biome : public FunctionData {
public:
    CommonLib::DataEnum_s biomeName;
};

class FunctionData::check_player_kill_source : public FunctionData {
public:
    CommonLib::DataEnum_s killSource;
    CommonLib::Array<CommonLib::DataEnum_s> killSourceArray;
};

class FunctionData::slowmo_on_next_last_kill : public FunctionData {
public:
};

class FunctionData::force_exit_to_main_menu : public FunctionData {
public:
    CommonLib::AssetRef_s<LevelData> levelToLoadNext;
};

class FunctionData::full_screen_fade : public FunctionData {
public:
    CommonLib::Fix target = CommonLib::Fix::from_raw(65536);  // 1
    int32_t duration = 60;
};

class FunctionData::apply_loadout : public FunctionData {
public:
    CommonLib::DataEnum_s name;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::chr_jump_cliff> : RecordDefaults {
    using T = TheGame::FunctionData::chr_jump_cliff;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_jump_cliff";
    static constexpr int32_t copy_index = 839;
    static constexpr const char* tag_display_name = "chr jump cliff";
    static constexpr auto members = std::make_tuple(
        field(1, "jumpDestination", &T::jumpDestination));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_currentrun_event> : RecordDefaults {
    using T = TheGame::FunctionData::check_currentrun_event;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_currentrun_event";
    static constexpr int32_t copy_index = 840;
    static constexpr const char* tag_display_name = "check currentRun Event";
    static constexpr auto members = std::make_tuple(
        field(1, "rEvent", &T::rEvent).with({.display_name = "Is Event"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_emote> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_emote;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_emote";
    static constexpr int32_t copy_index = 841;
    static constexpr const char* tag_display_name = "chr check emote";
    static constexpr auto members = std::make_tuple(
        field(1, "emote", &T::emote),
        field(2, "distance", &T::distance));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_wave> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_wave;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_wave";
    static constexpr int32_t copy_index = 842;
    static constexpr const char* tag_display_name = "Spawn Wave";
    static constexpr auto members = std::make_tuple(
        field(1, "waveBank", &T::waveBank),
        field(2, "finishAtCount", &T::finishAtCount).with({.display_name = "Finish at count", .tooltip = CommonLib::TooltipAttribute("To chain the next one before everyone's dead.", false)}),
        field(4, "spawnOverride", &T::spawnOverride).with({.tooltip = CommonLib::TooltipAttribute("Leave empty (0) to use default.", false)}),
        field(5, "spawnerRef", &T::spawnerRef).with({.tooltip = CommonLib::TooltipAttribute("To be use with Override.", false)}),
        field(6, "faunaOverride", &T::faunaOverride).with({.tooltip = CommonLib::TooltipAttribute("To use another biome's fauna.", false)}),
        field(7, "slowMo", &T::slowMo).with({.tooltip = CommonLib::TooltipAttribute("If true there will be a slowMo when\nthe last enemy of the wave is killed.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_function> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_function;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_function";
    static constexpr int32_t copy_index = 843;
    static constexpr const char* tag_display_name = "spawn function";
    static constexpr auto members = std::make_tuple(
        field(1, "autoDestroy", &T::autoDestroy).with({.display_name = "auto destroy"}),
        field(2, "function", &T::function).with({.display_name = "function"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::play_shared_timeline> : RecordDefaults {
    using T = TheGame::FunctionData::play_shared_timeline;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+play_shared_timeline";
    static constexpr int32_t copy_index = 844;
    static constexpr const char* tag_display_name = "play shared timeline";
    static constexpr auto members = std::make_tuple(
        field(1, "timelineName", &T::timelineName).with({.display_name = "timeline"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::arena_lizard_king> : RecordDefaults {
    using T = TheGame::FunctionData::arena_lizard_king;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+arena_lizard_king";
    static constexpr int32_t copy_index = 845;
    static constexpr const char* tag_display_name = "Arena lizard king";
    static constexpr auto members = std::make_tuple(
        field(1, "numberArenaPermutation", &T::numberArenaPermutation));
};

template <>
struct RecordTraits<TheGame::FunctionData::random_doors> : RecordDefaults {
    using T = TheGame::FunctionData::random_doors;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+random_doors";
    static constexpr int32_t copy_index = 846;
    static constexpr auto members = std::make_tuple(
        field(1, "levelArray", &T::levelArray),
        field(3, "amountByDifficulty", &T::amountByDifficulty).with({.tooltip = CommonLib::TooltipAttribute("By default: 2,2,1 for difficulty 1,2,3.\nMake sure you have enough levels for each difficulty", false)}),
        field(2, "activablesRef", &T::activablesRef).with({.tooltip = CommonLib::TooltipAttribute("All doors separated with coma 0,1,2,3 or can share the same IDs\nOr it can be left blank if there's no non-door activable in the group.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::random_doors::RandomLevel> : RecordDefaults {
    using T = TheGame::FunctionData::random_doors::RandomLevel;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+random_doors+RandomLevel";
    static constexpr int32_t copy_index = 847;
    static constexpr auto members = std::make_tuple(
        field(3, "difficulty", &T::difficulty),
        field(1, "level", &T::level),
        field(2, "reward", &T::reward));
};

template <>
struct RecordTraits<TheGame::FunctionData::hit_inside_zone> : RecordDefaults {
    using T = TheGame::FunctionData::hit_inside_zone;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+hit_inside_zone";
    static constexpr int32_t copy_index = 848;
    static constexpr const char* tag_display_name = "body hit inside zone";
    static constexpr auto members = std::make_tuple(
        field(1, "zoneType", &T::zoneType),
        field(4, "hit", &T::hit),
        field(3, "forceDirection", &T::forceDirection),
        field(5, "ignoreTeamId", &T::ignoreTeamId).with({.tooltip = CommonLib::TooltipAttribute("Ignore chr in this team, mostly used to prevent player to die", false)}),
        field(2, "zoneName", &T::zoneName).with({.display_name = "zone name", .tooltip = CommonLib::TooltipAttribute("Optional", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::despawn_ball> : RecordDefaults {
    using T = TheGame::FunctionData::despawn_ball;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+despawn_ball";
    static constexpr int32_t copy_index = 849;
    static constexpr const char* tag_display_name = "despawn ball";
    static constexpr auto members = std::make_tuple(
        field(1, "ballRef", &T::ballRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_zones_function> : RecordDefaults {
    using T = TheGame::FunctionData::set_zones_function;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_zones_function";
    static constexpr int32_t copy_index = 850;
    static constexpr const char* tag_display_name = "set zones function";
    static constexpr auto members = std::make_tuple(
        field(2, "function", &T::function),
        field(1, "zoneName", &T::zoneName).with({.display_name = "zones name", .tooltip = CommonLib::TooltipAttribute("If several zones have the same name,\nwill set the function on all of them.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::activable_set_state> : RecordDefaults {
    using T = TheGame::FunctionData::activable_set_state;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+activable_set_state";
    static constexpr int32_t copy_index = 851;
    static constexpr const char* tag_display_name = "activable set state";
    static constexpr auto members = std::make_tuple(
        field(2, "resetDelay", &T::resetDelay).with({.display_name = "reset delay", .tooltip = CommonLib::TooltipAttribute("Time (in frames) before going back\nto idle after being activated.\n-1: never go back to idle.\n", false)}),
        field(3, "state", &T::state),
        field(1, "spawnerRef", &T::spawnerRef).with({.display_name = "spawners", .tooltip = CommonLib::TooltipAttribute("state activate force the activation (but remember to set a character in context", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::perma_flag_trigger> : RecordDefaults {
    using T = TheGame::FunctionData::perma_flag_trigger;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+perma_flag_trigger";
    static constexpr int32_t copy_index = 852;
    static constexpr const char* tag_display_name = "PermaFlag Trigger";
    static constexpr auto members = std::make_tuple(
        field(1, "permaFlagName", &T::permaFlagName).with({.display_name = "flag", .tooltip = CommonLib::TooltipAttribute("Default behavior in world collide:\r\ntakes the lowest value, and increase the value of every player \r\nto (lowest value + 1) if it is not already higher.", false)}),
        field(2, "permaFlagIndependent", &T::permaFlagIndependent).with({.display_name = "independent", .tooltip = CommonLib::TooltipAttribute("Increase the value of each player key,\r\nno matter what.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::perma_flag_check> : RecordDefaults {
    using T = TheGame::FunctionData::perma_flag_check;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+perma_flag_check";
    static constexpr int32_t copy_index = 853;
    static constexpr const char* tag_display_name = "PermaFlag Check";
    static constexpr auto members = std::make_tuple(
        field(2, "minCount", &T::minCount).with({.display_name = "minimum count", .tooltip = CommonLib::TooltipAttribute("Checks if the flag was triggered more than minimum_count.\r\nWorld Collide: both players must have the count to pass the test.", false)}),
        field(1, "permaFlagName", &T::permaFlagName).with({.display_name = "flag"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::perma_flag_check_none> : RecordDefaults {
    using T = TheGame::FunctionData::perma_flag_check_none;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+perma_flag_check_none";
    static constexpr int32_t copy_index = 854;
    static constexpr const char* tag_display_name = "PermaFlag Check None";
    static constexpr auto members = std::make_tuple(
        field(1, "permaFlagName", &T::permaFlagName).with({.display_name = "flag", .tooltip = CommonLib::TooltipAttribute("World Collide: test passes if zero on one of the players.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::run_flag_trigger> : RecordDefaults {
    using T = TheGame::FunctionData::run_flag_trigger;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+run_flag_trigger";
    static constexpr int32_t copy_index = 855;
    static constexpr const char* tag_display_name = "RunFlag Trigger";
    static constexpr auto members = std::make_tuple(
        field(1, "runFlagName", &T::runFlagName).with({.display_name = "flag"}),
        field(2, "runFlagModifier", &T::runFlagModifier).with({.display_name = "modifier"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::run_flag_check> : RecordDefaults {
    using T = TheGame::FunctionData::run_flag_check;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+run_flag_check";
    static constexpr int32_t copy_index = 856;
    static constexpr const char* tag_display_name = "RunFlag Check";
    static constexpr auto members = std::make_tuple(
        field(2, "runFlagCheckedValue", &T::runFlagCheckedValue).with({.display_name = "checked value"}),
        field(3, "comparison", &T::comparison),
        field(1, "runFlagName", &T::runFlagName).with({.display_name = "flag"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::aging_flag_trigger> : RecordDefaults {
    using T = TheGame::FunctionData::aging_flag_trigger;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+aging_flag_trigger";
    static constexpr int32_t copy_index = 857;
    static constexpr const char* tag_display_name = "AgingFlag Trigger";
    static constexpr auto members = std::make_tuple(
        field(1, "agingFlagName", &T::agingFlagName).with({.display_name = "key", .tooltip = CommonLib::TooltipAttribute("Must be a perma key, starting with Perma.Aging.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::aging_flag_check> : RecordDefaults {
    using T = TheGame::FunctionData::aging_flag_check;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+aging_flag_check";
    static constexpr int32_t copy_index = 858;
    static constexpr const char* tag_display_name = "AgingFlag Check";
    static constexpr auto members = std::make_tuple(
        field(2, "runsAgo", &T::runsAgo).with({.display_name = "runs ago"}),
        field(1, "agingFlagName", &T::agingFlagName).with({.display_name = "key", .tooltip = CommonLib::TooltipAttribute("Must be a perma key, starting with Perma.Aging.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::act_reroll_pickup> : RecordDefaults {
    using T = TheGame::FunctionData::act_reroll_pickup;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+act_reroll_pickup";
    static constexpr int32_t copy_index = 859;
    static constexpr const char* tag_display_name = "act reroll pickup";
    static constexpr auto members = std::make_tuple(
        field(1, "rerollAllActivables", &T::rerollAllActivables).with({.tooltip = CommonLib::TooltipAttribute("Reroll all activables present in the level", false)}),
        field(2, "feedbackReroll", &T::feedbackReroll));
};

template <>
struct RecordTraits<TheGame::FunctionData::act_check_pickup_type> : RecordDefaults {
    using T = TheGame::FunctionData::act_check_pickup_type;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+act_check_pickup_type";
    static constexpr int32_t copy_index = 860;
    static constexpr const char* tag_display_name = "act check pickup type";
    static constexpr auto members = std::make_tuple(
        field(1, "pickupType", &T::pickupType));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_rift> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_rift;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_rift";
    static constexpr int32_t copy_index = 861;
    static constexpr const char* tag_display_name = "spawn rift";
    static constexpr auto members = std::make_tuple(
        field(1, "positionsRef", &T::positionsRef),
        field(2, "enemyRef", &T::enemyRef),
        field(3, "randomHeight", &T::randomHeight));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_bark_enabled> : RecordDefaults {
    using T = TheGame::FunctionData::set_bark_enabled;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_bark_enabled";
    static constexpr int32_t copy_index = 862;
    static constexpr const char* tag_display_name = "set bark enabled";
    static constexpr auto members = std::make_tuple(
        field(1, "enabled", &T::enabled));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_if_in_combat> : RecordDefaults {
    using T = TheGame::FunctionData::check_if_in_combat;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_if_in_combat";
    static constexpr int32_t copy_index = 863;
    static constexpr const char* tag_display_name = "check inCombat for barks";
    static constexpr auto members = std::make_tuple(
        field(1, "positiveIfInCombat", &T::positiveIfInCombat).with({.tooltip = CommonLib::TooltipAttribute("Set to false to get a positive result when out of combat", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_last_biome> : RecordDefaults {
    using T = TheGame::FunctionData::check_last_biome;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_last_biome";
    static constexpr int32_t copy_index = 864;
    static constexpr const char* tag_display_name = "check last biome";
    static constexpr auto members = std::make_tuple(
        field(1, "biomeName", &T::biomeName).with({.display_name = "biome name", .tooltip = CommonLib::TooltipAttribute("In world collide,\nboth players must have this last biome.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_player_kill_source> : RecordDefaults {
    using T = TheGame::FunctionData::check_player_kill_source;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_player_kill_source";
    static constexpr int32_t copy_index = 865;
    static constexpr const char* tag_display_name = "check player kill source";
    static constexpr auto members = std::make_tuple(
        field(2, "killSourceArray", &T::killSourceArray).with({.display_name = "other sources"}),
        field(1, "killSource", &T::killSource).with({.display_name = "kill source", .tooltip = CommonLib::TooltipAttribute("Checks if the BodyData that killed one of the players\ncontains this.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::slowmo_on_next_last_kill> : RecordDefaults {
    using T = TheGame::FunctionData::slowmo_on_next_last_kill;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+slowmo_on_next_last_kill";
    static constexpr int32_t copy_index = 866;
    static constexpr const char* tag_display_name = "slowmo on next last kill";
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::force_exit_to_main_menu> : RecordDefaults {
    using T = TheGame::FunctionData::force_exit_to_main_menu;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+force_exit_to_main_menu";
    static constexpr int32_t copy_index = 868;
    static constexpr const char* tag_display_name = "force exit to main menu";
    static constexpr auto members = std::make_tuple(
        field(1, "levelToLoadNext", &T::levelToLoadNext));
};

template <>
struct RecordTraits<TheGame::FunctionData::full_screen_fade> : RecordDefaults {
    using T = TheGame::FunctionData::full_screen_fade;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+full_screen_fade";
    static constexpr int32_t copy_index = 869;
    static constexpr const char* tag_display_name = "full screen fade";
    static constexpr auto members = std::make_tuple(
        field(2, "duration", &T::duration).with({.tooltip = CommonLib::TooltipAttribute("Duration for full fade. In Frames.", false)}),
        field(1, "target", &T::target).with({.tooltip = CommonLib::TooltipAttribute("0: No fade, 1: Full black", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::apply_loadout> : RecordDefaults {
    using T = TheGame::FunctionData::apply_loadout;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+apply_loadout";
    static constexpr int32_t copy_index = 870;
    static constexpr const char* tag_display_name = "apply loadout";
    static constexpr auto members = std::make_tuple(
        field(1, "name", &T::name));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_jump_cliff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_currentrun_event)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_emote)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_wave)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_function)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::play_shared_timeline)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::arena_lizard_king)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::random_doors)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::random_doors::RandomLevel)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::hit_inside_zone)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::despawn_ball)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_zones_function)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::activable_set_state)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::perma_flag_trigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::perma_flag_check)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::perma_flag_check_none)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::run_flag_trigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::run_flag_check)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::aging_flag_trigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::aging_flag_check)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::act_reroll_pickup)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::act_check_pickup_type)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_rift)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_bark_enabled)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_if_in_combat)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_last_biome)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_player_kill_source)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::slowmo_on_next_last_kill)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::force_exit_to_main_menu)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::full_screen_fade)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::apply_loadout)
