#pragma once
// LevelData: the level asset. It names its decor and stories, sets its music, fades and flags, and holds
// the tree of level objects as an array of top-level groups.
//
// The members starting with an underscore are lookup tables over the level's objects, built from
// `groupArray` when the asset is loaded (on_root_asset_modified) and again after the asset is copied;
// they are never written, read or compared.
#include <cstdint>
#include <tuple>

#include "assets/asset_cache.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/vec.h"
#include "level/level_object.h"

namespace StoneFinchGames::TheGame {

class DecorData;
class FunctionData;
class StoryData;

class LevelData : public CommonLib::IRootAssetEvents {
public:
    template <class T>
    using ObjectArray = CommonLib::Array<CommonLib::Ptr<T>>;

    CommonLib::String get_Name() const { return _name; }
    void set_Name(CommonLib::String value) { _name = std::move(value); }

    CommonLib::AssetRef_s<DecorData> decorDataRef;
    CommonLib::Array<CommonLib::AssetRef_s<StoryData>> storyDataRefArray;
    CommonLib::DataEnum_s gymAutoFillBiome;
    bool isCompletable = true;
    bool startsAsLeavable = false;
    CommonLib::String musicRef;
    CommonLib::String startAudioEventOverride;
    CommonLib::String comeBackFromBonusMusicState;
    CommonLib::String gameOverOverrideAudioEvent;
    CommonLib::Vec2 fadeDirectionOverrideIn;
    CommonLib::Vec2 fadeDirectionOverrideOut;
    bool fadeOutDisabled = false;
    bool fadeInDisabled = false;
    bool startSwoosh = true;
    float presentLevelPreWait = 1.25f;
    CommonLib::DataEnum_s lootKit;
    bool isHub = false;
    bool isTutorial = false;
    bool charactersForceTeamIdEnabled = true;
    bool preventSleepOnGroundInsteadOfDying = false;
    bool disableCameraCollisionForPlayers = false;
    bool aiIgnoreLineOfSightCast = false;
    bool hideCompanionHud = false;
    bool noPhysicality = false;
    bool isSharedLevel = false;
    bool isVersus = false;
    CommonLib::Ptr<FunctionData> disableEventsTest;
    ObjectArray<LevelObject::Group> groupArray = ObjectArray<LevelObject::Group>::New(0);

    // Builds every lookup table from groupArray: the objects of each exact kind, every group, the objects
    // of each scene and the permanent ones, the group that opens each scene, all objects and groups by
    // global id, the AI marker positions, and the flat list of non-group objects. Each object learns its
    // scene, its group and its indices.
    void on_root_asset_modified(const CommonLib::String& path) override;

    // The object or group of that global id; null outside the table.
    CommonLib::Ptr<LevelObject> get_level_object(int32_t globalLevelObjectId) const;

    CommonLib::String _name;  // behind Name

    ObjectArray<LevelObject::CharacterSpawner> _characterSpawnerArray;
    ObjectArray<LevelObject::CameraTrigger> _cameraTriggerArray;
    ObjectArray<LevelObject::StoryTrigger> _storyTriggerArray;
    ObjectArray<LevelObject::PlayerStartGrid> _playerStartGridArray;
    ObjectArray<LevelObject::GameplayArena> _gameplayArenaArray;
    ObjectArray<LevelObject::CharacterTrigger> _characterTriggerArray;
    ObjectArray<LevelObject::Timeline> _timelineArray;
    ObjectArray<LevelObject::PickupSpawner> _pickupSpawnerArray;
    ObjectArray<LevelObject::DestroyableSpawner> _destroyableSpawnerArray;
    ObjectArray<LevelObject::HazardSpawner> _hazardSpawnerArray;
    ObjectArray<LevelObject::BallSpawner> _ballSpawnerArray;
    ObjectArray<LevelObject::DamageWallSpawner> _damageWallSpawnerArray;
    ObjectArray<LevelObject::AiPosition> _aiPositionArray;
    ObjectArray<LevelObject::ActivableSpawner> _activableSpawnerArray;
    ObjectArray<LevelObject::WaveSpawner> _waveSpawnerArray;
    ObjectArray<LevelObject::Group> _groupArray;
    ObjectArray<LevelObject> _permanentObjectArray;
    CommonLib::Array<ObjectArray<LevelObject>> _objectArrayBySceneId;
    ObjectArray<LevelObject::Group> _sceneGroupBySceneId;
    ObjectArray<FunctionData> _functionDataArray;
    ObjectArray<LevelObject> _allLevelObjectAndGroupArray;
    CommonLib::Array<CommonLib::FixVec2> _aiPositionVecArray;
    CommonLib::List<CommonLib::Ptr<LevelObject>> _allLevelObjectList =
        CommonLib::List<CommonLib::Ptr<LevelObject>>::New();
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// Compared in this order; written by field number. A copy rebuilds the lookup tables of the copy from
// the groups it received, as loading does, so that they never name another level's objects.
template <>
struct RecordTraits<TheGame::LevelData> : RecordDefaults {
    using T = TheGame::LevelData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelData";
    static constexpr int32_t copy_index = 253;
    static constexpr auto members = std::make_tuple(
        property(16, "Name", &T::get_Name, &T::set_Name, &T::_name), field(1, "decorDataRef", &T::decorDataRef),
        field(22, "storyDataRefArray", &T::storyDataRefArray), field(29, "gymAutoFillBiome", &T::gymAutoFillBiome),
        field(26, "isCompletable", &T::isCompletable), field(25, "startsAsLeavable", &T::startsAsLeavable),
        field(3, "musicRef", &T::musicRef), field(103, "startAudioEventOverride", &T::startAudioEventOverride),
        field(13, "comeBackFromBonusMusicState", &T::comeBackFromBonusMusicState),
        field(105, "gameOverOverrideAudioEvent", &T::gameOverOverrideAudioEvent),
        field(7, "fadeDirectionOverrideIn", &T::fadeDirectionOverrideIn),
        field(8, "fadeDirectionOverrideOut", &T::fadeDirectionOverrideOut),
        field(14, "fadeOutDisabled", &T::fadeOutDisabled), field(104, "fadeInDisabled", &T::fadeInDisabled),
        field(107, "startSwoosh", &T::startSwoosh), field(12, "presentLevelPreWait", &T::presentLevelPreWait),
        field(27, "lootKit", &T::lootKit), field(28, "isHub", &T::isHub), field(106, "isTutorial", &T::isTutorial),
        field(11, "charactersForceTeamIdEnabled", &T::charactersForceTeamIdEnabled),
        field(17, "preventSleepOnGroundInsteadOfDying", &T::preventSleepOnGroundInsteadOfDying),
        field(18, "disableCameraCollisionForPlayers", &T::disableCameraCollisionForPlayers),
        field(30, "aiIgnoreLineOfSightCast", &T::aiIgnoreLineOfSightCast),
        field(32, "hideCompanionHud", &T::hideCompanionHud), field(33, "noPhysicality", &T::noPhysicality),
        field(102, "isSharedLevel", &T::isSharedLevel), field(31, "isVersus", &T::isVersus),
        field(2, "disableEventsTest", &T::disableEventsTest), field(101, "groupArray", &T::groupArray));
    static void after_copy(T& copy) { copy.on_root_asset_modified(String()); }
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LevelData)
