#pragma once
// The story asset: the dialogues and scripted story beats of a level or a run as a tree of blurbs. A blurb
// has a name, an optional condition, a label, a cinematic mode, a dialog mark and actions; an action is a
// line, a branch offering further blurbs, a jump, a key unlock, a trigger, a timeline setting, a wait, a
// continue or a script function. Conditions and actions travel as exactly their kind's part under the
// kind's tag.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/story_enums.h"
#include "sim/adventure_key.h"

namespace StoneFinchGames::TheGame {

class CharacterData;
class FunctionData;
class StoryAction;
class StoryCondition;

class StrDataBlurb {
public:
    virtual ~StrDataBlurb() = default;

    CommonLib::String get_Name() const { return _name; }
    void set_Name(CommonLib::String value) { _name = std::move(value); }

    CommonLib::Ptr<StoryCondition> condition;
    CommonLib::String label;
    BlurbCineModeEnum cinematicMode = BlurbCineModeEnum::inherit;
    CommonLib::Array<CommonLib::Ptr<StoryAction>> actionArray = CommonLib::Array<CommonLib::Ptr<StoryAction>>::New(0);
    int32_t dialogMarkId = 0;

    CommonLib::String _name;  // behind Name
};

class StoryData {
public:
    virtual ~StoryData() = default;

    CommonLib::Array<CommonLib::Ptr<StrDataBlurb>> rootBlurbArray = CommonLib::Array<CommonLib::Ptr<StrDataBlurb>>::New(0);
};

class StoryCondition {
public:
    virtual ~StoryCondition() = default;
};

class StrCondIsPlayer : public StoryCondition {
public:
    int32_t playerNumber = 1;
    CommonLib::AssetRef_s<CharacterData> character;
    bool evalInitiatorOnly = false;
};

class StrCondHasKey : public StoryCondition {
public:
    AdventureKey_s key;
    CommonLib::Fix checkedValue{65536};  // 1.0
    bool not_ = false;
};

class StrCondHasStat : public StoryCondition {
public:
    CommonLib::DataEnum_s speaker{CommonLib::String("")};
    CommonLib::DataEnum_s statName;
    CommonLib::Fix minValue;
};

class StrCondTestFunc : public StoryCondition {
public:
    CommonLib::DataEnum_s speaker{CommonLib::String("")};
    CommonLib::Ptr<FunctionData> func;
};

class StrCondPlayOnce : public StoryCondition {
public:
    CommonLib::Ptr<FunctionData> testFunction;

    CommonLib::String _uniqueName;  // given at run time
};

class StoryAction {
public:
    virtual ~StoryAction() = default;
};

class StrDataBranch : public StoryAction {
public:
    BranchTypeEnum type = BranchTypeEnum::choice;
    CommonLib::Array<CommonLib::Ptr<StrDataBlurb>> choiceArray = CommonLib::Array<CommonLib::Ptr<StrDataBlurb>>::New(0);
};

class StrDataLine : public StoryAction {
public:
    CommonLib::String text;
    CommonLib::DataEnum_s speaker{CommonLib::String("P1")};
    CommonLib::DataEnum_s listener{CommonLib::String("")};
    CommonLib::Fix durationOverride;
    EmoteEnum emote = EmoteEnum::neutral;
};

class StrDataUnlockKey : public StoryAction {
public:
    AdventureKey_s key;
};

class StrDataJump : public StoryAction {
public:
    CommonLib::DataEnum_s blurbName;
};

class StrDataTrigger : public StoryAction {
public:
    CommonLib::DataEnum_s triggerName;
};

class StrDataSetTimeline : public StoryAction {
public:
    CommonLib::DataEnum_s timelineName;
    bool active = true;
    int32_t frame = -1;
};

class StrDataWait : public StoryAction {
public:
    bool gameplayMode = true;
};

class StrDataContinue : public StoryAction {};

class StrDataFunction : public StoryAction {
public:
    CommonLib::DataEnum_s speaker{CommonLib::String("P1")};
    CommonLib::Ptr<FunctionData> functionData;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::StoryData> : RecordDefaults {
    using T = TheGame::StoryData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StoryData";
    static constexpr int32_t copy_index = 273;
    static constexpr auto members = std::make_tuple(field(3, "rootBlurbArray", &T::rootBlurbArray));
};

template <>
struct RecordTraits<TheGame::StrDataBlurb> : RecordDefaults {
    using T = TheGame::StrDataBlurb;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StrDataBlurb";
    static constexpr int32_t copy_index = 262;
    static constexpr auto members = std::make_tuple(
        property(3, "Name", &T::get_Name, &T::set_Name, &T::_name), field(1, "condition", &T::condition),
        field(2, "label", &T::label), field(4, "cinematicMode", &T::cinematicMode),
        field(5, "actionArray", &T::actionArray), field(6, "dialogMarkId", &T::dialogMarkId));
};

template <>
struct RecordTraits<TheGame::StoryCondition> : RecordDefaults {
    using T = TheGame::StoryCondition;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StoryCondition";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 263;
    static constexpr std::tuple<> members{};
    static constexpr auto subtypes =
        std::make_tuple(subtype<TheGame::StrCondIsPlayer>(1), subtype<TheGame::StrCondHasKey>(2),
                        subtype<TheGame::StrCondHasStat>(3), subtype<TheGame::StrCondTestFunc>(4),
                        subtype<TheGame::StrCondPlayOnce>(5));
};

template <>
struct RecordTraits<TheGame::StoryAction> : RecordDefaults {
    using T = TheGame::StoryAction;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StoryAction";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 264;
    static constexpr std::tuple<> members{};
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::StrDataBranch>(1), subtype<TheGame::StrDataLine>(2), subtype<TheGame::StrDataUnlockKey>(4),
        subtype<TheGame::StrDataJump>(5), subtype<TheGame::StrDataTrigger>(7), subtype<TheGame::StrDataSetTimeline>(8),
        subtype<TheGame::StrDataWait>(9), subtype<TheGame::StrDataContinue>(10), subtype<TheGame::StrDataFunction>(11));
};

#define KELVARN_STORY_KIND(Kind, Base, index, ...)                                 \
    template <>                                                                   \
    struct RecordTraits<TheGame::Kind> : RecordDefaults {                         \
        using T = TheGame::Kind;                                                  \
        using base = TheGame::Base;                                               \
        static constexpr const char* full_name = "StoneFinchGames.TheGame." #Kind; \
        static constexpr int32_t copy_index = index;                              \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);             \
    };

