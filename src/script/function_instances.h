#pragma once
// The per-use state of stateful script functions: FunctionInstance and its 16 kinds (each the state of one
// script function, "FunctionData+wait+Instance" on the wire and in names), the spawned functions of a game
// state (a function with its instance), and the ordered key/value pairs the instances keep per body uid.
//
// FunctionInstance is the record root: its message holds the kind's part under the kind's tag, then
// functionDataId (field 1), the id of the script function the instance belongs to. An instance refers to
// bodies only by uid.
//
// The kinds are declared under function_instances::<script function> rather than nested in the script
// function classes, so that they need only the FunctionData root.
#include <cstdint>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/core_records.h"
#include "core/dico_list.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "script/body_saved_function.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::DicoList;
using CommonLib::Fix;
using CommonLib::FixVec3;
using CommonLib::List;
using CommonLib::Ptr;

class FunctionData;

class FunctionInstance {
public:
    virtual ~FunctionInstance() = default;

    int32_t functionDataId = -1;
};

namespace function_instances {
// An int32 array of the given length holding -1 in every slot.
inline Array<int32_t> minus_ones(int32_t length) {
    Array<int32_t> a = Array<int32_t>::New(length);
    for (int32_t i = 0; i < length; ++i) a[i] = -1;
    return a;
}
}  // namespace function_instances

namespace function_instances::unlock_missions {
class Instance : public FunctionInstance {
public:
    int32_t popupTimer = 0;
};
}  // namespace function_instances::unlock_missions

namespace function_instances::wait_boss_end {
class Instance : public FunctionInstance {
public:
    int32_t timer = 200;
};
}  // namespace function_instances::wait_boss_end

namespace function_instances::open_story_splash {
class Instance : public FunctionInstance {
public:
    bool waiting = false;
};
}  // namespace function_instances::open_story_splash

namespace function_instances::advance_quest {
class Instance : public FunctionInstance {
public:
    int32_t popupTimer = 0;
};
}  // namespace function_instances::advance_quest

namespace function_instances::spawn_wave {
class Instance : public FunctionInstance {
public:
    int32_t timelineTimer = -2;
    int32_t loopCount = 0;
};
}  // namespace function_instances::spawn_wave

namespace function_instances::wait_objective {
class Instance : public FunctionInstance {
public:
    int32_t objectiveId = 0;
    int32_t parentTimelineId = -1;
    bool done = false;
    int32_t timer = 0;
    int32_t noHitTimer = 0;
    bool playerGotHit = false;
    int32_t idleTimer = 0;
    bool startIdleTimer = false;
};
}  // namespace function_instances::wait_objective

namespace function_instances::convert_to_hubGold {
class Instance : public FunctionInstance {
public:
    bool done = false;
    Array<bool> playerDoneDroppingArray;
    Array<int32_t> playerIndexInv;
    int32_t dropTimer = 0;
    bool failForever = false;
};
}  // namespace function_instances::convert_to_hubGold

namespace function_instances::add_inventory_item {
class Instance : public FunctionInstance {
public:
    bool waitPress = false;
};
}  // namespace function_instances::add_inventory_item

namespace function_instances::karma_increase {
class Instance : public FunctionInstance {
public:
    int32_t step = 0;
    int32_t waitTime = 0;
    Array<int32_t> barTime = Array<int32_t>::New(2);
    Array<int32_t> levelGained = Array<int32_t>::New(2);
    Array<Fix> finalValue = Array<Fix>::New(2);
    Array<Fix> currentGuiValue = Array<Fix>::New(2);
    Array<Fix> currentGuiStep = Array<Fix>::New(2);
    Array<bool> waitPress = Array<bool>::New(2);
    Array<int32_t> waitDuration = Array<int32_t>::New(2);
};
}  // namespace function_instances::karma_increase

