#pragma once
// Script functions of robot tracking, tutorials and training objectives, decor tags, the story, keys,
// quests, missions and the gold rush.
// Each class is one subtype of FunctionData, carried under its tag (function_data.h).

#include <cstdint>
#include <tuple>

#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_attributes.h"
#include "core/fix_or_stat.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "level/level_enums.h"
#include "level/level_object.h"
#include "level/level_object_ref.h"
#include "script/function_data.h"
#include "script/function_enums.h"
#include "sim/adventure_key.h"
#include "sim/game_enums.h"

namespace StoneFinchGames::TheGame {

class DecorCondition;

class FunctionData::check_key : public FunctionData {
public:
    AdventureKey_s key;
    CommonLib::Fix checkedValue = CommonLib::Fix::from_raw(65536);  // 1
    CommonLib::ComparisonEnum comparison = CommonLib::ComparisonEnum::greaterOrEqual;
};

class FunctionData::robotPart_tracking : public FunctionData {
public:
    RobotTrackingEnum turnOn = RobotTrackingEnum::on;
    CommonLib::Fix trackingSpeed = CommonLib::Fix::from_raw(6554);  // 0.100006103515625
    CommonLib::FixVec3 trackingLeash;
    CommonLib::FixVec3 trackingTargetOffset;
    bool trackFromCurrentOffset{};
};

class FunctionData::force_onboarding_tutorial_mode : public FunctionData {
public:
    OnboardingTutorialModeEnum value{};
    int32_t duration{};
    CommonLib::String customOnboardingMessage;
    CommonLib::String customReplaceString;
};

class FunctionData::set_emergency_teleport : public FunctionData {
public:
    bool value{};
};

class FunctionData::wait_objective : public FunctionData {
public:
    using CommandEnum = enums::FunctionData::wait_objective::CommandEnum;
    class Objective {
    public:
        virtual ~Objective() = default;
        CommonLib::String moveLabel;
        CommonLib::String moveName;
        TrainingMoveEnum move{};
        CommonLib::String buttons = CommonLib::String("X");
        bool needsLink{};
        bool needsGrab{};
        bool needsInAir{};
        bool needsEnemyInAir{};
        bool needsWeapon{};
        bool needsRunning{};
        bool needsStun{};
    };

    CommonLib::Array<CommonLib::Ptr<FunctionData::wait_objective::Objective>> objectiveArray = CommonLib::Array<CommonLib::Ptr<FunctionData::wait_objective::Objective>>::New(1);
    int32_t maxIdleTime = 120;
    int32_t noHitTimer{};
    int32_t framesToRewindOnFail{};
    CommonLib::String objectiveText;
    int32_t framesToWaitOnceDone = 60;
    CommonLib::Array<CommandEnum> actionArray{};
    bool skipWithLegacyInputs{};
};

// Only affects the training mode.
class FunctionData::set_training_options : public FunctionData {
public:
    bool infiniteSpecial{};
    bool infiniteStars{};
    bool invincibleNPC{};
    bool dummyAI{};
};

class FunctionData::set_training_cleared : public FunctionData {
public:
};

class FunctionData::set_decor_tag : public FunctionData {
public:
    CommonLib::String name;
    CommonLib::String value;
};

class FunctionData::check_decor_condition : public FunctionData {
public:
    CommonLib::Ptr<DecorCondition> condition;
};

class FunctionData::all_characters_spawned_and_killed : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::CharacterSpawner> spawnersRef;
};

// Continues a story stuck on a 'wait' or on a branch of type 'wait'.
class FunctionData::story_continue : public FunctionData {
public:
    CommonLib::DataEnum_s result;
    CommonLib::DataEnum_s story;
};

class FunctionData::story_jump : public FunctionData {
public:
    using ConflictBehaviorEnum = enums::FunctionData::story_jump::ConflictBehaviorEnum;
    CommonLib::DataEnum_s rootBlurb;
    CommonLib::DataEnum_s story;
    ConflictBehaviorEnum conflictBehavior{};
};