KELVARN_STORY_KIND(StrCondIsPlayer, StoryCondition, 256, field(1, "playerNumber", &T::playerNumber),
                   field(2, "character", &T::character), field(3, "evalInitiatorOnly", &T::evalInitiatorOnly))
KELVARN_STORY_KIND(StrCondHasKey, StoryCondition, 257, field(1, "key", &T::key),
                   field(2, "checkedValue", &T::checkedValue), field(3, "not", &T::not_))
KELVARN_STORY_KIND(StrCondHasStat, StoryCondition, 258, field(1, "speaker", &T::speaker),
                   field(2, "statName", &T::statName), field(3, "minValue", &T::minValue))
KELVARN_STORY_KIND(StrCondTestFunc, StoryCondition, 259, field(1, "speaker", &T::speaker), field(2, "func", &T::func))
KELVARN_STORY_KIND(StrCondPlayOnce, StoryCondition, 260, field(1, "testFunction", &T::testFunction))
KELVARN_STORY_KIND(StrDataBranch, StoryAction, 261, field(1, "type", &T::type), field(2, "choiceArray", &T::choiceArray))
KELVARN_STORY_KIND(StrDataLine, StoryAction, 265, field(1, "text", &T::text), field(2, "speaker", &T::speaker),
                   field(3, "listener", &T::listener), field(5, "durationOverride", &T::durationOverride),
                   field(4, "emote", &T::emote))
KELVARN_STORY_KIND(StrDataUnlockKey, StoryAction, 266, field(1, "key", &T::key))
KELVARN_STORY_KIND(StrDataJump, StoryAction, 267, field(1, "blurbName", &T::blurbName))
KELVARN_STORY_KIND(StrDataTrigger, StoryAction, 268, field(1, "triggerName", &T::triggerName))
KELVARN_STORY_KIND(StrDataSetTimeline, StoryAction, 269, field(1, "timelineName", &T::timelineName),
                   field(2, "active", &T::active), field(3, "frame", &T::frame))
KELVARN_STORY_KIND(StrDataWait, StoryAction, 270, field(1, "gameplayMode", &T::gameplayMode))
template <>
struct RecordTraits<TheGame::StrDataContinue> : RecordDefaults {
    using base = TheGame::StoryAction;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StrDataContinue";
    static constexpr int32_t copy_index = 271;
    static constexpr std::tuple<> members{};
};
KELVARN_STORY_KIND(StrDataFunction, StoryAction, 272, field(1, "speaker", &T::speaker),
                   field(2, "functionData", &T::functionData))

#undef KELVARN_STORY_KIND

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StoryData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataBlurb)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StoryCondition)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrCondIsPlayer)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrCondHasKey)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrCondHasStat)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrCondTestFunc)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrCondPlayOnce)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StoryAction)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataBranch)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataLine)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataUnlockKey)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataJump)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataTrigger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataSetTimeline)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataWait)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataContinue)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StrDataFunction)