namespace function_instances::spawn_and_wait_reward {
class Instance : public FunctionInstance {
public:
    List<uint32_t> rewardUidList = List<uint32_t>::New();
    Array<int32_t> fruitOpened = minus_ones(2);
    Array<uint32_t> fruitDestroyableUid = Array<uint32_t>::New(2);
    Array<uint32_t> fruitSpiralUid = Array<uint32_t>::New(2);
    Array<uint32_t> fruitActivableUid = Array<uint32_t>::New(2);
    bool bothPlayersChose = false;
    bool firstFrame = true;
    bool smallReward = false;
    bool launchedFunction = false;
    Array<FixVec3> fruitDestroyablePositionHighjack = Array<FixVec3>::New(2);
};
}  // namespace function_instances::spawn_and_wait_reward

namespace function_instances::play_shared_timeline {
class Instance : public FunctionInstance {
public:
    int32_t timelineTimer = 0;
    int32_t loopCount = 0;
};
}  // namespace function_instances::play_shared_timeline

namespace function_instances::check_stat_change {
class Instance : public FunctionInstance {
public:
    Ptr<DicoList<uint32_t, Fix>> dicoValuePerUid = CommonLib::make<DicoList<uint32_t, Fix>>();
};
}  // namespace function_instances::check_stat_change

namespace function_instances::for_function {
class Instance : public FunctionInstance {
public:
    int32_t timer = 0;
    int32_t loop = 0;
};
}  // namespace function_instances::for_function

namespace function_instances::check_action_event {
class Instance : public FunctionInstance {
public:
    Ptr<DicoList<uint32_t, bool>> dicoActionHappenedPerUid = CommonLib::make<DicoList<uint32_t, bool>>();
};
}  // namespace function_instances::check_action_event

namespace function_instances::wait {
class Instance : public FunctionInstance {
public:
    int32_t timer = 0;
};
}  // namespace function_instances::wait

namespace function_instances::wait_all_player_outside_menus {
class Instance : public FunctionInstance {
public:
    bool userCancelled = false;
};
}  // namespace function_instances::wait_all_player_outside_menus

// A script function started on its own (outside any body or level object), with its instance.
class SpawnedFunction {
public:
    virtual ~SpawnedFunction() = default;

    Ptr<FunctionData> data;
    Ptr<FunctionInstance> instance;
    bool autoDestroy = true;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionInstance> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionInstance";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 79;
    // An instance read at another kind's tag gives way to a new instance of that kind, keeping
    // functionDataId.
    static constexpr bool subtype_tag_replaces = true;
    static constexpr auto members =
        std::make_tuple(field(1, "functionDataId", &TheGame::FunctionInstance::functionDataId));
    // The writer tests them in this order: ascending tags.
    static constexpr auto subtypes =
        std::make_tuple(subtype<TheGame::function_instances::unlock_missions::Instance>(2),
                        subtype<TheGame::function_instances::wait_boss_end::Instance>(9),
                        subtype<TheGame::function_instances::open_story_splash::Instance>(15),
                        subtype<TheGame::function_instances::advance_quest::Instance>(37),
                        subtype<TheGame::function_instances::spawn_wave::Instance>(53),
                        subtype<TheGame::function_instances::wait_objective::Instance>(102),
                        subtype<TheGame::function_instances::convert_to_hubGold::Instance>(135),
                        subtype<TheGame::function_instances::add_inventory_item::Instance>(177),
                        subtype<TheGame::function_instances::karma_increase::Instance>(195),
                        subtype<TheGame::function_instances::spawn_and_wait_reward::Instance>(196),
                        subtype<TheGame::function_instances::play_shared_timeline::Instance>(209),
                        subtype<TheGame::function_instances::check_stat_change::Instance>(218),
                        subtype<TheGame::function_instances::for_function::Instance>(219),
                        subtype<TheGame::function_instances::check_action_event::Instance>(220),
                        subtype<TheGame::function_instances::wait::Instance>(312),
                        subtype<TheGame::function_instances::wait_all_player_outside_menus::Instance>(313));
};

// Members in comparison order; the writer orders them by field number.
template <>
struct RecordTraits<TheGame::function_instances::unlock_missions::Instance> : RecordDefaults {
    using T = TheGame::function_instances::unlock_missions::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+unlock_missions+Instance";
    static constexpr int32_t copy_index = 967;
    static constexpr auto members = std::make_tuple(field(2, "popupTimer", &T::popupTimer));
};

