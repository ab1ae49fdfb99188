#pragma once
// LevelState: the state of one level inside the game state: its cameras, characters, pickups and other
// bodies, robots, the runtime values of its triggers, spawners, timelines, zones, AI positions and level
// objects, its walls, the survival-mode counters and the per-level state of its script functions.
#include <cstdint>
#include <tuple>

#include "body/character_data.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/dictionary.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/level_script_instances.h"
#include "script/function_data.h"
#include "sim/camera.h"

namespace StoneFinchGames::TheGame {

class LevelData;
class Body;
class Character;
class PickupInstance;
class RobotInstance;
class FunctionInstance;
class TemporaryStatBuff;

class LevelState {
public:
    // One grab of the grab pass (scratch, never part of the record).
    struct GrabRecord_s {
        CommonLib::Ptr<Character> sourceChr;
        CommonLib::Ptr<Character> destChr;
        CommonLib::Ptr<CharacterData::Move> move;
        bool isAirGrab = false;
    };

    // Empty lists, arrays and tag map, the two survival functions, the walls at the ends of the Fix range.
    LevelState();

    CommonLib::AssetRef_s<LevelData> levelDataRef;
    CommonLib::List<CommonLib::Ptr<Camera>> cameraList = CommonLib::List<CommonLib::Ptr<Camera>>::New(1);
    CommonLib::List<CommonLib::Ptr<Character>> characterList = CommonLib::List<CommonLib::Ptr<Character>>::New();
    CommonLib::Array<TriggerInstance_s> cameraTriggerInstanceArray = CommonLib::Array<TriggerInstance_s>::New(0);
    CommonLib::Fix leftWallX = CommonLib::Fix::MinValue;
    CommonLib::Fix rightWallX = CommonLib::Fix::MaxValue;
    int32_t sceneId = 0;
    CommonLib::Array<SpawnerInstance_s> characterSpawnerInstanceArray = CommonLib::Array<SpawnerInstance_s>::New(0);
    CommonLib::Array<SpawnerInstance_s> hazardSpawnerInstanceArray = CommonLib::Array<SpawnerInstance_s>::New(0);
    CommonLib::Array<SpawnerInstance_s> ballSpawnerInstanceArray = CommonLib::Array<SpawnerInstance_s>::New(0);
    CommonLib::Array<SpawnerInstance_s> pickupSpawnerInstanceArray = CommonLib::Array<SpawnerInstance_s>::New(0);
    CommonLib::Array<SpawnerInstance_s> activableSpawnerInstanceArray = CommonLib::Array<SpawnerInstance_s>::New(0);
    CommonLib::Array<SpawnerInstance_s> destroyableSpawnerInstanceArray =
        CommonLib::Array<SpawnerInstance_s>::New(0);
    CommonLib::Array<WaveSpawnerInstance_s> waveSpawnerInstanceArray;
    CommonLib::Array<TriggerInstance_s> characterTriggerInstanceArray;
    CommonLib::Array<TriggerInstance_s> storyTriggerInstanceArray = CommonLib::Array<TriggerInstance_s>::New(0);
    CommonLib::Array<TimelineInstance_s> timelineInstanceArray;
    int32_t arenaNextSceneId = 0;
    bool insideArena = false;
    CommonLib::List<CommonLib::Ptr<PickupInstance>> pickupList = CommonLib::List<CommonLib::Ptr<PickupInstance>>::New();
    CommonLib::List<CommonLib::Ptr<Body>> nonCharacterBodyList = CommonLib::List<CommonLib::Ptr<Body>>::New();
    CommonLib::List<CommonLib::Ptr<Body>> glitchBodyList = CommonLib::List<CommonLib::Ptr<Body>>::New();
    int32_t startSpawnGridId = 0;
    CommonLib::List<CommonLib::Ptr<RobotInstance>> robotList = CommonLib::List<CommonLib::Ptr<RobotInstance>>::New();
    CommonLib::Array<ZoneInstance_s> zoneInstanceArray;
    CommonLib::Array<AiPositionInstance_s> aiPositionInstanceArray;
    CommonLib::Array<LevelObjectInstance_s> levelObjectInstanceArray;
    CommonLib::Fix constantForce;
    bool emergencyTeleportEnabled = true;
    int32_t emergencyTeleportTimer = 0;
    CommonLib::String musicStateGroupAndState;
    int32_t survivalWaveId = 0;
    int32_t survivalEventId = 0;
    int32_t survivalTransitionTimer = 0;
    int32_t survivalGlitchOnCharactersEndTimer = 0;
    int32_t survivalStartDecorAudioEventTimer = 0;
    int32_t survivalFightMusicOnStateTimer = 0;
    CommonLib::Ptr<FunctionData::count_ennemies> survivalCountEnemiesFunction;
    CommonLib::Ptr<FunctionData::check_enemy_life> survivalCheckEnemyLifeFunction;
    CommonLib::List<CommonLib::Ptr<FunctionInstance>> functionInstanceList = CommonLib::List<CommonLib::Ptr<FunctionInstance>>::New();
    int32_t survivalDynamicEventId = 0;
    int32_t survivalDynamicEventTimer = 0;
    bool survivalOutOfNoInteractionMode = false;
    CommonLib::Dictionary<CommonLib::String, CommonLib::String> decorTagValueByName =
        CommonLib::Dictionary<CommonLib::String, CommonLib::String>::New();
    CommonLib::Ptr<TemporaryStatBuff> enemyBuff;

