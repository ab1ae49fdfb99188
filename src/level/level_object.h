#pragma once
// LevelObject: the abstract base of every object placed in a level (spawners, triggers, timelines,
// markers, arenas), and its sixteen kinds. A level object travels as exactly one kind's part under the
// kind's tag, followed by the base's own members.
//
// The members starting with an underscore are filled when the level indexes its objects; they are never
// written, read, copied or compared. `_parentGroup` is a plain back-pointer into the owning tree.
#include <cstdint>
#include <tuple>

#include "body/aggro_trigger.h"
#include "body/character.h"
#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/dico_list.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "level/level_enums.h"
#include "level/level_object_instances.h"
#include "level/level_object_ref.h"
#include "script/body_saved_function.h"

namespace StoneFinchGames::TheGame {

class ActivableData;
class BallData;
class BtNodeData;
class CharacterData;
class DamageWallData;
class DestroyableData;
class FunctionData;
class HazardData;
class InventoryItem;
class LootData;
class PickupData;

class LevelObject {
public:
    virtual ~LevelObject() = default;

    int32_t id = -1;
    CommonLib::FixVec2 position;

    CommonLib::String get_Name() const { return _name; }
    void set_Name(CommonLib::String value) { _name = std::move(value); }

    // Called for every object while the level indexes its objects.
    virtual void on_asset_modified() {}

    class CameraTrigger;
    class CharacterSpawner;
    class PlayerStartGrid;
    class GameplayArena;
    class CharacterTrigger;
    class Timeline;
    class PickupSpawner;
    class DestroyableSpawner;
    class Group;
    class HazardSpawner;
    class BallSpawner;
    class AiPosition;
    class DamageWallSpawner;
    class ActivableSpawner;
    class StoryTrigger;
    class WaveSpawner;

    using SpawningEnum = enums::LevelObject::SpawningEnum;

    CommonLib::String _name;               // behind Name
    int32_t _sceneId = -1;                 // the scene of the object, -1 for permanent objects
    Group* _parentGroup = nullptr;         // the group whose childArray holds the object
    int32_t _globalTypeSpecificId = 0;     // index in the level's array of the object's exact kind
    int32_t _globalLevelObjectId = -1;     // index in the level's array of all objects and groups
};

class LevelObject::CameraTrigger : public LevelObject {
public:
    using ConditionEnum = enums::LevelObject::CameraTrigger::ConditionEnum;