template <>
struct RecordTraits<TheGame::function_instances::wait_boss_end::Instance> : RecordDefaults {
    using T = TheGame::function_instances::wait_boss_end::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait_boss_end+Instance";
    static constexpr int32_t copy_index = 964;
    static constexpr auto members = std::make_tuple(field(1, "timer", &T::timer));
};

template <>
struct RecordTraits<TheGame::function_instances::open_story_splash::Instance> : RecordDefaults {
    using T = TheGame::function_instances::open_story_splash::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+open_story_splash+Instance";
    static constexpr int32_t copy_index = 970;
    static constexpr auto members = std::make_tuple(field(1, "waiting", &T::waiting));
};

template <>
struct RecordTraits<TheGame::function_instances::advance_quest::Instance> : RecordDefaults {
    using T = TheGame::function_instances::advance_quest::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+advance_quest+Instance";
    static constexpr int32_t copy_index = 966;
    static constexpr auto members = std::make_tuple(field(1, "popupTimer", &T::popupTimer));
};

template <>
struct RecordTraits<TheGame::function_instances::spawn_wave::Instance> : RecordDefaults {
    using T = TheGame::function_instances::spawn_wave::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_wave+Instance";
    static constexpr int32_t copy_index = 975;
    static constexpr auto members =
        std::make_tuple(field(1, "timelineTimer", &T::timelineTimer), field(2, "loopCount", &T::loopCount));
};

template <>
struct RecordTraits<TheGame::function_instances::wait_objective::Instance> : RecordDefaults {
    using T = TheGame::function_instances::wait_objective::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait_objective+Instance";
    static constexpr int32_t copy_index = 965;
    static constexpr auto members = std::make_tuple(
        field(1, "objectiveId", &T::objectiveId), field(3, "parentTimelineId", &T::parentTimelineId),
        field(2, "done", &T::done), field(4, "timer", &T::timer), field(5, "noHitTimer", &T::noHitTimer),
        field(6, "playerGotHit", &T::playerGotHit), field(7, "idleTimer", &T::idleTimer),
        field(8, "startIdleTimer", &T::startIdleTimer));
};

template <>
struct RecordTraits<TheGame::function_instances::convert_to_hubGold::Instance> : RecordDefaults {
    using T = TheGame::function_instances::convert_to_hubGold::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+convert_to_hubGold+Instance";
    static constexpr int32_t copy_index = 969;
    static constexpr auto members = std::make_tuple(
        field(1, "done", &T::done), field(2, "playerDoneDroppingArray", &T::playerDoneDroppingArray),
        field(5, "playerIndexInv", &T::playerIndexInv), field(3, "dropTimer", &T::dropTimer),
        field(4, "failForever", &T::failForever));
};

template <>
struct RecordTraits<TheGame::function_instances::add_inventory_item::Instance> : RecordDefaults {
    using T = TheGame::function_instances::add_inventory_item::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+add_inventory_item+Instance";
    static constexpr int32_t copy_index = 942;
    static constexpr auto members = std::make_tuple(field(1, "waitPress", &T::waitPress));
};

template <>
struct RecordTraits<TheGame::function_instances::karma_increase::Instance> : RecordDefaults {
    using T = TheGame::function_instances::karma_increase::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+karma_increase+Instance";
    static constexpr int32_t copy_index = 973;
    static constexpr auto members = std::make_tuple(
        field(4, "step", &T::step), field(10, "waitTime", &T::waitTime), field(8, "barTime", &T::barTime),
        field(5, "levelGained", &T::levelGained), field(7, "finalValue", &T::finalValue),
        field(6, "currentGuiValue", &T::currentGuiValue), field(9, "currentGuiStep", &T::currentGuiStep),
        field(11, "waitPress", &T::waitPress), field(12, "waitDuration", &T::waitDuration));
};

