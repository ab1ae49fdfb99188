#pragma once
// Script functions of scripted movement, enemy counts, boss fights and level control.
// Each class is one subtype of FunctionData, carried under its tag (function_data.h).

#include <cstdint>
#include <tuple>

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
#include "level/level_object.h"
#include "level/level_object_ref.h"
#include "script/function_data.h"
#include "script/function_enums.h"
#include "sim/game_enums.h"
#include "sim/input_enums.h"

namespace StoneFinchGames::CommonLib {
class SpriteData;
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::TheGame {

class CharacterData;
class FeedbackData;
class GuiNodeData;
class LevelData;
class PickupData;
class TemporaryStatBuff;

class FunctionData::count_ennemies : public FunctionData {
public:
    int32_t reference{};
    bool countDeadEnnemies{};
    CommonLib::Array<CommonLib::AssetRef_s<CharacterData>> characterArray;
    bool fromThisTimeline{};
    bool greaterOrEqual{};
    LevelObjectRef_s<LevelObject::CharacterSpawner> spawnersRef;
    bool onlyEnemies = true;
    bool applyEnemyMultiplier = true;
    bool isInvalidArray{};
};

class FunctionData::check_enemy_life : public FunctionData {
public:
    CommonLib::Fix referenceFactor;
    CommonLib::AssetRef_s<CharacterData> characterFilter;
    bool oneIsEnough{};
    bool succeedsIfNoEnemy{};
};

class FunctionData::chr_players_auto_goto : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::PlayerStartGrid> target;
    CommonLib::Fix direction;
    bool players = true;
    CommonLib::Fix jumpMinDistance = CommonLib::Fix::from_raw(2147483647);  // the largest Fix
    CommonLib::Fix speedMultiplier = CommonLib::Fix::from_raw(65536);  // 1
    enums::Character::SpawnAutoGotoEnum movementMethod = enums::Character::SpawnAutoGotoEnum::Walk;
    bool checkUntilSuccess = true;
    bool jumpSkipsJumpStartAnim{};
    bool moveCompanions = true;
};

class FunctionData::chr_ai_auto_goto : public FunctionData {
public:
    CommonLib::Fix direction;
    CommonLib::Fix jumpMinDistance = CommonLib::Fix::from_raw(2147483647);  // the largest Fix
    CommonLib::Fix speedMultiplier = CommonLib::Fix::from_raw(65536);  // 1
    enums::Character::SpawnAutoGotoEnum movementMethod = enums::Character::SpawnAutoGotoEnum::Walk;
    bool checkUntilSuccess = true;
    LevelObjectRef_s<LevelObject::AiPosition> targetAiPos;
    bool ignoreCollisionRaycast{};
    bool jumpSkipsJumpStartAnim{};
};

class FunctionData::chr_goto : public FunctionData {
public:
    CommonLib::Fix directionAndCoefX;
};

class FunctionData::chr_players_teleport : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::PlayerStartGrid> target;
    CommonLib::Fix direction;
    CommonLib::FixVec3 worldPosition;
};

class FunctionData::chr_force_move : public FunctionData {
public:
    using TargetTypeEnum = enums::FunctionData::chr_force_move::TargetTypeEnum;
    LevelObjectRef_s<LevelObject::CharacterSpawner> targets;
    CommonLib::DataEnum_s moveName;
    TargetTypeEnum targetType = enums::FunctionData::chr_force_move::TargetTypeEnum::spawner;
    CommonLib::AssetRef_s<CharacterData> characterType;
    MoveConditionEnum moveCondition{};
    MovePoseConditionEnum moveStance{};
    MoveCommandEnum moveCommand{};
    bool waitForStandWalk{};
};

class FunctionData::kill_all_enemies : public FunctionData {
public:
    bool destroyImmediatly{};
    CommonLib::Array<CommonLib::AssetRef_s<CharacterData>> characterArray;
    bool onlyLeftOfCamera{};
};

