#pragma once
// Script functions of level flow: scenes and levels, triggers, timelines, wave spawners, decor zones,
// the camera, cinematics, cutscenes and videos.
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
#include "sim/camera.h"
#include "sim/game_enums.h"

namespace StoneFinchGames::CommonLib {
class VideoData;
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::TheGame {

class GuiNodeData;
class LevelData;

class FunctionData::check_body_alive : public FunctionData {
public:
    bool positiveOnDeath{};
};

class FunctionData::hazard_play_hit : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::HazardSpawner> hazardsRef;
    CommonLib::String hitName;
    CommonLib::Array<CommonLib::String> animationCycleArray;
    bool useContextForHazardBody{};
};

class FunctionData::set_decor_zone_active : public FunctionData {
public:
    CommonLib::DataEnum_s name;
    bool active{};
};

class FunctionData::set_decor_state_step : public FunctionData {
public:
    int32_t value{};
    bool add{};
};

class FunctionData::next_scene : public FunctionData {
public:
    CommonLib::DataEnum_s sceneName;
    CommonLib::Array<CommonLib::DataEnum_s> randomSceneNameArray;
    bool openArena{};
};

class FunctionData::next_level : public FunctionData {
public:
    CommonLib::AssetRef_s<LevelData> levelDataRef;
    bool endRun{};
    CommonLib::DataEnum_s startScene;
};

class FunctionData::next_node_level : public FunctionData {
public:
    bool startNewRun{};
    CommonLib::DataEnum_s biomeChangeTo = CommonLib::DataEnum_s(CommonLib::String("SameBiome"));
};

class FunctionData::check_camera_trigger : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::CameraTrigger> triggersRef;
    bool orMultiple{};
};

class FunctionData::check_character_trigger : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::CharacterTrigger> triggersRef;
    bool orMultiple{};
};

class FunctionData::timeline_is_active : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::Timeline> timelinesRef;
};

class FunctionData::timeline_set_active : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::Timeline> timelinesRef;
    bool value{};
    bool reset{};
    bool justOneAtRandom{};
    bool transferContextBodyToTimeline = true;
};

class FunctionData::timeline_set_time : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::Timeline> timelinesRef;
    int32_t value{};
    bool self{};
};

class FunctionData::timeline_is_finished : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::Timeline> timelinesRef;
};

class FunctionData::wait_for_timeline_time : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::Timeline> timelinesRef;
    int32_t timeMin = -1;
    int32_t timeMax = 1000000;
};

class FunctionData::wave_spawner_set_active : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::WaveSpawner> waveSpawnerRef;
    bool value{};
    bool reset{};
};

class FunctionData::wave_spawner_is_finished : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::WaveSpawner> waveSpawnerRef;
};

class FunctionData::wait_for_zone : public FunctionData {
public:
    CommonLib::DataEnum_s zoneName;
    bool preventRespawnForHole{};
};

class FunctionData::check_destroyables_destroyed : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::DestroyableSpawner> targets;
};

class FunctionData::set_camera : public FunctionData {
public:
    CommonLib::Ptr<Camera::Target> target;
    int32_t gotoNoneSmoothingDuration{};
    CommonLib::Fix gotoNoneSmoothingFactor = CommonLib::Fix::from_raw(65536);  // 1
};

class FunctionData::set_cinematic_mode : public FunctionData {
public:
    CinematicModeEnum mode{};
    bool deactivatePlayerCollisions{};
    bool stopAllOngoingStory = true;
    bool removePlayerCreations = true;
    bool removeEnemyBuff = true;
    bool hideHud{};
    bool unmount{};
    bool stopPlayerMove = true;
};

class FunctionData::launch_cutscene : public FunctionData {
public:
    CommonLib::AssetRef_s<GuiNodeData> cutsceneDataRef;
    bool interruptGame = true;
};