    ConditionEnum condition = ConditionEnum::inside;
    CommonLib::Ptr<FunctionData> action;
    bool continuous = false;
};

class LevelObject::CharacterSpawner : public LevelObject {
public:
    CommonLib::AssetRef_s<CharacterData> characterDataRef;
    CommonLib::DataEnum_s overrideWithRandom;
    SpawningEnum spawningAt = SpawningEnum::sceneStart;
    CommonLib::String storyName;
    CommonLib::Ptr<FunctionData> spawnAction;
    BodySavedFunction_s spawnInteraction;
    CommonLib::Ptr<Character::StoryBlurb> spawnBlurb;
    CommonLib::AssetRefOrInline_s<BtNodeData> btStartRootRef;
    bool idleAggro = false;
    bool startAIWhenNoTarget = true;
    bool startAiLoop = false;
    bool aiActive = true;
    bool trainingDummy = false;
    CommonLib::Fix spawnHeight;
    CommonLib::FixVec3 spawnSpeed;
    CommonLib::AssetRef_s<PickupData> weaponRef;
    CommonLib::AssetRef_s<CharacterData> mountDataRef;
    Character::SpawnRenderingEnum spawnRendering = Character::SpawnRenderingEnum::none;
    bool facingRight = false;
    CommonLib::AssetRef_s<HazardData> visualDataRef;
    bool checkMaxEnnemiesForReinforcements = false;
    CommonLib::Ptr<CommonLib::DicoList<CommonLib::DataEnum_s, CommonLib::Fix>> statOverrideByStatName =
        CommonLib::make<CommonLib::DicoList<CommonLib::DataEnum_s, CommonLib::Fix>>();
    CommonLib::Array<CommonLib::Ptr<InventoryItem>> additionalInventory;
    CommonLib::Ptr<LootData> overrideLootData;
    int32_t startStance = -1;
    CommonLib::Array<AggroTrigger_s> aggroTriggerArray;
    CommonLib::Fix minimumLife{-2147483647 - 1};  // Fix::MinValue
    int32_t forceTeamId = -1;
    CommonLib::FixVec2 multiplyOffset;
    int32_t spawnChance = 100;
    bool autoRevive = false;
    bool disableElite = false;
    CommonLib::Array<CommonLib::DataEnum_s> reinforcementsExcludeBodyTagArray;
    CommonLib::Array<CommonLib::DataEnum_s> reinforcementsRequiredBodyTagArray;
};

class LevelObject::PlayerStartGrid : public LevelObject {
public:
    CommonLib::FixVec2 offsetScale{CommonLib::Fix::from_raw(65536), CommonLib::Fix::from_raw(32768)};  // (1.0, 0.5)
    CommonLib::Fix height;
    bool facingLeft = false;
    enums::Character::SpawnAutoGotoEnum spawnGoToPosition = enums::Character::SpawnAutoGotoEnum::Static;
    bool centerWhenSolo = false;
    bool blockCameraOnStart = false;
};

class LevelObject::GameplayArena : public LevelObject {
public:
    CommonLib::Fix width{1310720};  // 20.0
    bool enableVerticalCameraCollisionsForNpcs = false;
    CommonLib::Fix startPointOffsetX;
    bool exitLeftSide = true;
    CommonLib::Fix exitSize{32768};  // 0.5
    bool updateWallsWhenInsideArena = true;
    bool interactToExit = false;
};

class LevelObject::CharacterTrigger : public LevelObject {
public:
    using TypeEnum = enums::LevelObject::CharacterTrigger::TypeEnum;

    CommonLib::FixVec2 size{CommonLib::Fix::from_raw(196608), CommonLib::Fix::from_raw(196608)};  // (3.0, 3.0)
    TypeEnum type = TypeEnum::players;
    bool startActive = true;
    CommonLib::IntVec2 dirTimeRequired;
    CommonLib::Ptr<FunctionData> action;
    bool allPlayersMustBeStandOrJump = false;
    bool characterMustBeStandWalk = false;
    bool characterMustLand = false;
    bool canRetrigger = false;
};

class LevelObject::Timeline : public LevelObject {
public:
    class Keyframe;
    class Track;
    class SurvivalEvent;

    Timeline();

    CommonLib::Array<CommonLib::Ptr<Keyframe>> keyframeArray = CommonLib::Array<CommonLib::Ptr<Keyframe>>::New(0);
    CommonLib::Array<CommonLib::Ptr<Track>> trackArray;  // one new "Logic" track
    int32_t frameDuration = 10;
    int32_t editorFrameCount = 30;
    bool defaultActive = false;
    int32_t minimumPlayerCount = 0;
    int32_t loopCount = 0;
    CommonLib::Ptr<SurvivalEvent> survivalEvent;
    CommonLib::IntVec2 waveDangerRange{0, 999999};

    CommonLib::Array<CommonLib::Ptr<Keyframe>> _sortedKeyframeArray;  // built at run time
};

// A script function run at timeline frame Time.
class LevelObject::Timeline::Keyframe {
public:
    virtual ~Keyframe() = default;

    int32_t get_Time() const { return _time; }
    void set_Time(int32_t value) { _time = value; }

    CommonLib::Ptr<FunctionData> function;

    int32_t _time = 0;  // behind Time
};

class LevelObject::Timeline::Track {
public:
    virtual ~Track() = default;

    CommonLib::String get_Name() const { return _name; }
    void set_Name(CommonLib::String value) { _name = std::move(value); }

    CommonLib::Array<CommonLib::Ptr<Keyframe>> keyframeArray = CommonLib::Array<CommonLib::Ptr<Keyframe>>::New(0);