class FunctionData::wait_story : public FunctionData {
public:
    CommonLib::DataEnum_s story;
};

class FunctionData::check_runTime : public FunctionData {
public:
    AdventureKey_s compareKey;
    CommonLib::FixOrStat_s compareValue;
    CommonLib::ComparisonEnum comparison = CommonLib::ComparisonEnum::greaterOrEqual;
};

class FunctionData::unlock_key : public FunctionData {
public:
    AdventureKey_s key;
};

class FunctionData::reduce_key_meta_currency : public FunctionData {
public:
    using ReductionTargetEnum = enums::FunctionData::reduce_key_meta_currency::ReductionTargetEnum;
    game::MetaRessourceEnum ressourceEnum{};
    ReductionTargetEnum target{};
    CommonLib::Fix amountReduced;
};

class FunctionData::set_key : public FunctionData {
public:
    AdventureKey_s key;
    CommonLib::FixModifier_s modifier;
    AdventureKey_s addKeyValue;
};

class FunctionData::set_key_random_bag : public FunctionData {
public:
    CommonLib::Array<AdventureKey_s> keys;
    CommonLib::Array<CommonLib::Fix> bags;
};

class FunctionData::check_quest : public FunctionData {
public:
    CommonLib::DataEnum_s questName;
    CommonLib::DataEnum_s questStepName;
    CommonLib::ComparisonEnum comparison = CommonLib::ComparisonEnum::equal;
};

class FunctionData::advance_quest : public FunctionData {
public:
    CommonLib::DataEnum_s questName;
    CommonLib::DataEnum_s questStepName;
    bool showQuestUpdate = true;
    bool addOne{};
    bool waitForQuestPopup{};
};

class FunctionData::quest_backtrack : public FunctionData {
public:
    CommonLib::DataEnum_s questName;
    CommonLib::DataEnum_s questStepName;
};

class FunctionData::quest_event_trigger : public FunctionData {
public:
    CommonLib::DataEnum_s eventName;
    bool incrementAgingFlags{};
};

class FunctionData::advance_mission : public FunctionData {
public:
    CommonLib::DataEnum_s missionKey;
    bool playerSpecific{};
};

class FunctionData::unlock_missions : public FunctionData {
public:
    int32_t popupInterval = 30;
};