class FunctionData::launch_video : public FunctionData {
public:
    CommonLib::AssetRef_s<CommonLib::VideoData> videoRef;
    bool interruptGame = true;
    bool noAudioState{};
    bool noAudioEvent{};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::check_body_alive> : RecordDefaults {
    using T = TheGame::FunctionData::check_body_alive;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_body_alive";
    static constexpr int32_t copy_index = 724;
    static constexpr const char* tag_display_name = "check body is alive";
    static constexpr auto members = std::make_tuple(
        field(1, "positiveOnDeath", &T::positiveOnDeath));
};

template <>
struct RecordTraits<TheGame::FunctionData::hazard_play_hit> : RecordDefaults {
    using T = TheGame::FunctionData::hazard_play_hit;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+hazard_play_hit";
    static constexpr int32_t copy_index = 725;
    static constexpr const char* tag_display_name = "play anim on hazard";
    static constexpr auto members = std::make_tuple(
        field(4, "useContextForHazardBody", &T::useContextForHazardBody).with({.tooltip = CommonLib::TooltipAttribute("ignores spawner", false)}),
        field(2, "hitName", &T::hitName).with({.display_name = "animation name"}),
        field(3, "animationCycleArray", &T::animationCycleArray).with({.display_name = "animation cycle", .tooltip = CommonLib::TooltipAttribute("When an animation in the list is playing, plays the next animation.", false)}),
        field(1, "hazardsRef", &T::hazardsRef).with({.display_name = "hazard spawner"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_decor_zone_active> : RecordDefaults {
    using T = TheGame::FunctionData::set_decor_zone_active;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_decor_zone_active";
    static constexpr int32_t copy_index = 726;
    static constexpr const char* tag_display_name = "set decor zone active";
    static constexpr auto members = std::make_tuple(
        field(1, "name", &T::name).with({.display_name = "zone name"}),
        field(2, "active", &T::active));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_decor_state_step> : RecordDefaults {
    using T = TheGame::FunctionData::set_decor_state_step;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_decor_state_step";
    static constexpr int32_t copy_index = 727;
    static constexpr const char* tag_display_name = "set decor state step";
    static constexpr auto members = std::make_tuple(
        field(1, "value", &T::value),
        field(2, "add", &T::add).with({.tooltip = CommonLib::TooltipAttribute("If false, set the value. If true, add the value.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::next_scene> : RecordDefaults {
    using T = TheGame::FunctionData::next_scene;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+next_scene";
    static constexpr int32_t copy_index = 728;
    static constexpr const char* tag_display_name = "next scene";
    static constexpr auto members = std::make_tuple(
        field(3, "openArena", &T::openArena).with({.display_name = "Open Arena", .tooltip = CommonLib::TooltipAttribute("Open the current arena and go to next scene once a player exit the arena", false)}),
        field(2, "randomSceneNameArray", &T::randomSceneNameArray).with({.display_name = "Random Scenes", .tooltip = CommonLib::TooltipAttribute("Random between Scene Name and the Random Scenes.", false)}),
        field(1, "sceneName", &T::sceneName).with({.display_name = "Scene Name", .tooltip = CommonLib::TooltipAttribute("If no Scene Name is specified, goes to the next scene.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::next_level> : RecordDefaults {
    using T = TheGame::FunctionData::next_level;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+next_level";
    static constexpr int32_t copy_index = 729;
    static constexpr const char* tag_display_name = "force next level";
    static constexpr auto members = std::make_tuple(
        field(2, "endRun", &T::endRun),
        field(1, "levelDataRef", &T::levelDataRef).with({.display_name = "level"}),
        field(3, "startScene", &T::startScene));
};

template <>
struct RecordTraits<TheGame::FunctionData::next_node_level> : RecordDefaults {
    using T = TheGame::FunctionData::next_node_level;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+next_node_level";
    static constexpr int32_t copy_index = 730;
    static constexpr const char* tag_display_name = "next noded level";
    static constexpr auto members = std::make_tuple(
        field(2, "startNewRun", &T::startNewRun),
        field(4, "biomeChangeTo", &T::biomeChangeTo));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_camera_trigger> : RecordDefaults {
    using T = TheGame::FunctionData::check_camera_trigger;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_camera_trigger";
    static constexpr int32_t copy_index = 731;
    static constexpr const char* tag_display_name = "check camera trigger";
    static constexpr auto members = std::make_tuple(
        field(2, "orMultiple", &T::orMultiple).with({.display_name = "OR multiple triggers", .tooltip = CommonLib::TooltipAttribute("Otherwise it's using AND", false)}),
        field(1, "triggersRef", &T::triggersRef).with({.display_name = "triggers"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_character_trigger> : RecordDefaults {
    using T = TheGame::FunctionData::check_character_trigger;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_character_trigger";
    static constexpr int32_t copy_index = 732;
    static constexpr const char* tag_display_name = "check character trigger";
    static constexpr auto members = std::make_tuple(
        field(2, "orMultiple", &T::orMultiple).with({.display_name = "OR multiple triggers", .tooltip = CommonLib::TooltipAttribute("Otherwise it's using AND", false)}),
        field(1, "triggersRef", &T::triggersRef).with({.display_name = "triggers"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::timeline_is_active> : RecordDefaults {
    using T = TheGame::FunctionData::timeline_is_active;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+timeline_is_active";
    static constexpr int32_t copy_index = 733;
    static constexpr const char* tag_display_name = "timeline is active";
    static constexpr auto members = std::make_tuple(
        field(1, "timelinesRef", &T::timelinesRef).with({.display_name = "timelines"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::timeline_set_active> : RecordDefaults {
    using T = TheGame::FunctionData::timeline_set_active;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+timeline_set_active";
    static constexpr int32_t copy_index = 734;
    static constexpr const char* tag_display_name = "timeline set active";
    static constexpr auto members = std::make_tuple(
        field(2, "value", &T::value),
        field(3, "reset", &T::reset),
        field(4, "justOneAtRandom", &T::justOneAtRandom),
        field(5, "transferContextBodyToTimeline", &T::transferContextBodyToTimeline).with({.tooltip = CommonLib::TooltipAttribute("Use the body from the current context and pass it to the timeline(s) to activate", false)}),
        field(1, "timelinesRef", &T::timelinesRef).with({.display_name = "timelines"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::timeline_set_time> : RecordDefaults {
    using T = TheGame::FunctionData::timeline_set_time;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+timeline_set_time";
    static constexpr int32_t copy_index = 735;
    static constexpr const char* tag_display_name = "timeline set time";
    static constexpr auto members = std::make_tuple(
        field(2, "value", &T::value),
        field(3, "self", &T::self).with({.tooltip = CommonLib::TooltipAttribute("Ignores \"timelines\".\nUse that or else time will be value + 1.", false)}),
        field(1, "timelinesRef", &T::timelinesRef).with({.display_name = "timelines", .tooltip = CommonLib::TooltipAttribute("IMPORTANT: Do not point toward self, use self instead.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::timeline_is_finished> : RecordDefaults {
    using T = TheGame::FunctionData::timeline_is_finished;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+timeline_is_finished";
    static constexpr int32_t copy_index = 736;
    static constexpr const char* tag_display_name = "timeline is finished";
    static constexpr auto members = std::make_tuple(
        field(1, "timelinesRef", &T::timelinesRef).with({.display_name = "timelines"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::wait_for_timeline_time> : RecordDefaults {
    using T = TheGame::FunctionData::wait_for_timeline_time;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait_for_timeline_time";
    static constexpr int32_t copy_index = 737;
    static constexpr const char* tag_display_name = "wait for timeline time";
    static constexpr auto members = std::make_tuple(
        field(2, "timeMin", &T::timeMin),
        field(3, "timeMax", &T::timeMax),
        field(1, "timelinesRef", &T::timelinesRef).with({.display_name = "timelines"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::wave_spawner_set_active> : RecordDefaults {
    using T = TheGame::FunctionData::wave_spawner_set_active;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wave_spawner_set_active";
    static constexpr int32_t copy_index = 738;
    static constexpr const char* tag_display_name = "wave spawner set active";
    static constexpr auto members = std::make_tuple(
        field(2, "value", &T::value),
        field(3, "reset", &T::reset),
        field(1, "waveSpawnerRef", &T::waveSpawnerRef).with({.display_name = "WaveSpawner(s)"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::wave_spawner_is_finished> : RecordDefaults {
    using T = TheGame::FunctionData::wave_spawner_is_finished;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wave_spawner_is_finished";
    static constexpr int32_t copy_index = 739;
    static constexpr const char* tag_display_name = "wave spawner is finished";
    static constexpr auto members = std::make_tuple(
        field(1, "waveSpawnerRef", &T::waveSpawnerRef).with({.display_name = "wave spawners"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::wait_for_zone> : RecordDefaults {
    using T = TheGame::FunctionData::wait_for_zone;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait_for_zone";
    static constexpr int32_t copy_index = 740;
    static constexpr const char* tag_display_name = "wait for zone";
    static constexpr auto members = std::make_tuple(
        field(2, "preventRespawnForHole", &T::preventRespawnForHole),
        field(1, "zoneName", &T::zoneName).with({.display_name = "zone name"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_destroyables_destroyed> : RecordDefaults {
    using T = TheGame::FunctionData::check_destroyables_destroyed;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_destroyables_destroyed";
    static constexpr int32_t copy_index = 741;
    static constexpr const char* tag_display_name = "check destroyables destroyed";
    static constexpr auto members = std::make_tuple(
        field(1, "targets", &T::targets));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_camera> : RecordDefaults {
    using T = TheGame::FunctionData::set_camera;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_camera";
    static constexpr int32_t copy_index = 742;
    static constexpr const char* tag_display_name = "set camera";
    static constexpr auto members = std::make_tuple(
        field(2, "gotoNoneSmoothingDuration", &T::gotoNoneSmoothingDuration).with({.tooltip = CommonLib::TooltipAttribute("returns to normal smoothing after this time", false)}),
        field(1, "target", &T::target),
        field(3, "gotoNoneSmoothingFactor", &T::gotoNoneSmoothingFactor).with({.tooltip = CommonLib::TooltipAttribute("higher = faster", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_cinematic_mode> : RecordDefaults {
    using T = TheGame::FunctionData::set_cinematic_mode;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_cinematic_mode";
    static constexpr int32_t copy_index = 743;
    static constexpr const char* tag_display_name = "set cinematic mode";
    static constexpr auto members = std::make_tuple(
        field(1, "mode", &T::mode),
        field(2, "deactivatePlayerCollisions", &T::deactivatePlayerCollisions).with({.tooltip = CommonLib::TooltipAttribute("Also stops players", false)}),
        field(6, "hideHud", &T::hideHud),
        field(3, "stopAllOngoingStory", &T::stopAllOngoingStory),
        field(4, "removePlayerCreations", &T::removePlayerCreations).with({.tooltip = CommonLib::TooltipAttribute("Remove all object created by a player (projectile / damage area / clone or character)", false)}),
        field(5, "removeEnemyBuff", &T::removeEnemyBuff).with({.tooltip = CommonLib::TooltipAttribute("Remove all buffs on all enemies", false)}),
        field(8, "stopPlayerMove", &T::stopPlayerMove),
        field(7, "unmount", &T::unmount));
};

template <>
struct RecordTraits<TheGame::FunctionData::launch_cutscene> : RecordDefaults {
    using T = TheGame::FunctionData::launch_cutscene;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+launch_cutscene";
    static constexpr int32_t copy_index = 744;
    static constexpr const char* tag_display_name = "launch cutscene";
    static constexpr auto members = std::make_tuple(
        field(2, "interruptGame", &T::interruptGame),
        field(1, "cutsceneDataRef", &T::cutsceneDataRef).with({.display_name = "cutscene"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::launch_video> : RecordDefaults {
    using T = TheGame::FunctionData::launch_video;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+launch_video";
    static constexpr int32_t copy_index = 745;
    static constexpr const char* tag_display_name = "launch video";
    static constexpr auto members = std::make_tuple(
        field(2, "interruptGame", &T::interruptGame),
        field(3, "noAudioState", &T::noAudioState),
        field(4, "noAudioEvent", &T::noAudioEvent),
        field(1, "videoRef", &T::videoRef));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_body_alive)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::hazard_play_hit)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_decor_zone_active)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_decor_state_step)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::next_scene)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::next_level)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::next_node_level)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_camera_trigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_character_trigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::timeline_is_active)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::timeline_set_active)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::timeline_set_time)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::timeline_is_finished)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_for_timeline_time)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wave_spawner_set_active)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wave_spawner_is_finished)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_for_zone)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_destroyables_destroyed)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_camera)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_cinematic_mode)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::launch_cutscene)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::launch_video)
