#pragma once
// Script functions: Flow control, logic and the global function table: sequences, random choices, logic operators,
// branches, loops, waits and the call of a named global function.
// Generated member tables follow each class's record: field numbers, defaults, labels and hints.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/dico_list.h"
#include "core/fix.h"
#include "core/fix_or_stat.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "script/function_data.h"

namespace StoneFinchGames::TheGame {



class FunctionData::multiple : public FunctionData {
public:
    CommonLib::Array<CommonLib::Ptr<FunctionData>> functionArray{};
    bool randomInArray = false;
};

class FunctionData::random_selector : public FunctionData {
public:
    class Entry;

    CommonLib::Array<CommonLib::Ptr<Entry>> entryArray{};
};

class FunctionData::random_selector::Entry {
public:
    virtual ~Entry() = default;

    int32_t probability = 100;
    CommonLib::Ptr<FunctionData> condition{};
    CommonLib::Ptr<FunctionData> function{};
};

class FunctionData::and_ : public FunctionData {
public:
    CommonLib::Array<CommonLib::Ptr<FunctionData>> functionArray{};
};

class FunctionData::or_ : public FunctionData {
public:
    CommonLib::Array<CommonLib::Ptr<FunctionData>> functionArray{};
};

class FunctionData::not_ : public FunctionData {
public:
    CommonLib::Ptr<FunctionData> function{};
};

class FunctionData::boolean : public FunctionData {
public:
    bool value = false;
};

class FunctionData::if_function : public FunctionData {
public:
    CommonLib::Ptr<FunctionData> ifFct{};
    CommonLib::Ptr<FunctionData> then{};
    CommonLib::Ptr<FunctionData> elseFct{};
};

class FunctionData::switch_function : public FunctionData {
public:
    class SwitchFunctionMember;

    CommonLib::Array<CommonLib::Ptr<SwitchFunctionMember>> switchFunctionArray{};
};

class FunctionData::switch_function::SwitchFunctionMember {
public:
    virtual ~SwitchFunctionMember() = default;

    CommonLib::Ptr<FunctionData> ifFct{};
    CommonLib::Ptr<FunctionData> then{};
};

class FunctionData::for_function : public FunctionData {
public:
    CommonLib::FixOrStat_s loopTime{};
    CommonLib::FixOrStat_s intervalTime{};
    class Buff;
    class Instance;

    bool animationLocal = false;
    CommonLib::Ptr<FunctionData> function{};
};

class FunctionData::random : public FunctionData {
public:
    CommonLib::FixOrStat_s statPercent = CommonLib::FixOrStat_s{false, CommonLib::Fix::from_raw(3276800), {}};  // 50 (raw 3276800)
};

class FunctionData::execute_global_function : public FunctionData {
public:
    CommonLib::DataEnum_s globalFunctionName{};
};

class FunctionData::wait : public FunctionData {
public:
    class Instance;

    int32_t waitTime = 0;
    CommonLib::Ptr<FunctionData> skipTest{};
};

// The named global functions of the game: a root record of the data file, stored as an asset of its own
// ("Global Functions"). Names need not be unique: a lookup by name finds the last pair of that name.
class FunctionData::AllGlobalFunctionsData {
public:
    using FunctionByName = CommonLib::DicoList<CommonLib::String, CommonLib::Ptr<FunctionData>>;

    virtual ~AllGlobalFunctionsData() = default;