class FunctionData::destroy_all_projectiles : public FunctionData {
public:
};

class FunctionData::set_simulation_speed_factor : public FunctionData {
public:
    CommonLib::Fix factor = CommonLib::Fix::from_raw(65536);  // 1
};

class FunctionData::set_gravity : public FunctionData {
public:
    CommonLib::Fix multiplier = CommonLib::Fix::from_raw(65536);  // 1
    CommonLib::Fix multiplierSpeed = CommonLib::Fix::from_raw(6554);  // 0.100006103515625
};

// Displays the boss life bar, and disables the GO prompt.
class FunctionData::set_boss_mode : public FunctionData {
public:
    bool sharedHealthBar{};
    bool playBossMusic = true;
};

// Kills the fodder, then slow motion and zoom, the defeat banner and the stage-clear screen.
class FunctionData::wait_boss_end : public FunctionData {
public:
    bool resetCameraAtEnd = true;
    CommonLib::String audioState = CommonLib::String("music_manager!Level_stage_cleared");
    CommonLib::AssetRef_s<FeedbackData> finalHitSound = CommonLib::AssetRef_s<FeedbackData>(CommonLib::String("07_Feedbacks/Sound_OnlyFeedbacks/SND_Boss_Final_Hit.fx"));
    CommonLib::AssetRef_s<GuiNodeData> clearGuiRef;
};

class FunctionData::set_boss_end_1 : public FunctionData {
public:
    CommonLib::AssetRef_s<FeedbackData> finalHitSound = CommonLib::AssetRef_s<FeedbackData>(CommonLib::String("Feedbacks/FxFinalHitSound"));
};

// Runs 100 frames after phase 1.
class FunctionData::set_boss_end_2 : public FunctionData {
public:
    CommonLib::AssetRef_s<GuiNodeData> clearGuiRef = CommonLib::AssetRef_s<GuiNodeData>(CommonLib::String("GUI/gui_stage_clear"));
    bool playStageClearedMusic = true;
};

// Runs 100 frames after phase 2.
class FunctionData::set_boss_end_3 : public FunctionData {
public:
};

class FunctionData::check_Character_in_trigger : public FunctionData {
public:
    int32_t characterTriggerIndex{};

    // Not part of the record: never written, read, copied or compared.
    int32_t refuseTeamId = -1;
};

class FunctionData::set_display_train_warning : public FunctionData {
public:
    using WarningEnum = enums::FunctionData::set_display_train_warning::WarningEnum;
    WarningEnum warning{};
    bool active = true;
};

class FunctionData::spawn_level : public FunctionData {
public:
    CommonLib::AssetRef_s<LevelData> levelDataRef;
    bool resetLevel{};
    CommonLib::DataEnum_s levelSpawnGridName;
    CommonLib::DataEnum_s startScene;
};

class FunctionData::set_camera_scrolling_direction : public FunctionData {
public:
    CommonLib::Fix cameraHeightStop = CommonLib::Fix::from_raw(2147483647);  // the largest Fix
    enums::Camera::ScrollingDirectionEnum direction{};
    CommonLib::Fix minHeight = CommonLib::Fix::from_raw(INT32_MIN);  // the smallest Fix
};

class FunctionData::count_pickups : public FunctionData {
public:
    CommonLib::ComparisonEnum comparison = CommonLib::ComparisonEnum::lesserOrEqual;
    int32_t reference{};
    CommonLib::Array<CommonLib::AssetRef_s<PickupData>> pickupArray;
    bool checkPickupsInCharactersHands = true;
    bool checkThrownWeapons = true;
    bool checkWeaponInArena{};
    bool checkInCamera{};
};

class FunctionData::on_hole_spawned : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::PlayerStartGrid> positionsRef;
};

class FunctionData::set_constant_force : public FunctionData {
public:
    CommonLib::Fix force;
};

class FunctionData::set_achievement : public FunctionData {
public:
    CommonLib::String id;
};

