#pragma once
// Script functions that spawn characters, objects and pickups into the level, and the decor actions.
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

namespace StoneFinchGames::TheGame {

class AnimatedSpriteData;
class BtNodeData;
class CharacterData;
class DamageAreaData;
class DestroyableData;
class LootData;
class PickupData;
class RobotData;

class FunctionData::spawn_hazard : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::HazardSpawner> spawnerRef;
};

class FunctionData::spawn_ball : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::BallSpawner> spawnerRef;
};

class FunctionData::spawn_damage : public FunctionData {
public:
    CommonLib::AssetRef_s<DamageAreaData> dataRef;
    CommonLib::FixVec2 position;
};

class FunctionData::spawn_robot : public FunctionData {
public:
    CommonLib::AssetRef_s<RobotData> dataRef;
    CommonLib::FixVec2 position;
    bool skipSpawnAnim{};
    CommonLib::Fix height;
};

// Spawns characters at the position of the spawner pickups, following the training config.
class FunctionData::spawn_training_character : public FunctionData {
public:
    bool affectPlayers{};
    bool affectEverythingElse{};
};

class FunctionData::spawn_character : public FunctionData {
public:
    using ChoiceModeEnum = enums::FunctionData::spawn_character::ChoiceModeEnum;
    LevelObjectRef_s<LevelObject::CharacterSpawner> spawnerRef;
    ChoiceModeEnum mode{};
    CommonLib::AssetRef_s<CharacterData> characterOverride;
    CommonLib::AssetRef_s<PickupData> weaponOverride;
    bool glitchEffect{};
};

class FunctionData::spawn_reinforcements : public FunctionData {
public:
    int32_t enemyCount{};
    CommonLib::DataEnum_s enemyCategory;
    CommonLib::AssetRef_s<CharacterData> characterDataRef;
    CommonLib::AssetRef_s<PickupData> weaponRef;
    CommonLib::AssetRef_s<CharacterData> mountDataRef;
    CommonLib::AssetRef_s<BtNodeData> btStartRootRef;
    CommonLib::FixVec3 spawnSpeed;
    CommonLib::Array<bool> spawners = CommonLib::Array<bool>::New(19);
    int32_t startStance{};
    int32_t overrideMaxLife = -1;
    bool canBeMultiplied = true;
    bool checkMaxEnemiesForReinforcements = true;
    bool teamIdIsCharacterContextTeamId{};
    int32_t enemyGroup{};
    LevelObjectRef_s<LevelObject::CharacterSpawner> spawnerRef;
    bool disableAdditionalReinforcement{};
};

class FunctionData::spawn_pickup : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::PickupSpawner> spawnerRef;
    CommonLib::FixVec3 offset;
    CommonLib::FixVec3 speed;
    bool relativeToBody{};
    CommonLib::Ptr<LootData> loot;
    CommonLib::FixVec3 randomSpeed;
    bool spawnOnceByPlayerCharacter{};
    bool defaultSpeeds{};
    bool ignoreCollision{};
    bool useContextSourceForAutoCollect{};
    bool addDespawnTimer{};
    bool flipSpriteBasedOnBody{};
    int32_t pickupExplosionTimer{};
    bool inverseSpriteFlip{};
    CommonLib::FixVec3 speedForSecondPlayer;
    CommonLib::FixVec3 randomSpeedForSecondPlayer;
};

class FunctionData::spawn_destroyable : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::DestroyableSpawner> spawnerRef;
    CommonLib::Fix height = CommonLib::Fix::from_raw(327680);  // 5
    CommonLib::FixVec3 speed;
    bool skipExisting{};
    CommonLib::AssetRef_s<DestroyableData> destroyableData;
    CommonLib::FixVec3 offset;
    bool setWillBlow{};
    CommonLib::AssetRef_s<AnimatedSpriteData> overrideSpriteDataRef;
};

class FunctionData::despawn_destroyable : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::DestroyableSpawner> destroyableRef;
    bool destroy{};
};