template <>
struct RecordTraits<TheGame::function_instances::spawn_and_wait_reward::Instance> : RecordDefaults {
    using T = TheGame::function_instances::spawn_and_wait_reward::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+spawn_and_wait_reward+Instance";
    static constexpr int32_t copy_index = 972;
    static constexpr auto members = std::make_tuple(
        field(1, "rewardUidList", &T::rewardUidList), field(2, "fruitOpened", &T::fruitOpened),
        field(3, "fruitDestroyableUid", &T::fruitDestroyableUid),
        field(6, "fruitSpiralUid", &T::fruitSpiralUid), field(4, "fruitActivableUid", &T::fruitActivableUid),
        field(5, "bothPlayersChose", &T::bothPlayersChose), field(7, "firstFrame", &T::firstFrame),
        field(8, "smallReward", &T::smallReward), field(9, "launchedFunction", &T::launchedFunction),
        field(10, "fruitDestroyablePositionHighjack", &T::fruitDestroyablePositionHighjack));
};

template <>
struct RecordTraits<TheGame::function_instances::play_shared_timeline::Instance> : RecordDefaults {
    using T = TheGame::function_instances::play_shared_timeline::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+play_shared_timeline+Instance";
    static constexpr int32_t copy_index = 976;
    static constexpr auto members =
        std::make_tuple(field(1, "timelineTimer", &T::timelineTimer), field(2, "loopCount", &T::loopCount));
};

template <>
struct RecordTraits<TheGame::function_instances::check_stat_change::Instance> : RecordDefaults {
    using T = TheGame::function_instances::check_stat_change::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+check_stat_change+Instance";
    static constexpr int32_t copy_index = 944;
    static constexpr auto members = std::make_tuple(field(1, "dicoValuePerUid", &T::dicoValuePerUid));
};

template <>
struct RecordTraits<TheGame::function_instances::for_function::Instance> : RecordDefaults {
    using T = TheGame::function_instances::for_function::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+for_function+Instance";
    static constexpr int32_t copy_index = 939;
    static constexpr auto members = std::make_tuple(field(1, "timer", &T::timer), field(2, "loop", &T::loop));
};

template <>
struct RecordTraits<TheGame::function_instances::check_action_event::Instance> : RecordDefaults {
    using T = TheGame::function_instances::check_action_event::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+check_action_event+Instance";
    static constexpr int32_t copy_index = 943;
    static constexpr auto members =
        std::make_tuple(field(1, "dicoActionHappenedPerUid", &T::dicoActionHappenedPerUid));
};

template <>
struct RecordTraits<TheGame::function_instances::wait::Instance> : RecordDefaults {
    using T = TheGame::function_instances::wait::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait+Instance";
    static constexpr int32_t copy_index = 977;
    static constexpr auto members = std::make_tuple(field(1, "timer", &T::timer));
};

template <>
struct RecordTraits<TheGame::function_instances::wait_all_player_outside_menus::Instance> : RecordDefaults {
    using T = TheGame::function_instances::wait_all_player_outside_menus::Instance;
    using base = TheGame::FunctionInstance;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+wait_all_player_outside_menus+Instance";
    static constexpr int32_t copy_index = 968;
    static constexpr auto members = std::make_tuple(field(1, "userCancelled", &T::userCancelled));
};

template <>
struct RecordTraits<TheGame::SpawnedFunction> : RecordDefaults {
    using T = TheGame::SpawnedFunction;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SpawnedFunction";
    static constexpr int32_t copy_index = 81;
    static constexpr auto members =
        std::make_tuple(field(1, "data", &T::data), field(2, "instance", &T::instance),
                        field(3, "autoDestroy", &T::autoDestroy));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::unlock_missions::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::wait_boss_end::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::open_story_splash::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::advance_quest::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::spawn_wave::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::wait_objective::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::convert_to_hubGold::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::add_inventory_item::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::karma_increase::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::spawn_and_wait_reward::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::play_shared_timeline::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::check_stat_change::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::for_function::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::check_action_event::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::wait::Instance)
KELVARN_EXTERN_RECORD_ENGINES(
    StoneFinchGames::TheGame::function_instances::wait_all_player_outside_menus::Instance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SpawnedFunction)