    // Not part of the record: scratch lists of the body hit step and of the grab pass.
    CommonLib::List<int32_t> _tempIntList = CommonLib::List<int32_t>::New();
    CommonLib::List<GrabRecord_s> _grabRecordList = CommonLib::List<GrabRecord_s>::New();
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// Members in comparison order; the writer orders them by field number. Fields 2 and 11 read back only
// records of exactly their element types (a Character, a PickupInstance), fields 25 and 26 only the
// declared script-function kinds: the reader goes through the family root and then casts.
template <>
struct RecordTraits<TheGame::LevelState> : RecordDefaults {
    using L = TheGame::LevelState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelState";
    static constexpr int32_t copy_index = 58;
    static constexpr auto members = std::make_tuple(
        field(13, "levelDataRef", &L::levelDataRef), field(1, "cameraList", &L::cameraList),
        field(2, "characterList", &L::characterList),
        field(4, "cameraTriggerInstanceArray", &L::cameraTriggerInstanceArray), field(5, "leftWallX", &L::leftWallX),
        field(35, "rightWallX", &L::rightWallX), field(6, "sceneId", &L::sceneId),
        field(7, "characterSpawnerInstanceArray", &L::characterSpawnerInstanceArray),
        field(81, "hazardSpawnerInstanceArray", &L::hazardSpawnerInstanceArray),
        field(82, "ballSpawnerInstanceArray", &L::ballSpawnerInstanceArray),
        field(83, "pickupSpawnerInstanceArray", &L::pickupSpawnerInstanceArray),
        field(84, "activableSpawnerInstanceArray", &L::activableSpawnerInstanceArray),
        field(85, "destroyableSpawnerInstanceArray", &L::destroyableSpawnerInstanceArray),
        field(38, "waveSpawnerInstanceArray", &L::waveSpawnerInstanceArray),
        field(9, "characterTriggerInstanceArray", &L::characterTriggerInstanceArray),
        field(14, "storyTriggerInstanceArray", &L::storyTriggerInstanceArray),
        field(10, "timelineInstanceArray", &L::timelineInstanceArray),
        field(36, "arenaNextSceneId", &L::arenaNextSceneId), field(37, "insideArena", &L::insideArena),
        field(11, "pickupList", &L::pickupList), field(12, "nonCharacterBodyList", &L::nonCharacterBodyList),
        field(31, "glitchBodyList", &L::glitchBodyList), field(15, "startSpawnGridId", &L::startSpawnGridId),
        field(16, "robotList", &L::robotList), field(17, "zoneInstanceArray", &L::zoneInstanceArray),
        field(18, "aiPositionInstanceArray", &L::aiPositionInstanceArray),
        field(42, "levelObjectInstanceArray", &L::levelObjectInstanceArray),
        field(19, "constantForce", &L::constantForce),
        field(20, "emergencyTeleportEnabled", &L::emergencyTeleportEnabled),
        field(86, "emergencyTeleportTimer", &L::emergencyTeleportTimer),
        field(8, "musicStateGroupAndState", &L::musicStateGroupAndState),
        field(21, "survivalWaveId", &L::survivalWaveId), field(22, "survivalEventId", &L::survivalEventId),
        field(23, "survivalTransitionTimer", &L::survivalTransitionTimer),
        field(24, "survivalGlitchOnCharactersEndTimer", &L::survivalGlitchOnCharactersEndTimer),
        field(32, "survivalStartDecorAudioEventTimer", &L::survivalStartDecorAudioEventTimer),
        field(34, "survivalFightMusicOnStateTimer", &L::survivalFightMusicOnStateTimer),
        field(25, "survivalCountEnemiesFunction", &L::survivalCountEnemiesFunction),
        field(26, "survivalCheckEnemyLifeFunction", &L::survivalCheckEnemyLifeFunction),
        field(27, "functionInstanceList", &L::functionInstanceList),
        field(28, "survivalDynamicEventId", &L::survivalDynamicEventId),
        field(29, "survivalDynamicEventTimer", &L::survivalDynamicEventTimer),
        field(33, "survivalOutOfNoInteractionMode", &L::survivalOutOfNoInteractionMode),
        field(30, "decorTagValueByName", &L::decorTagValueByName), field(80, "enemyBuff", &L::enemyBuff));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelState)