class FunctionData::remove_weapons : public FunctionData {
public:
};

class FunctionData::set_music : public FunctionData {
public:
    CommonLib::String songRef;
};

class FunctionData::play_anim_on_decor_object : public FunctionData {
public:
    CommonLib::DataEnum_s objectName;
    CommonLib::DataEnum_s animationName;
    bool reset = true;
    bool loop{};
};

class FunctionData::play_sound_on_decor_object : public FunctionData {
public:
    CommonLib::DataEnum_s objectName;
    CommonLib::String soundCueData;
};

class FunctionData::select_bodyData_child : public FunctionData {
public:
    int32_t childIndex{};
    CommonLib::Ptr<FunctionData> function;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::spawn_hazard> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_hazard;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_hazard";
    static constexpr int32_t copy_index = 709;
    static constexpr const char* tag_display_name = "spawn hazard";
    static constexpr auto members = std::make_tuple(
        field(1, "spawnerRef", &T::spawnerRef).with({.display_name = "spawner"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_ball> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_ball;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_ball";
    static constexpr int32_t copy_index = 710;
    static constexpr const char* tag_display_name = "spawn ball";
    static constexpr auto members = std::make_tuple(
        field(1, "spawnerRef", &T::spawnerRef).with({.display_name = "spawner"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_damage> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_damage;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_damage";
    static constexpr int32_t copy_index = 711;
    static constexpr const char* tag_display_name = "spawn damage area";
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef),
        field(2, "position", &T::position));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_robot> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_robot;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_robot";
    static constexpr int32_t copy_index = 712;
    static constexpr const char* tag_display_name = "spawn robot";
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef),
        field(2, "position", &T::position),
        field(4, "height", &T::height),
        field(3, "skipSpawnAnim", &T::skipSpawnAnim));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_training_character> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_training_character;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_training_character";
    static constexpr int32_t copy_index = 713;
    static constexpr const char* tag_display_name = "spawn training characters";
    static constexpr auto members = std::make_tuple(
        field(1, "affectPlayers", &T::affectPlayers),
        field(2, "affectEverythingElse", &T::affectEverythingElse));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_character> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_character;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_character";
    static constexpr int32_t copy_index = 714;
    static constexpr const char* tag_display_name = "spawn characters";
    static constexpr auto members = std::make_tuple(
        field(2, "mode", &T::mode).with({.display_name = "choice mode"}),
        field(5, "glitchEffect", &T::glitchEffect).with({.tooltip = CommonLib::TooltipAttribute("Only for cursed arcades. Automatic for Survival", false)}),
        field(1, "spawnerRef", &T::spawnerRef).with({.display_name = "spawner"}),
        field(3, "characterOverride", &T::characterOverride),
        field(4, "weaponOverride", &T::weaponOverride));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_reinforcements> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_reinforcements;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_reinforcements";
    static constexpr int32_t copy_index = 715;
    static constexpr const char* tag_display_name = "spawn reinforcements";
    static constexpr auto members = std::make_tuple(
        field(1, "enemyCount", &T::enemyCount).with({.display_name = "count", .tooltip = CommonLib::TooltipAttribute("For the waves spawners system", false)}),
        field(2, "enemyCategory", &T::enemyCategory).with({.display_name = "category"}),
        field(14, "enemyGroup", &T::enemyGroup).with({.display_name = "group", .tooltip = CommonLib::TooltipAttribute("So you can spawn the same enemy again", false)}),
        field(16, "disableAdditionalReinforcement", &T::disableAdditionalReinforcement).with({.tooltip = CommonLib::TooltipAttribute("Prevent additional reinforcement like rift or thief", false)}),
        field(3, "characterDataRef", &T::characterDataRef).with({.display_name = "character"}),
        field(4, "weaponRef", &T::weaponRef).with({.display_name = "weapon"}),
        field(5, "mountDataRef", &T::mountDataRef).with({.display_name = "mount"}),
        field(6, "btStartRootRef", &T::btStartRootRef).with({.display_name = "starting ai"}),
        field(9, "startStance", &T::startStance).with({.display_name = "start stance"}),
        field(10, "overrideMaxLife", &T::overrideMaxLife).with({.display_name = "max life"}),
        field(13, "teamIdIsCharacterContextTeamId", &T::teamIdIsCharacterContextTeamId).with({.display_name = "teamId is context teamId"}),
        field(7, "spawnSpeed", &T::spawnSpeed).with({.display_name = "spawn speed"}),
        field(11, "canBeMultiplied", &T::canBeMultiplied).with({.display_name = "allow multiple", .tooltip = CommonLib::TooltipAttribute("both for diff multiplier and random spawns", false)}),
        field(12, "checkMaxEnemiesForReinforcements", &T::checkMaxEnemiesForReinforcements).with({.display_name = "check MaxEnemiesForReinforcements"}),
        field(8, "spawners", &T::spawners),
        field(15, "spawnerRef", &T::spawnerRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_pickup> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_pickup;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_pickup";
    static constexpr int32_t copy_index = 716;
    static constexpr const char* tag_display_name = "spawn pickup";
    static constexpr auto members = std::make_tuple(
        field(13, "pickupExplosionTimer", &T::pickupExplosionTimer),
        field(5, "loot", &T::loot),
        field(4, "relativeToBody", &T::relativeToBody).with({.display_name = "relative to body", .tooltip = CommonLib::TooltipAttribute("Ignores spawners, needs loot defined.", false)}),
        field(7, "spawnOnceByPlayerCharacter", &T::spawnOnceByPlayerCharacter).with({.tooltip = CommonLib::TooltipAttribute("this also spawns items that are meant for each character played.", false)}),
        field(8, "defaultSpeeds", &T::defaultSpeeds).with({.display_name = "default speeds", .tooltip = CommonLib::TooltipAttribute("Uses spawnPickupSpeed and spawnPickupRandomSpeed\nin GameplayConfig.", false)}),
        field(9, "ignoreCollision", &T::ignoreCollision).with({.tooltip = CommonLib::TooltipAttribute("Prevent the pickup to be teleported inside a walkable or to be stoped when outside a walkable", false)}),
        field(10, "useContextSourceForAutoCollect", &T::useContextSourceForAutoCollect),
        field(11, "addDespawnTimer", &T::addDespawnTimer).with({.tooltip = CommonLib::TooltipAttribute("Useful to stop lag if spawning in loop.", false)}),
        field(12, "flipSpriteBasedOnBody", &T::flipSpriteBasedOnBody),
        field(14, "inverseSpriteFlip", &T::inverseSpriteFlip),
        field(1, "spawnerRef", &T::spawnerRef).with({.display_name = "spawners"}),
        field(2, "offset", &T::offset),
        field(3, "speed", &T::speed),
        field(6, "randomSpeed", &T::randomSpeed).with({.tooltip = CommonLib::TooltipAttribute("A speed between 0 and randomSpeed will be added to speed.", false)}),
        field(15, "speedForSecondPlayer", &T::speedForSecondPlayer).with({.tooltip = CommonLib::TooltipAttribute("Second speed is used when applying 'spawnOnceByPlayerCharacter'", false)}),
        field(16, "randomSpeedForSecondPlayer", &T::randomSpeedForSecondPlayer).with({.tooltip = CommonLib::TooltipAttribute("A speed between 0 and randomSpeed will be added to speed.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_destroyable> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_destroyable;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_destroyable";
    static constexpr int32_t copy_index = 717;
    static constexpr const char* tag_display_name = "spawn destroyable";
    static constexpr auto members = std::make_tuple(
        field(4, "skipExisting", &T::skipExisting).with({.tooltip = CommonLib::TooltipAttribute("Only for spawners.\nDo not spawn if a destroyable spawned by the same spawner still exists.\nUseful when called in loops.", false)}),
        field(7, "setWillBlow", &T::setWillBlow),
        field(1, "spawnerRef", &T::spawnerRef).with({.display_name = "spawners"}),
        field(2, "height", &T::height).with({.tooltip = CommonLib::TooltipAttribute("Only for spawners.", false)}),
        field(5, "destroyableData", &T::destroyableData).with({.tooltip = CommonLib::TooltipAttribute("Spawns relative to current body.", false)}),
        field(6, "offset", &T::offset).with({.tooltip = CommonLib::TooltipAttribute("Only when spawning relative to current body.", false)}),
        field(3, "speed", &T::speed),
        field(8, "overrideSpriteDataRef", &T::overrideSpriteDataRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::despawn_destroyable> : RecordDefaults {
    using T = TheGame::FunctionData::despawn_destroyable;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+despawn_destroyable";
    static constexpr int32_t copy_index = 718;
    static constexpr const char* tag_display_name = "despawn destroyable";
    static constexpr auto members = std::make_tuple(
        field(2, "destroy", &T::destroy).with({.tooltip = CommonLib::TooltipAttribute("Destroy the destroyable rather than despawn", false)}),
        field(1, "destroyableRef", &T::destroyableRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::remove_weapons> : RecordDefaults {
    using T = TheGame::FunctionData::remove_weapons;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+remove_weapons";
    static constexpr int32_t copy_index = 719;
    static constexpr const char* tag_display_name = "remove all weapons";
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::set_music> : RecordDefaults {
    using T = TheGame::FunctionData::set_music;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_music";
    static constexpr int32_t copy_index = 720;
    static constexpr const char* tag_display_name = "set audio state";
    static constexpr auto members = std::make_tuple(
        field(1, "songRef", &T::songRef).with({.display_name = "music state", .wwise_state = true}));
};

template <>
struct RecordTraits<TheGame::FunctionData::play_anim_on_decor_object> : RecordDefaults {
    using T = TheGame::FunctionData::play_anim_on_decor_object;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+play_anim_on_decor_object";
    static constexpr int32_t copy_index = 721;
    static constexpr const char* tag_display_name = "play anim on decor";
    static constexpr auto members = std::make_tuple(
        field(1, "objectName", &T::objectName).with({.tooltip = CommonLib::TooltipAttribute("Will play the animation on every sprite with this name.", false)}),
        field(2, "animationName", &T::animationName).with({.tooltip = CommonLib::TooltipAttribute("If empty, stops the animation.", false)}),
        field(4, "loop", &T::loop).with({.tooltip = CommonLib::TooltipAttribute("Only for animated sprites.", false)}),
        field(3, "reset", &T::reset).with({.tooltip = CommonLib::TooltipAttribute("For scrollers and pigeons.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::play_sound_on_decor_object> : RecordDefaults {
    using T = TheGame::FunctionData::play_sound_on_decor_object;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+play_sound_on_decor_object";
    static constexpr int32_t copy_index = 722;
    static constexpr const char* tag_display_name = "play sound on animated decor";
    static constexpr auto members = std::make_tuple(
        field(1, "objectName", &T::objectName).with({.tooltip = CommonLib::TooltipAttribute("CAREFUL: Will play the sound on every animated sprite with this name.", false)}),
        field(2, "soundCueData", &T::soundCueData).with({.display_name = "sound event", .wwise_event = true}));
};

template <>
struct RecordTraits<TheGame::FunctionData::select_bodyData_child> : RecordDefaults {
    using T = TheGame::FunctionData::select_bodyData_child;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+select_bodyData_child";
    static constexpr int32_t copy_index = 723;
    static constexpr const char* tag_display_name = "select bodyData child";
    static constexpr auto members = std::make_tuple(
        field(1, "childIndex", &T::childIndex),
        field(2, "function", &T::function));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_hazard)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_ball)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_damage)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_robot)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_training_character)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_character)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_reinforcements)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_pickup)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_destroyable)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::despawn_destroyable)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::remove_weapons)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_music)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::play_anim_on_decor_object)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::play_sound_on_decor_object)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_bodyData_child)