class FunctionData::set_all_enemy_buff : public FunctionData {
public:
    CommonLib::Ptr<TemporaryStatBuff> buff;
    bool eliteBuff{};
};

class FunctionData::set_character_trigger_active : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::CharacterTrigger> trigger;
    bool value = true;
};

class FunctionData::reset_destroyables : public FunctionData {
public:
};

class FunctionData::display_go : public FunctionData {
public:
    CommonLib::AssetRef_s<CommonLib::SpriteData> sprite = CommonLib::AssetRef_s<CommonLib::SpriteData>(CommonLib::String("GUI/Go"));
    bool usePosition{};
    CommonLib::Vec3 position;
    bool blinkForever{};
    CommonLib::Vec2 movement;
};

class FunctionData::set_robot_parts_feedback : public FunctionData {
public:
    CommonLib::AssetRef_s<FeedbackData> feedback;
};

class FunctionData::set_robot_active : public FunctionData {
public:
    bool value = true;
};

class FunctionData::force_robot_animation : public FunctionData {
public:
    CommonLib::String animName;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::count_ennemies> : RecordDefaults {
    using T = TheGame::FunctionData::count_ennemies;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+count_ennemies";
    static constexpr int32_t copy_index = 77;
    static constexpr const char* tag_display_name = "count characters";
    static constexpr auto members = std::make_tuple(
        field(2, "reference", &T::reference).with({.display_name = "lesser or equal to", .tooltip = CommonLib::TooltipAttribute("Multiplied by the enemyMultiplier of the difficulty, rounded down.", false)}),
        field(4, "characterArray", &T::characterArray).with({.display_name = "valid characters"}),
        field(3, "countDeadEnnemies", &T::countDeadEnnemies).with({.display_name = "count dead ennemies"}),
        field(11, "isInvalidArray", &T::isInvalidArray).with({.tooltip = CommonLib::TooltipAttribute("Make the valid array a invalid character array", false)}),
        field(5, "fromThisTimeline", &T::fromThisTimeline).with({.display_name = "only from this timeline"}),
        field(6, "greaterOrEqual", &T::greaterOrEqual).with({.display_name = "greater or equal"}),
        field(9, "onlyEnemies", &T::onlyEnemies).with({.display_name = "only enemies"}),
        field(10, "applyEnemyMultiplier", &T::applyEnemyMultiplier).with({.display_name = "apply multiplier", .tooltip = CommonLib::TooltipAttribute("Applies the difficulty's multiplier on the reference.", false)}),
        field(8, "spawnersRef", &T::spawnersRef).with({.display_name = "only from spawners"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_enemy_life> : RecordDefaults {
    using T = TheGame::FunctionData::check_enemy_life;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_enemy_life";
    static constexpr int32_t copy_index = 78;
    static constexpr const char* tag_display_name = "check enemy life";
    static constexpr auto members = std::make_tuple(
        field(3, "oneIsEnough", &T::oneIsEnough).with({.tooltip = CommonLib::TooltipAttribute("By default, everyone meeting the filter must be below the factor.\nCheck this if you need the script to pass as soon as one character is under.", false)}),
        field(4, "succeedsIfNoEnemy", &T::succeedsIfNoEnemy),
        field(1, "referenceFactor", &T::referenceFactor).with({.display_name = "lesser to factor", .tooltip = CommonLib::TooltipAttribute("0.5 : half the max life", false)}),
        field(2, "characterFilter", &T::characterFilter).with({.display_name = "character filter"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_players_auto_goto> : RecordDefaults {
    using T = TheGame::FunctionData::chr_players_auto_goto;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_players_auto_goto";
    static constexpr int32_t copy_index = 746;
    static constexpr const char* tag_display_name = "chr auto goto";
    static constexpr auto members = std::make_tuple(
        field(6, "movementMethod", &T::movementMethod),
        field(3, "players", &T::players),
        field(9, "moveCompanions", &T::moveCompanions),
        field(7, "checkUntilSuccess", &T::checkUntilSuccess).with({.tooltip = CommonLib::TooltipAttribute("Stops the timeline until arrival at destination", false)}),
        field(8, "jumpSkipsJumpStartAnim", &T::jumpSkipsJumpStartAnim).with({.display_name = "skip JumpStart Anim"}),
        field(1, "target", &T::target).with({.display_name = "target"}),
        field(2, "direction", &T::direction).with({.tooltip = CommonLib::TooltipAttribute("If 0, look in walk direction.", false)}),
        field(4, "jumpMinDistance", &T::jumpMinDistance),
        field(5, "speedMultiplier", &T::speedMultiplier));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_ai_auto_goto> : RecordDefaults {
    using T = TheGame::FunctionData::chr_ai_auto_goto;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_ai_auto_goto";
    static constexpr int32_t copy_index = 747;
    static constexpr const char* tag_display_name = "chr AI auto goto";
    static constexpr auto members = std::make_tuple(
        field(6, "movementMethod", &T::movementMethod),
        field(7, "checkUntilSuccess", &T::checkUntilSuccess).with({.tooltip = CommonLib::TooltipAttribute("Stops the timeline until arrival at destination", false)}),
        field(9, "ignoreCollisionRaycast", &T::ignoreCollisionRaycast).with({.tooltip = CommonLib::TooltipAttribute("Auto goto will try to find the nearest point inside the walkable\n if the auto target position is out of bounds,\nthis bypass it (so know what you're doing)", false)}),
        field(10, "jumpSkipsJumpStartAnim", &T::jumpSkipsJumpStartAnim).with({.display_name = "skip JumpStart Anim"}),
        field(8, "targetAiPos", &T::targetAiPos).with({.display_name = "target"}),
        field(2, "direction", &T::direction).with({.tooltip = CommonLib::TooltipAttribute("If 0, look in walk direction.", false)}),
        field(4, "jumpMinDistance", &T::jumpMinDistance),
        field(5, "speedMultiplier", &T::speedMultiplier));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_goto> : RecordDefaults {
    using T = TheGame::FunctionData::chr_goto;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_goto";
    static constexpr int32_t copy_index = 748;
    static constexpr const char* tag_display_name = "chr force cinematic walk";
    static constexpr auto members = std::make_tuple(
        field(1, "directionAndCoefX", &T::directionAndCoefX));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_players_teleport> : RecordDefaults {
    using T = TheGame::FunctionData::chr_players_teleport;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_players_teleport";
    static constexpr int32_t copy_index = 749;
    static constexpr const char* tag_display_name = "chr teleport";
    static constexpr auto members = std::make_tuple(
        field(1, "target", &T::target),
        field(2, "direction", &T::direction).with({.tooltip = CommonLib::TooltipAttribute("If 0, keep direction.", false)}),
        field(3, "worldPosition", &T::worldPosition).with({.tooltip = CommonLib::TooltipAttribute("If no target selected use those world positions instead", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_force_move> : RecordDefaults {
    using T = TheGame::FunctionData::chr_force_move;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_force_move";
    static constexpr int32_t copy_index = 750;
    static constexpr const char* tag_display_name = "chr force move";
    static constexpr auto members = std::make_tuple(
        field(3, "targetType", &T::targetType),
        field(5, "moveCondition", &T::moveCondition),
        field(6, "moveStance", &T::moveStance),
        field(7, "moveCommand", &T::moveCommand),
        field(8, "waitForStandWalk", &T::waitForStandWalk),
        field(1, "targets", &T::targets).with({.display_name = "spawner"}),
        field(4, "characterType", &T::characterType),
        field(2, "moveName", &T::moveName));
};

template <>
struct RecordTraits<TheGame::FunctionData::kill_all_enemies> : RecordDefaults {
    using T = TheGame::FunctionData::kill_all_enemies;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+kill_all_enemies";
    static constexpr int32_t copy_index = 751;
    static constexpr const char* tag_display_name = "kill all enemies";
    static constexpr auto members = std::make_tuple(
        field(1, "destroyImmediatly", &T::destroyImmediatly).with({.tooltip = CommonLib::TooltipAttribute("Despawn instantly without playing any anim", false)}),
        field(3, "onlyLeftOfCamera", &T::onlyLeftOfCamera),
        field(2, "characterArray", &T::characterArray));
};

template <>
struct RecordTraits<TheGame::FunctionData::destroy_all_projectiles> : RecordDefaults {
    using T = TheGame::FunctionData::destroy_all_projectiles;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+destroy_all_projectiles";
    static constexpr int32_t copy_index = 752;
    static constexpr const char* tag_display_name = "destroy all projectiles";
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::set_simulation_speed_factor> : RecordDefaults {
    using T = TheGame::FunctionData::set_simulation_speed_factor;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_simulation_speed_factor";
    static constexpr int32_t copy_index = 753;
    static constexpr const char* tag_display_name = "set simulation speed factor";
    static constexpr auto members = std::make_tuple(
        field(1, "factor", &T::factor));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_gravity> : RecordDefaults {
    using T = TheGame::FunctionData::set_gravity;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_gravity";
    static constexpr int32_t copy_index = 754;
    static constexpr const char* tag_display_name = "set gravity";
    static constexpr auto members = std::make_tuple(
        field(1, "multiplier", &T::multiplier),
        field(2, "multiplierSpeed", &T::multiplierSpeed).with({.tooltip = CommonLib::TooltipAttribute("How fast it comes back to 1, per second.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_boss_mode> : RecordDefaults {
    using T = TheGame::FunctionData::set_boss_mode;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_boss_mode";
    static constexpr int32_t copy_index = 755;
    static constexpr const char* tag_display_name = "set boss mode";
    static constexpr auto members = std::make_tuple(
        field(1, "sharedHealthBar", &T::sharedHealthBar),
        field(2, "playBossMusic", &T::playBossMusic));
};

template <>
struct RecordTraits<TheGame::FunctionData::wait_boss_end> : RecordDefaults {
    using T = TheGame::FunctionData::wait_boss_end;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait_boss_end";
    static constexpr int32_t copy_index = 756;
    static constexpr const char* tag_display_name = "wait boss end";
    static constexpr auto members = std::make_tuple(
        field(4, "resetCameraAtEnd", &T::resetCameraAtEnd),
        field(3, "audioState", &T::audioState).with({.tooltip = CommonLib::TooltipAttribute("Keep null to stay with default music management", false), .wwise_state = true}),
        field(1, "finalHitSound", &T::finalHitSound, CommonLib::member_default | CommonLib::member_hidden),
        field(2, "clearGuiRef", &T::clearGuiRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_boss_end_1> : RecordDefaults {
    using T = TheGame::FunctionData::set_boss_end_1;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_boss_end_1";
    static constexpr int32_t copy_index = 757;
    static constexpr const char* tag_display_name = "set boss end - phase 1";
    // The subtype is hidden from editors; its message and tag are unchanged.
    static constexpr auto members = std::make_tuple(
        field(1, "finalHitSound", &T::finalHitSound));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_boss_end_2> : RecordDefaults {
    using T = TheGame::FunctionData::set_boss_end_2;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_boss_end_2";
    static constexpr int32_t copy_index = 758;
    static constexpr const char* tag_display_name = "set boss end - phase 2";
    // The subtype is hidden from editors; its message and tag are unchanged.
    static constexpr auto members = std::make_tuple(
        field(2, "clearGuiRef", &T::clearGuiRef),
        field(3, "playStageClearedMusic", &T::playStageClearedMusic));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_boss_end_3> : RecordDefaults {
    using T = TheGame::FunctionData::set_boss_end_3;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_boss_end_3";
    static constexpr int32_t copy_index = 759;
    static constexpr const char* tag_display_name = "set boss end - phase 3";
    // The subtype is hidden from editors; its message and tag are unchanged.
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::check_Character_in_trigger> : RecordDefaults {
    using T = TheGame::FunctionData::check_Character_in_trigger;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_Character_in_trigger";
    static constexpr int32_t copy_index = 760;
    static constexpr const char* tag_display_name = "check Character Trigger Presence";
    static constexpr auto members = std::make_tuple(
        field(1, "characterTriggerIndex", &T::characterTriggerIndex).with({.display_name = "Character Triggers Index"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_display_train_warning> : RecordDefaults {
    using T = TheGame::FunctionData::set_display_train_warning;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_display_train_warning";
    static constexpr int32_t copy_index = 761;
    static constexpr const char* tag_display_name = "set display train warning";
    static constexpr auto members = std::make_tuple(
        field(1, "warning", &T::warning),
        field(2, "active", &T::active));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_level> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_level;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_level";
    static constexpr int32_t copy_index = 762;
    static constexpr const char* tag_display_name = "spawn level";
    static constexpr auto members = std::make_tuple(
        field(2, "resetLevel", &T::resetLevel).with({.tooltip = CommonLib::TooltipAttribute("To lose continuity and restart at the beginning", false)}),
        field(1, "levelDataRef", &T::levelDataRef).with({.display_name = "level"}),
        field(3, "levelSpawnGridName", &T::levelSpawnGridName).with({.display_name = "level spawn grid", .tooltip = CommonLib::TooltipAttribute("SpawnGrid must have a name to be selectable", false)}),
        field(4, "startScene", &T::startScene).with({.display_name = "start scene"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_camera_scrolling_direction> : RecordDefaults {
    using T = TheGame::FunctionData::set_camera_scrolling_direction;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_camera_scrolling_direction";
    static constexpr int32_t copy_index = 763;
    static constexpr const char* tag_display_name = "set camera scrolling";
    static constexpr auto members = std::make_tuple(
        field(2, "direction", &T::direction),
        field(1, "cameraHeightStop", &T::cameraHeightStop).with({.display_name = "max height", .tooltip = CommonLib::TooltipAttribute("Stops the camera from going higher to replicate the arena behavior (in Stage2_1)", false)}),
        field(3, "minHeight", &T::minHeight).with({.display_name = "min height"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::count_pickups> : RecordDefaults {
    using T = TheGame::FunctionData::count_pickups;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+count_pickups";
    static constexpr int32_t copy_index = 764;
    static constexpr const char* tag_display_name = "count pickups";
    static constexpr auto members = std::make_tuple(
        field(2, "reference", &T::reference),
        field(4, "pickupArray", &T::pickupArray).with({.display_name = "valid pickups"}),
        field(1, "comparison", &T::comparison),
        field(5, "checkPickupsInCharactersHands", &T::checkPickupsInCharactersHands),
        field(6, "checkThrownWeapons", &T::checkThrownWeapons),
        field(7, "checkWeaponInArena", &T::checkWeaponInArena).with({.display_name = "check pickup in arena"}),
        field(8, "checkInCamera", &T::checkInCamera));
};

template <>
struct RecordTraits<TheGame::FunctionData::on_hole_spawned> : RecordDefaults {
    using T = TheGame::FunctionData::on_hole_spawned;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+on_hole_spawned";
    static constexpr int32_t copy_index = 765;
    static constexpr const char* tag_display_name = "on hole spawned";
    static constexpr auto members = std::make_tuple(
        field(1, "positionsRef", &T::positionsRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_constant_force> : RecordDefaults {
    using T = TheGame::FunctionData::set_constant_force;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_constant_force";
    static constexpr int32_t copy_index = 766;
    static constexpr const char* tag_display_name = "set constant force";
    static constexpr auto members = std::make_tuple(
        field(1, "force", &T::force));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_achievement> : RecordDefaults {
    using T = TheGame::FunctionData::set_achievement;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_achievement";
    static constexpr int32_t copy_index = 767;
    static constexpr const char* tag_display_name = "set achievement";
    static constexpr auto members = std::make_tuple(
        field(1, "id", &T::id));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_all_enemy_buff> : RecordDefaults {
    using T = TheGame::FunctionData::set_all_enemy_buff;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_all_enemy_buff";
    static constexpr int32_t copy_index = 768;
    static constexpr const char* tag_display_name = "set current and future enemy buff";
    static constexpr auto members = std::make_tuple(
        field(2, "eliteBuff", &T::eliteBuff).with({.display_name = "ignore buff and make enemies elites", .tooltip = CommonLib::TooltipAttribute("Ignores the buff set above, and makes all enemies elite", false)}),
        field(1, "buff", &T::buff).with({.tooltip = CommonLib::TooltipAttribute("Only one buff can by applied this way.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_character_trigger_active> : RecordDefaults {
    using T = TheGame::FunctionData::set_character_trigger_active;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_character_trigger_active";
    static constexpr int32_t copy_index = 769;
    static constexpr const char* tag_display_name = "set character trigger active";
    static constexpr auto members = std::make_tuple(
        field(2, "value", &T::value),
        field(1, "trigger", &T::trigger));
};

template <>
struct RecordTraits<TheGame::FunctionData::reset_destroyables> : RecordDefaults {
    using T = TheGame::FunctionData::reset_destroyables;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+reset_destroyables";
    static constexpr int32_t copy_index = 770;
    static constexpr const char* tag_display_name = "reset destroyables";
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::display_go> : RecordDefaults {
    using T = TheGame::FunctionData::display_go;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+display_go";
    static constexpr int32_t copy_index = 771;
    static constexpr const char* tag_display_name = "display go";
    static constexpr auto members = std::make_tuple(
        field(2, "usePosition", &T::usePosition),
        field(4, "blinkForever", &T::blinkForever),
        field(1, "sprite", &T::sprite),
        field(3, "position", &T::position),
        field(5, "movement", &T::movement));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_robot_parts_feedback> : RecordDefaults {
    using T = TheGame::FunctionData::set_robot_parts_feedback;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_robot_parts_feedback";
    static constexpr int32_t copy_index = 772;
    static constexpr const char* tag_display_name = "set robot parts feedback";
    static constexpr auto members = std::make_tuple(
        field(1, "feedback", &T::feedback));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_robot_active> : RecordDefaults {
    using T = TheGame::FunctionData::set_robot_active;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_robot_active";
    static constexpr int32_t copy_index = 773;
    static constexpr const char* tag_display_name = "set robot active";
    static constexpr auto members = std::make_tuple(
        field(1, "value", &T::value));
};

template <>
struct RecordTraits<TheGame::FunctionData::force_robot_animation> : RecordDefaults {
    using T = TheGame::FunctionData::force_robot_animation;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+force_robot_animation";
    static constexpr int32_t copy_index = 774;
    static constexpr const char* tag_display_name = "force robot animation";
    static constexpr auto members = std::make_tuple(
        field(1, "animName", &T::animName));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::count_ennemies)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_enemy_life)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_players_auto_goto)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_ai_auto_goto)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_goto)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_players_teleport)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_force_move)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::kill_all_enemies)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::destroy_all_projectiles)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_simulation_speed_factor)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_gravity)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_boss_mode)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_boss_end)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_boss_end_1)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_boss_end_2)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_boss_end_3)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_Character_in_trigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_display_train_warning)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_level)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_camera_scrolling_direction)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::count_pickups)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::on_hole_spawned)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_constant_force)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_achievement)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_all_enemy_buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_character_trigger_active)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::reset_destroyables)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::display_go)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_robot_parts_feedback)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_robot_active)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::force_robot_animation)