    CommonLib::String _name{"Logic"};  // behind Name
};

class LevelObject::Timeline::SurvivalEvent {
public:
    virtual ~SurvivalEvent() = default;

    int32_t probability = 10;
    int32_t startTime = 120;
    int32_t startTimeVar = 60;
    int32_t intervalTime = 240;
    int32_t intervalTimeVar = 120;
    CommonLib::ComparisonEnum decorStateStepComparison = CommonLib::ComparisonEnum::notEqual;
    int32_t decorStateStepRef = -1;
    bool deactivateAtWaveEnd = false;
    bool forceIfBoss = false;
};

inline LevelObject::Timeline::Timeline()
    : trackArray(CommonLib::Array<CommonLib::Ptr<Track>>{CommonLib::make<Track>()}) {}

class LevelObject::PickupSpawner : public LevelObject {
public:
    CommonLib::AssetRef_s<PickupData> pickupDataRef;
    SpawningEnum spawningAt = SpawningEnum::levelStart;
    int32_t pickupLevel = 0;
    int32_t stackCountOverride = 0;
    CommonLib::Ptr<LootData> lootData;
    int32_t spawnChance = 100;
    bool flipX = false;
    bool infinitePickup = false;
    bool addDespawnTimer = false;
};

class LevelObject::DestroyableSpawner : public LevelObject {
public:
    CommonLib::AssetRef_s<DestroyableData> objectDataRef;
    SpawningEnum spawningAt = SpawningEnum::levelStart;
    int32_t spawnChance = 100;
    LootPickupData_s lootPickupData;
    CommonLib::Ptr<LootData> lootData;
    CommonLib::String zoneToActivate;
    bool flipX = false;
    bool activeOutsideOfTheScreen = false;
    BodySavedFunction_s interactFunction;
    CommonLib::Ptr<FunctionData> destroyedFunction;
    bool destroyedFunctionOverridesDefault = false;
    CommonLib::Ptr<FunctionData> additionalFunctionOnHit;
    CommonLib::Ptr<FunctionData> onJustActivated;
    // "-2": not yet resolved, and no error.
    LevelObjectRef_s<CharacterSpawner> characterSpawnerRef{CommonLib::String("-2")};
    CommonLib::String chrMoveOnSpawn;
    bool chrAmbushSpawn = false;
    bool destroyOnAmbush = false;
};

class LevelObject::Group : public LevelObject {
public:
    using SceneTypeEnum = enums::LevelObject::Group::SceneTypeEnum;