    CommonLib::Ptr<FunctionByName> functionByName = CommonLib::make<FunctionByName>();
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::multiple> : RecordDefaults {
    using T = TheGame::FunctionData::multiple;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+multiple";
    static constexpr int32_t copy_index = 548;
    static constexpr auto members = std::make_tuple(
        field(1, "functionArray", &T::functionArray),
        field(2, "randomInArray", &T::randomInArray).with({.tooltip = CommonLib::TooltipAttribute("CAREFUL: Randomly selects on each execution", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::random_selector> : RecordDefaults {
    using T = TheGame::FunctionData::random_selector;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+random_selector";
    static constexpr int32_t copy_index = 549;
    static constexpr const char* tag_display_name = "Random Selector";
    static constexpr auto members = std::make_tuple(
        field(1, "entryArray", &T::entryArray).with({.display_name = "Entries"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::random_selector::Entry> : RecordDefaults {
    using T = TheGame::FunctionData::random_selector::Entry;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+random_selector+Entry";
    static constexpr int32_t copy_index = 550;
    static constexpr auto members = std::make_tuple(
        field(1, "probability", &T::probability),
        field(2, "condition", &T::condition),
        field(3, "function", &T::function));
};

template <>
struct RecordTraits<TheGame::FunctionData::and_> : RecordDefaults {
    using T = TheGame::FunctionData::and_;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+and";
    static constexpr int32_t copy_index = 551;
    static constexpr const char* tag_display_name = "and";
    static constexpr auto members = std::make_tuple(
        field(1, "functionArray", &T::functionArray).with({.display_name = "functions"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::or_> : RecordDefaults {
    using T = TheGame::FunctionData::or_;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+or";
    static constexpr int32_t copy_index = 552;
    static constexpr const char* tag_display_name = "or";
    static constexpr auto members = std::make_tuple(
        field(1, "functionArray", &T::functionArray).with({.display_name = "functions"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::not_> : RecordDefaults {
    using T = TheGame::FunctionData::not_;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+not";
    static constexpr int32_t copy_index = 553;
    static constexpr const char* tag_display_name = "not";
    static constexpr auto members = std::make_tuple(
        field(1, "function", &T::function).with({.display_name = "function"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::boolean> : RecordDefaults {
    using T = TheGame::FunctionData::boolean;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+boolean";
    static constexpr int32_t copy_index = 554;
    static constexpr const char* tag_display_name = "bool";
    static constexpr auto members = std::make_tuple(
        field(1, "value", &T::value));
};

template <>
struct RecordTraits<TheGame::FunctionData::if_function> : RecordDefaults {
    using T = TheGame::FunctionData::if_function;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+if_function";
    static constexpr int32_t copy_index = 555;
    static constexpr const char* tag_display_name = "if";
    static constexpr auto members = std::make_tuple(
        field(1, "ifFct", &T::ifFct).with({.display_name = "if"}),
        field(2, "then", &T::then),
        field(3, "elseFct", &T::elseFct).with({.display_name = "else"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::switch_function> : RecordDefaults {
    using T = TheGame::FunctionData::switch_function;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+switch_function";
    static constexpr int32_t copy_index = 556;
    static constexpr const char* tag_display_name = "switch";
    static constexpr auto members = std::make_tuple(
        field(1, "switchFunctionArray", &T::switchFunctionArray).with({.display_name = "switches", .tooltip = CommonLib::TooltipAttribute("Attempts, if fails, goes to next in list", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::switch_function::SwitchFunctionMember> : RecordDefaults {
    using T = TheGame::FunctionData::switch_function::SwitchFunctionMember;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+switch_function+SwitchFunctionMember";
    static constexpr int32_t copy_index = 557;
    static constexpr auto members = std::make_tuple(
        field(1, "ifFct", &T::ifFct).with({.display_name = "if"}),
        field(2, "then", &T::then));
};

template <>
struct RecordTraits<TheGame::FunctionData::for_function> : RecordDefaults {
    using T = TheGame::FunctionData::for_function;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+for_function";
    static constexpr int32_t copy_index = 558;
    static constexpr const char* tag_display_name = "for";
    static constexpr auto members = std::make_tuple(
        field(1, "loopTime", &T::loopTime).with({.display_name = "loop Count"}),
        field(2, "intervalTime", &T::intervalTime).with({.display_name = "interval Duration"}),
        field(4, "animationLocal", &T::animationLocal).with({.tooltip = CommonLib::TooltipAttribute("When for is used in a character animation, by checking this, the for will be interrupt if the character quit the current animation \nbut ignore words like 'Start', 'Walk' or 'End'", false)}),
        field(3, "function", &T::function));
};

template <>
struct RecordTraits<TheGame::FunctionData::random> : RecordDefaults {
    using T = TheGame::FunctionData::random;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+random";
    static constexpr int32_t copy_index = 573;
    static constexpr const char* tag_display_name = "random";
    static constexpr auto members = std::make_tuple(
        field(1, "statPercent", &T::statPercent).with({.display_name = "percent"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::execute_global_function> : RecordDefaults {
    using T = TheGame::FunctionData::execute_global_function;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+execute_global_function";
    static constexpr int32_t copy_index = 575;
    static constexpr const char* tag_display_name = "global function";
    static constexpr auto members = std::make_tuple(
        field(1, "globalFunctionName", &T::globalFunctionName).with({.display_name = "function"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::wait> : RecordDefaults {
    using T = TheGame::FunctionData::wait;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait";
    static constexpr int32_t copy_index = 867;
    static constexpr const char* tag_display_name = "wait";
    static constexpr auto members = std::make_tuple(
        field(1, "waitTime", &T::waitTime).with({.display_name = "duration", .tooltip = CommonLib::TooltipAttribute("In frames at 60 FPS", false)}),
        field(2, "skipTest", &T::skipTest).with({.display_name = "skip test"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::AllGlobalFunctionsData> : RecordDefaults {
    using T = TheGame::FunctionData::AllGlobalFunctionsData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+AllGlobalFunctionsData";
    static constexpr int32_t copy_index = 547;
    static constexpr auto members =
        std::make_tuple(field(1, "functionByName", &T::functionByName).with({.display_name = "functions"}));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::multiple)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::random_selector)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::random_selector::Entry)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::and_)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::or_)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::not_)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::boolean)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::if_function)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::switch_function)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::switch_function::SwitchFunctionMember)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::for_function)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::random)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::execute_global_function)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::AllGlobalFunctionsData)