class FunctionData::set_goldrush : public FunctionData {
public:
    int32_t goldRushMaxReward = -1;
    AdventureKey_s goldRushMaxTimerForZeroReward;
    AdventureKey_s goldRushStartTimerForMaxReward;
    bool giveReward{};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::check_key> : RecordDefaults {
    using T = TheGame::FunctionData::check_key;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_key";
    static constexpr int32_t copy_index = 228;
    static constexpr const char* tag_display_name = "Check key";
    static constexpr auto members = std::make_tuple(
        field(3, "comparison", &T::comparison),
        field(1, "key", &T::key),
        field(2, "checkedValue", &T::checkedValue));
};

template <>
struct RecordTraits<TheGame::FunctionData::robotPart_tracking> : RecordDefaults {
    using T = TheGame::FunctionData::robotPart_tracking;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+robotPart_tracking";
    static constexpr int32_t copy_index = 775;
    static constexpr const char* tag_display_name = "set robotPart trackingXZ";
    static constexpr auto members = std::make_tuple(
        field(1, "turnOn", &T::turnOn),
        field(5, "trackFromCurrentOffset", &T::trackFromCurrentOffset).with({.tooltip = CommonLib::TooltipAttribute("Use only when the robot part has no position keyframe", false)}),
        field(2, "trackingSpeed", &T::trackingSpeed),
        field(3, "trackingLeash", &T::trackingLeash).with({.tooltip = CommonLib::TooltipAttribute("Leave empty for no Leash. y value is irrelevant.", false)}),
        field(4, "trackingTargetOffset", &T::trackingTargetOffset));
};

template <>
struct RecordTraits<TheGame::FunctionData::force_onboarding_tutorial_mode> : RecordDefaults {
    using T = TheGame::FunctionData::force_onboarding_tutorial_mode;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+force_onboarding_tutorial_mode";
    static constexpr int32_t copy_index = 776;
    static constexpr const char* tag_display_name = "force onboarding tutorial mode";
    static constexpr auto members = std::make_tuple(
        field(1, "value", &T::value),
        field(3, "customOnboardingMessage", &T::customOnboardingMessage).with({.tooltip = CommonLib::TooltipAttribute("Override the value above and set it to custom", false), .localized = CommonLib::LocalizedAttribute(false)}),
        field(4, "customReplaceString", &T::customReplaceString).with({.tooltip = CommonLib::TooltipAttribute("Replace {0} by this value", false)}),
        field(2, "duration", &T::duration).with({.tooltip = CommonLib::TooltipAttribute("0 to remove, -1 for infinite duration.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_emergency_teleport> : RecordDefaults {
    using T = TheGame::FunctionData::set_emergency_teleport;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_emergency_teleport";
    static constexpr int32_t copy_index = 777;
    static constexpr const char* tag_display_name = "set emergency teleport";
    static constexpr auto members = std::make_tuple(
        field(1, "value", &T::value));
};

template <>
struct RecordTraits<TheGame::FunctionData::wait_objective> : RecordDefaults {
    using T = TheGame::FunctionData::wait_objective;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait_objective";
    static constexpr int32_t copy_index = 778;
    static constexpr const char* tag_display_name = "wait objective";
    static constexpr auto members = std::make_tuple(
        field(1, "objectiveArray", &T::objectiveArray),
        field(11, "maxIdleTime", &T::maxIdleTime).with({.tooltip = CommonLib::TooltipAttribute("Max time idling after a move, then fail/reset. (So you're never stuck)\n0:never reset.", false)}),
        field(10, "noHitTimer", &T::noHitTimer).with({.tooltip = CommonLib::TooltipAttribute("resets progress if we're hit after that delay\nShould not rewind via parallel timeline", false)}),
        field(3, "framesToRewindOnFail", &T::framesToRewindOnFail).with({.tooltip = CommonLib::TooltipAttribute("Clamp, so 1000 rewinds to the beginning.\nRelative to ease moving stuff around.", false)}),
        field(2, "objectiveText", &T::objectiveText),
        field(5, "framesToWaitOnceDone", &T::framesToWaitOnceDone).with({.tooltip = CommonLib::TooltipAttribute("Better to change default than the data.", false)}),
        field(4, "actionArray", &T::actionArray).with({.tooltip = CommonLib::TooltipAttribute("The button actions to insert in the text", false)}),
        field(6, "skipWithLegacyInputs", &T::skipWithLegacyInputs).with({.tooltip = CommonLib::TooltipAttribute("For the 'drop weapon' tuto", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::wait_objective::Objective> : RecordDefaults {
    using T = TheGame::FunctionData::wait_objective::Objective;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait_objective+Objective";
    static constexpr int32_t copy_index = 779;
    static constexpr auto members = std::make_tuple(
        field(11, "moveLabel", &T::moveLabel).with({.tooltip = CommonLib::TooltipAttribute("Leave empty for auto-label", false)}),
        field(3, "moveName", &T::moveName).with({.tooltip = CommonLib::TooltipAttribute("Has precedence over move enum.", false)}),
        field(1, "move", &T::move),
        field(2, "buttons", &T::buttons).with({.tooltip = CommonLib::TooltipAttribute("<>^vLABXYbsa(b:back attack, s:star move, a:AIR)\nunsupported characters stay as text", false)}),
        field(4, "needsLink", &T::needsLink).with({.tooltip = CommonLib::TooltipAttribute("resets progress otherwise", false)}),
        field(5, "needsGrab", &T::needsGrab).with({.tooltip = CommonLib::TooltipAttribute("resets progress otherwise", false)}),
        field(6, "needsInAir", &T::needsInAir).with({.tooltip = CommonLib::TooltipAttribute("resets progress otherwise", false)}),
        field(7, "needsEnemyInAir", &T::needsEnemyInAir).with({.tooltip = CommonLib::TooltipAttribute("resets progress otherwise", false)}),
        field(8, "needsWeapon", &T::needsWeapon).with({.tooltip = CommonLib::TooltipAttribute("resets progress otherwise", false)}),
        field(9, "needsRunning", &T::needsRunning).with({.tooltip = CommonLib::TooltipAttribute("resets progress otherwise", false)}),
        field(10, "needsStun", &T::needsStun).with({.tooltip = CommonLib::TooltipAttribute("resets progress otherwise\nmonitors only one character", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_training_options> : RecordDefaults {
    using T = TheGame::FunctionData::set_training_options;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_training_options";
    static constexpr int32_t copy_index = 780;
    static constexpr const char* tag_display_name = "set training options";
    static constexpr auto members = std::make_tuple(
        field(1, "infiniteSpecial", &T::infiniteSpecial),
        field(2, "infiniteStars", &T::infiniteStars),
        field(3, "invincibleNPC", &T::invincibleNPC),
        field(5, "dummyAI", &T::dummyAI));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_training_cleared> : RecordDefaults {
    using T = TheGame::FunctionData::set_training_cleared;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_training_cleared";
    static constexpr int32_t copy_index = 781;
    static constexpr const char* tag_display_name = "Set Training Cleared";
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::set_decor_tag> : RecordDefaults {
    using T = TheGame::FunctionData::set_decor_tag;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_decor_tag";
    static constexpr int32_t copy_index = 782;
    static constexpr const char* tag_display_name = "set decor tag";
    static constexpr auto members = std::make_tuple(
        field(1, "name", &T::name),
        field(2, "value", &T::value));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_decor_condition> : RecordDefaults {
    using T = TheGame::FunctionData::check_decor_condition;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_decor_condition";
    static constexpr int32_t copy_index = 783;
    static constexpr const char* tag_display_name = "check decor condition";
    static constexpr auto members = std::make_tuple(
        field(1, "condition", &T::condition));
};

template <>
struct RecordTraits<TheGame::FunctionData::all_characters_spawned_and_killed> : RecordDefaults {
    using T = TheGame::FunctionData::all_characters_spawned_and_killed;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+all_characters_spawned_and_killed";
    static constexpr int32_t copy_index = 785;
    static constexpr const char* tag_display_name = "(obsolete) all characters spawned and killed";
    static constexpr auto members = std::make_tuple(
        field(1, "spawnersRef", &T::spawnersRef).with({.display_name = "spawners"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::story_continue> : RecordDefaults {
    using T = TheGame::FunctionData::story_continue;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+story_continue";
    static constexpr int32_t copy_index = 786;
    static constexpr const char* tag_display_name = "Story continue";
    static constexpr auto members = std::make_tuple(
        field(2, "story", &T::story).with({.tooltip = CommonLib::TooltipAttribute("Empty means default / first story", false)}),
        field(1, "result", &T::result).with({.tooltip = CommonLib::TooltipAttribute("Empty means default / branch 0", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::story_jump> : RecordDefaults {
    using T = TheGame::FunctionData::story_jump;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+story_jump";
    static constexpr int32_t copy_index = 787;
    static constexpr const char* tag_display_name = "Story jump";
    static constexpr auto members = std::make_tuple(
        field(3, "conflictBehavior", &T::conflictBehavior).with({.tooltip = CommonLib::TooltipAttribute("If a dialog is already playing.\nauto → wait if it's a 'gameplay' blurb", false)}),
        field(2, "story", &T::story).with({.tooltip = CommonLib::TooltipAttribute("Empty means default / first story", false)}),
        field(1, "rootBlurb", &T::rootBlurb));
};

template <>
struct RecordTraits<TheGame::FunctionData::wait_story> : RecordDefaults {
    using T = TheGame::FunctionData::wait_story;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait_story";
    static constexpr int32_t copy_index = 788;
    static constexpr const char* tag_display_name = "Wait story";
    static constexpr auto members = std::make_tuple(
        field(2, "story", &T::story).with({.tooltip = CommonLib::TooltipAttribute("Empty means default / first story", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_runTime> : RecordDefaults {
    using T = TheGame::FunctionData::check_runTime;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_runTime";
    static constexpr int32_t copy_index = 789;
    static constexpr const char* tag_display_name = "Check runTime";
    static constexpr auto members = std::make_tuple(
        field(3, "comparison", &T::comparison).with({.tooltip = CommonLib::TooltipAttribute("Timer is greater than value/key, etc.", false)}),
        field(1, "compareKey", &T::compareKey).with({.tooltip = CommonLib::TooltipAttribute("Use only key or value", false)}),
        field(2, "compareValue", &T::compareValue).with({.tooltip = CommonLib::TooltipAttribute("Use only key or value", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::unlock_key> : RecordDefaults {
    using T = TheGame::FunctionData::unlock_key;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+unlock_key";
    static constexpr int32_t copy_index = 790;
    static constexpr const char* tag_display_name = "Unlock Key";
    static constexpr auto members = std::make_tuple(
        field(1, "key", &T::key));
};

template <>
struct RecordTraits<TheGame::FunctionData::reduce_key_meta_currency> : RecordDefaults {
    using T = TheGame::FunctionData::reduce_key_meta_currency;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+reduce_key_meta_currency";
    static constexpr int32_t copy_index = 791;
    static constexpr const char* tag_display_name = "Reduce Meta Currency";
    static constexpr auto members = std::make_tuple(
        field(1, "ressourceEnum", &T::ressourceEnum).with({.display_name = "Meta Currency"}),
        field(2, "target", &T::target),
        field(3, "amountReduced", &T::amountReduced));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_key> : RecordDefaults {
    using T = TheGame::FunctionData::set_key;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_key";
    static constexpr int32_t copy_index = 792;
    static constexpr const char* tag_display_name = "Set Key";
    static constexpr auto members = std::make_tuple(
        field(1, "key", &T::key),
        field(2, "modifier", &T::modifier).with({.tooltip = CommonLib::TooltipAttribute("Lowering Perma.Key values breaks World Collide", false)}),
        field(3, "addKeyValue", &T::addKeyValue).with({.tooltip = CommonLib::TooltipAttribute("Adds this value to modifier. \nOnly works for .FixRaw.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_key_random_bag> : RecordDefaults {
    using T = TheGame::FunctionData::set_key_random_bag;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_key_random_bag";
    static constexpr int32_t copy_index = 793;
    static constexpr const char* tag_display_name = "Set Keys with Random Bag";
    static constexpr auto members = std::make_tuple(
        field(1, "keys", &T::keys).with({.tooltip = CommonLib::TooltipAttribute("Attribute to those key a random value chosen from the bag, no duplicate", false)}),
        field(2, "bags", &T::bags).with({.tooltip = CommonLib::TooltipAttribute("Must have a greater size than keys, else some adventure key will not be set", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_quest> : RecordDefaults {
    using T = TheGame::FunctionData::check_quest;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_quest";
    static constexpr int32_t copy_index = 794;
    static constexpr const char* tag_display_name = "Quest Check";
    static constexpr auto members = std::make_tuple(
        field(3, "comparison", &T::comparison).with({.tooltip = CommonLib::TooltipAttribute("CAREFUL: Greater is safe, but lesser can break quest scripting", false)}),
        field(1, "questName", &T::questName).with({.display_name = "Quest"}),
        field(2, "questStepName", &T::questStepName).with({.display_name = "Quest Step", .tooltip = CommonLib::TooltipAttribute("Must be at this step", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::advance_quest> : RecordDefaults {
    using T = TheGame::FunctionData::advance_quest;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+advance_quest";
    static constexpr int32_t copy_index = 795;
    static constexpr const char* tag_display_name = "Quest Advance";
    static constexpr auto members = std::make_tuple(
        field(4, "addOne", &T::addOne).with({.display_name = "add one", .tooltip = CommonLib::TooltipAttribute("+1 to players with lowest key value.", false)}),
        field(3, "showQuestUpdate", &T::showQuestUpdate).with({.display_name = "Show Quest Update", .tooltip = CommonLib::TooltipAttribute("Uses QuestStep Description.", false)}),
        field(5, "waitForQuestPopup", &T::waitForQuestPopup).with({.display_name = "Wait For Quest Popup"}),
        field(1, "questName", &T::questName).with({.display_name = "Quest"}),
        field(2, "questStepName", &T::questStepName).with({.display_name = "Set to QuestStep", .tooltip = CommonLib::TooltipAttribute("Set Quest to Step for players that are at a previous Step.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::quest_backtrack> : RecordDefaults {
    using T = TheGame::FunctionData::quest_backtrack;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+quest_backtrack";
    static constexpr int32_t copy_index = 796;
    static constexpr const char* tag_display_name = "Quest Backtrack";
    static constexpr auto members = std::make_tuple(
        field(1, "questName", &T::questName).with({.display_name = "Quest"}),
        field(2, "questStepName", &T::questStepName).with({.display_name = "Set to QuestStep", .tooltip = CommonLib::TooltipAttribute("Set Quest to Step for players that are at a higher Step.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::quest_event_trigger> : RecordDefaults {
    using T = TheGame::FunctionData::quest_event_trigger;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+quest_event_trigger";
    static constexpr int32_t copy_index = 797;
    static constexpr const char* tag_display_name = "Quest Event Trigger";
    static constexpr auto members = std::make_tuple(
        field(2, "incrementAgingFlags", &T::incrementAgingFlags),
        field(1, "eventName", &T::eventName).with({.display_name = "Event"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::advance_mission> : RecordDefaults {
    using T = TheGame::FunctionData::advance_mission;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+advance_mission";
    static constexpr int32_t copy_index = 798;
    static constexpr const char* tag_display_name = "Mission Advance";
    static constexpr auto members = std::make_tuple(
        field(2, "playerSpecific", &T::playerSpecific).with({.tooltip = CommonLib::TooltipAttribute("When it should advance on the triggerer only.", false)}),
        field(1, "missionKey", &T::missionKey));
};

template <>
struct RecordTraits<TheGame::FunctionData::unlock_missions> : RecordDefaults {
    using T = TheGame::FunctionData::unlock_missions;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+unlock_missions";
    static constexpr int32_t copy_index = 799;
    static constexpr const char* tag_display_name = "unlock missions";
    // The subtype is hidden from editors; its message and tag are unchanged.
    static constexpr auto members = std::make_tuple(
        field(1, "popupInterval", &T::popupInterval));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_goldrush> : RecordDefaults {
    using T = TheGame::FunctionData::set_goldrush;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_goldrush";
    static constexpr int32_t copy_index = 800;
    static constexpr const char* tag_display_name = "Set Gold Rush";
    static constexpr auto members = std::make_tuple(
        field(1, "goldRushMaxReward", &T::goldRushMaxReward).with({.tooltip = CommonLib::TooltipAttribute("Reward amount, \n0 or less to turns it off.", false)}),
        field(4, "giveReward", &T::giveReward).with({.tooltip = CommonLib::TooltipAttribute("if true, nothing else matters.", false)}),
        field(2, "goldRushMaxTimerForZeroReward", &T::goldRushMaxTimerForZeroReward).with({.tooltip = CommonLib::TooltipAttribute("GameTimer at which reward = 0", false)}),
        field(3, "goldRushStartTimerForMaxReward", &T::goldRushStartTimerForMaxReward).with({.tooltip = CommonLib::TooltipAttribute("gameTimer", false)}));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_key)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::robotPart_tracking)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::force_onboarding_tutorial_mode)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_emergency_teleport)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_objective)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_objective::Objective)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_training_options)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_training_cleared)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_decor_tag)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_decor_condition)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::all_characters_spawned_and_killed)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::story_continue)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::story_jump)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_story)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_runTime)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::unlock_key)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::reduce_key_meta_currency)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_key)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_key_random_bag)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_quest)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::advance_quest)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::quest_backtrack)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::quest_event_trigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::advance_mission)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::unlock_missions)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_goldrush)