    CommonLib::Array<CommonLib::Ptr<LevelObject>> childArray = CommonLib::Array<CommonLib::Ptr<LevelObject>>::New(0);
    SceneTypeEnum sceneType = SceneTypeEnum::autoNextScene;
    int32_t overrideMaxEnnemiesForReinforcements = -1;
    CommonLib::String endOfSceneEvent;
    CommonLib::String endOfSceneState;
    bool selector = false;
    bool randomSelector = false;
    int32_t spawnChance = 100;
    CommonLib::Ptr<FunctionData> spawnTest;
};

class LevelObject::HazardSpawner : public LevelObject {
public:
    CommonLib::AssetRef_s<HazardData> objectDataRef;
    SpawningEnum spawningAt = SpawningEnum::levelStart;
    int32_t spawnChance = 100;
    int32_t cycleDuration = 120;
    int32_t cyclePhase = 0;
    CommonLib::AssetRef_s<PickupData> pickupDataRef;
    bool flipX = false;
    CommonLib::Ptr<FunctionData> spawnFunction;
    CommonLib::String spawnAnimationName;
};

class LevelObject::BallSpawner : public LevelObject {
public:
    CommonLib::AssetRef_s<BallData> ballDataRef;
    SpawningEnum spawningAt = SpawningEnum::levelStart;
    CommonLib::Fix rotationAtStartOverride;
    CommonLib::Fix velocityAtStartOverride;
    CommonLib::Fix minDistanceX{-65536};  // -1.0
    CommonLib::Fix maxDistanceX{65536};   // 1.0
};

class LevelObject::AiPosition : public LevelObject {
public:
    bool usedForEvents = false;
    CommonLib::DataEnum_s eventLocationTag;
};

class LevelObject::DamageWallSpawner : public LevelObject {
public:
    CommonLib::AssetRef_s<DamageWallData> wallDataRef;
    CommonLib::FixVec2 size{CommonLib::Fix::from_raw(131072), CommonLib::Fix::from_raw(262144)};  // (2.0, 4.0)
    CommonLib::Fix angle{32768};  // 0.5
};

class LevelObject::ActivableSpawner : public LevelObject {
public:
    CommonLib::AssetRef_s<ActivableData> dataRef;
    SpawningEnum spawningAt = SpawningEnum::levelStart;
    CommonLib::FixVec3 drawOffset;
    CommonLib::Ptr<FunctionData> activationCondition;
    CommonLib::Ptr<FunctionData> onJustActivated;
    CommonLib::Ptr<FunctionData> activatedWithoutCondition;
    bool flipX = false;
    CommonLib::Ptr<LootData> loot;
    CommonLib::String overrideDisplayInteraction;
    CommonLib::Ptr<FunctionData> onHighlightForSelection;
    CommonLib::Ptr<FunctionData> onLosingHighlightForSelection;
    int32_t overrideDeactivateTimer = -2;
    bool startDeactivate = false;
    CommonLib::DataEnum_s zoneFromDecor;
};

class LevelObject::StoryTrigger : public LevelObject {
public:
    CommonLib::Ptr<FunctionData> action;
    bool canRetrigger = false;
};

class LevelObject::WaveSpawner : public LevelObject {
public:
    using SpawnLocationFlag = enums::LevelObject::WaveSpawner::SpawnLocationFlag;

    int32_t danger = 200;
    SpawningEnum startingAt = SpawningEnum::sceneStart;
    CommonLib::Fix waveCountFactor{65536};  // 1.0
    int32_t finishAtCount = 0;
    SpawnLocationFlag spawnOverride = static_cast<SpawnLocationFlag>(0);
    LevelObjectRef_s<CharacterSpawner> spawnerRef;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// Compared Name first (a property), then id and position.
template <>
struct RecordTraits<TheGame::LevelObject> : RecordDefaults {
    using L = TheGame::LevelObject;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObject";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 255;
    static constexpr auto members =
        std::make_tuple(property(20, "Name", &L::get_Name, &L::set_Name, &L::_name), field(1, "id", &L::id),
                        field(2, "position", &L::position));
    // In the order the writer tests them (ascending tags).
    static constexpr auto subtypes = std::make_tuple(
        subtype<L::CameraTrigger>(3), subtype<L::CharacterSpawner>(4), subtype<L::PlayerStartGrid>(5),
        subtype<L::GameplayArena>(6), subtype<L::CharacterTrigger>(8), subtype<L::Timeline>(9),
        subtype<L::PickupSpawner>(10), subtype<L::DestroyableSpawner>(11), subtype<L::Group>(13),
        subtype<L::HazardSpawner>(16), subtype<L::BallSpawner>(17), subtype<L::AiPosition>(18),
        subtype<L::DamageWallSpawner>(19), subtype<L::ActivableSpawner>(21), subtype<L::StoryTrigger>(23),
        subtype<L::WaveSpawner>(24));
};

#define KELVARN_LEVEL_OBJECT_KIND(Kind, index, ...)                                            \
    template <>                                                                               \
    struct RecordTraits<TheGame::LevelObject::Kind> : RecordDefaults {                        \
        using T = TheGame::LevelObject::Kind;                                                 \
        using base = TheGame::LevelObject;                                                    \
        static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObject+" #Kind; \
        static constexpr int32_t copy_index = index;                                          \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                         \
    };

KELVARN_LEVEL_OBJECT_KIND(CameraTrigger, 910, field(2, "condition", &T::condition), field(1, "action", &T::action),
                          field(3, "continuous", &T::continuous))
KELVARN_LEVEL_OBJECT_KIND(
    CharacterSpawner, 913, field(1, "characterDataRef", &T::characterDataRef),
    field(32, "overrideWithRandom", &T::overrideWithRandom), field(30, "spawningAt", &T::spawningAt),
    field(21, "storyName", &T::storyName), field(2, "spawnAction", &T::spawnAction),
    field(28, "spawnInteraction", &T::spawnInteraction), field(34, "spawnBlurb", &T::spawnBlurb),
    field(7, "btStartRootRef", &T::btStartRootRef), field(31, "idleAggro", &T::idleAggro),
    field(33, "startAIWhenNoTarget", &T::startAIWhenNoTarget), field(37, "startAiLoop", &T::startAiLoop),
    field(26, "aiActive", &T::aiActive), field(8, "trainingDummy", &T::trainingDummy),
    field(9, "spawnHeight", &T::spawnHeight), field(10, "spawnSpeed", &T::spawnSpeed),
    field(11, "weaponRef", &T::weaponRef), field(24, "mountDataRef", &T::mountDataRef),
    field(12, "spawnRendering", &T::spawnRendering), field(13, "facingRight", &T::facingRight),
    field(14, "visualDataRef", &T::visualDataRef),
    field(15, "checkMaxEnnemiesForReinforcements", &T::checkMaxEnnemiesForReinforcements),
    field(16, "statOverrideByStatName", &T::statOverrideByStatName),
    field(23, "additionalInventory", &T::additionalInventory), field(27, "overrideLootData", &T::overrideLootData),
    field(17, "startStance", &T::startStance), field(22, "aggroTriggerArray", &T::aggroTriggerArray),
    field(18, "minimumLife", &T::minimumLife), field(19, "forceTeamId", &T::forceTeamId),
    field(20, "multiplyOffset", &T::multiplyOffset), field(29, "spawnChance", &T::spawnChance),
    field(35, "autoRevive", &T::autoRevive), field(36, "disableElite", &T::disableElite),
    field(38, "reinforcementsExcludeBodyTagArray", &T::reinforcementsExcludeBodyTagArray),
    field(39, "reinforcementsRequiredBodyTagArray", &T::reinforcementsRequiredBodyTagArray))
KELVARN_LEVEL_OBJECT_KIND(PlayerStartGrid, 905, field(1, "offsetScale", &T::offsetScale),
                          field(2, "height", &T::height), field(3, "facingLeft", &T::facingLeft),
                          field(4, "spawnGoToPosition", &T::spawnGoToPosition),
                          field(5, "centerWhenSolo", &T::centerWhenSolo),
                          field(6, "blockCameraOnStart", &T::blockCameraOnStart))
KELVARN_LEVEL_OBJECT_KIND(GameplayArena, 904, field(1, "width", &T::width),
                          field(2, "enableVerticalCameraCollisionsForNpcs", &T::enableVerticalCameraCollisionsForNpcs),
                          field(3, "startPointOffsetX", &T::startPointOffsetX),
                          field(4, "exitLeftSide", &T::exitLeftSide), field(5, "exitSize", &T::exitSize),
                          field(6, "updateWallsWhenInsideArena", &T::updateWallsWhenInsideArena),
                          field(7, "interactToExit", &T::interactToExit))
KELVARN_LEVEL_OBJECT_KIND(CharacterTrigger, 912, field(1, "size", &T::size), field(2, "type", &T::type),
                          field(4, "startActive", &T::startActive), field(5, "dirTimeRequired", &T::dirTimeRequired),
                          field(3, "action", &T::action),
                          field(6, "allPlayersMustBeStandOrJump", &T::allPlayersMustBeStandOrJump),
                          field(7, "characterMustBeStandWalk", &T::characterMustBeStandWalk),
                          field(9, "characterMustLand", &T::characterMustLand),
                          field(8, "canRetrigger", &T::canRetrigger))
KELVARN_LEVEL_OBJECT_KIND(Timeline, 906, field(100, "keyframeArray", &T::keyframeArray),
                          field(1, "trackArray", &T::trackArray), field(4, "frameDuration", &T::frameDuration),
                          field(2, "editorFrameCount", &T::editorFrameCount),
                          field(3, "defaultActive", &T::defaultActive),
                          field(6, "minimumPlayerCount", &T::minimumPlayerCount), field(5, "loopCount", &T::loopCount),
                          field(7, "survivalEvent", &T::survivalEvent),
                          field(9, "waveDangerRange", &T::waveDangerRange))
KELVARN_LEVEL_OBJECT_KIND(PickupSpawner, 916, field(1, "pickupDataRef", &T::pickupDataRef),
                          field(9, "spawningAt", &T::spawningAt), field(5, "pickupLevel", &T::pickupLevel),
                          field(6, "stackCountOverride", &T::stackCountOverride), field(2, "lootData", &T::lootData),
                          field(7, "spawnChance", &T::spawnChance), field(4, "flipX", &T::flipX),
                          field(8, "infinitePickup", &T::infinitePickup),
                          field(10, "addDespawnTimer", &T::addDespawnTimer))
KELVARN_LEVEL_OBJECT_KIND(
    DestroyableSpawner, 914, field(1, "objectDataRef", &T::objectDataRef), field(12, "spawningAt", &T::spawningAt),
    field(11, "spawnChance", &T::spawnChance), field(9, "lootPickupData", &T::lootPickupData),
    field(10, "lootData", &T::lootData), field(3, "zoneToActivate", &T::zoneToActivate), field(4, "flipX", &T::flipX),
    field(7, "activeOutsideOfTheScreen", &T::activeOutsideOfTheScreen),
    field(17, "interactFunction", &T::interactFunction), field(8, "destroyedFunction", &T::destroyedFunction),
    field(18, "destroyedFunctionOverridesDefault", &T::destroyedFunctionOverridesDefault),
    field(20, "additionalFunctionOnHit", &T::additionalFunctionOnHit),
    field(19, "onJustActivated", &T::onJustActivated), field(13, "characterSpawnerRef", &T::characterSpawnerRef),
    field(14, "chrMoveOnSpawn", &T::chrMoveOnSpawn), field(15, "chrAmbushSpawn", &T::chrAmbushSpawn),
    field(16, "destroyOnAmbush", &T::destroyOnAmbush))
KELVARN_LEVEL_OBJECT_KIND(Group, 254, field(6, "childArray", &T::childArray), field(7, "sceneType", &T::sceneType),
                          field(17, "overrideMaxEnnemiesForReinforcements", &T::overrideMaxEnnemiesForReinforcements),
                          field(18, "endOfSceneEvent", &T::endOfSceneEvent),
                          field(19, "endOfSceneState", &T::endOfSceneState), field(24, "selector", &T::selector),
                          field(22, "randomSelector", &T::randomSelector), field(21, "spawnChance", &T::spawnChance),
                          field(23, "spawnTest", &T::spawnTest))
KELVARN_LEVEL_OBJECT_KIND(HazardSpawner, 915, field(1, "objectDataRef", &T::objectDataRef),
                          field(10, "spawningAt", &T::spawningAt), field(9, "spawnChance", &T::spawnChance),
                          field(3, "cycleDuration", &T::cycleDuration), field(4, "cyclePhase", &T::cyclePhase),
                          field(5, "pickupDataRef", &T::pickupDataRef), field(6, "flipX", &T::flipX),
                          field(7, "spawnFunction", &T::spawnFunction),
                          field(8, "spawnAnimationName", &T::spawnAnimationName))
KELVARN_LEVEL_OBJECT_KIND(BallSpawner, 917, field(1, "ballDataRef", &T::ballDataRef),
                          field(7, "spawningAt", &T::spawningAt),
                          field(6, "rotationAtStartOverride", &T::rotationAtStartOverride),
                          field(2, "velocityAtStartOverride", &T::velocityAtStartOverride),
                          field(3, "minDistanceX", &T::minDistanceX), field(4, "maxDistanceX", &T::maxDistanceX))
KELVARN_LEVEL_OBJECT_KIND(AiPosition, 918, field(1, "usedForEvents", &T::usedForEvents),
                          field(2, "eventLocationTag", &T::eventLocationTag))
KELVARN_LEVEL_OBJECT_KIND(DamageWallSpawner, 919, field(1, "wallDataRef", &T::wallDataRef),
                          field(2, "size", &T::size), field(3, "angle", &T::angle))
KELVARN_LEVEL_OBJECT_KIND(
    ActivableSpawner, 920, field(1, "dataRef", &T::dataRef), field(9, "spawningAt", &T::spawningAt),
    field(17, "drawOffset", &T::drawOffset), field(6, "activationCondition", &T::activationCondition),
    field(2, "onJustActivated", &T::onJustActivated),
    field(7, "activatedWithoutCondition", &T::activatedWithoutCondition), field(3, "flipX", &T::flipX),
    field(4, "loot", &T::loot), field(11, "overrideDisplayInteraction", &T::overrideDisplayInteraction),
    field(13, "onHighlightForSelection", &T::onHighlightForSelection),
    field(14, "onLosingHighlightForSelection", &T::onLosingHighlightForSelection),
    field(12, "overrideDeactivateTimer", &T::overrideDeactivateTimer),
    field(16, "startDeactivate", &T::startDeactivate), field(15, "zoneFromDecor", &T::zoneFromDecor))
KELVARN_LEVEL_OBJECT_KIND(StoryTrigger, 911, field(1, "action", &T::action),
                          field(2, "canRetrigger", &T::canRetrigger))
KELVARN_LEVEL_OBJECT_KIND(WaveSpawner, 921, field(1, "danger", &T::danger), field(2, "startingAt", &T::startingAt),
                          field(3, "waveCountFactor", &T::waveCountFactor),
                          field(6, "finishAtCount", &T::finishAtCount), field(4, "spawnOverride", &T::spawnOverride),
                          field(5, "spawnerRef", &T::spawnerRef))

#undef KELVARN_LEVEL_OBJECT_KIND

template <>
struct RecordTraits<TheGame::LevelObject::Timeline::Keyframe> : RecordDefaults {
    using T = TheGame::LevelObject::Timeline::Keyframe;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObject+Timeline+Keyframe";
    static constexpr int32_t copy_index = 907;
    static constexpr auto members = std::make_tuple(property(1, "Time", &T::get_Time, &T::set_Time, &T::_time),
                                                    field(2, "function", &T::function));
};

template <>
struct RecordTraits<TheGame::LevelObject::Timeline::Track> : RecordDefaults {
    using T = TheGame::LevelObject::Timeline::Track;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObject+Timeline+Track";
    static constexpr int32_t copy_index = 908;
    static constexpr auto members = std::make_tuple(property(1, "Name", &T::get_Name, &T::set_Name, &T::_name),
                                                    field(2, "keyframeArray", &T::keyframeArray));
};

template <>
struct RecordTraits<TheGame::LevelObject::Timeline::SurvivalEvent> : RecordDefaults {
    using T = TheGame::LevelObject::Timeline::SurvivalEvent;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObject+Timeline+SurvivalEvent";
    static constexpr int32_t copy_index = 909;
    static constexpr auto members = std::make_tuple(
        field(1, "probability", &T::probability), field(2, "startTime", &T::startTime),
        field(3, "startTimeVar", &T::startTimeVar), field(4, "intervalTime", &T::intervalTime),
        field(5, "intervalTimeVar", &T::intervalTimeVar),
        field(6, "decorStateStepComparison", &T::decorStateStepComparison),
        field(7, "decorStateStepRef", &T::decorStateStepRef), field(8, "deactivateAtWaveEnd", &T::deactivateAtWaveEnd),
        field(9, "forceIfBoss", &T::forceIfBoss));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CameraTrigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CharacterSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::PlayerStartGrid)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::GameplayArena)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CharacterTrigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Timeline)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Timeline::Keyframe)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Timeline::Track)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Timeline::SurvivalEvent)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::PickupSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::DestroyableSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Group)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::HazardSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::BallSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::AiPosition)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::DamageWallSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::ActivableSpawner)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::StoryTrigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::WaveSpawner)
