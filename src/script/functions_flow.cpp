// The records of the flow script functions: registration and the one instantiation of their engines.
#include "script/functions_flow.h"

#include "copy/generated.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::multiple)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::random_selector)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::random_selector::Entry)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::and_)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::or_)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::not_)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::boolean)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::if_function)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::switch_function)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::switch_function::SwitchFunctionMember)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::for_function)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::random)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::execute_global_function)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::AllGlobalFunctionsData)

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::FunctionData::multiple,
                       StoneFinchGames::TheGame::FunctionData::random_selector,
                       StoneFinchGames::TheGame::FunctionData::random_selector::Entry,
                       StoneFinchGames::TheGame::FunctionData::and_,
                       StoneFinchGames::TheGame::FunctionData::or_,
                       StoneFinchGames::TheGame::FunctionData::not_,
                       StoneFinchGames::TheGame::FunctionData::boolean,
                       StoneFinchGames::TheGame::FunctionData::if_function,
                       StoneFinchGames::TheGame::FunctionData::switch_function,
                       StoneFinchGames::TheGame::FunctionData::switch_function::SwitchFunctionMember,
                       StoneFinchGames::TheGame::FunctionData::for_function,
                       StoneFinchGames::TheGame::FunctionData::random,
                       StoneFinchGames::TheGame::FunctionData::execute_global_function,
                       StoneFinchGames::TheGame::FunctionData::wait,
                       StoneFinchGames::TheGame::FunctionData::AllGlobalFunctionsData,
                       StoneFinchGames::CommonLib::KeyValue_s<StoneFinchGames::CommonLib::String, StoneFinchGames::CommonLib::Ptr<StoneFinchGames::TheGame::FunctionData>>,
                       StoneFinchGames::CommonLib::DicoList<StoneFinchGames::CommonLib::String, StoneFinchGames::CommonLib::Ptr<StoneFinchGames::TheGame::FunctionData>>,
                       StoneFinchGames::CommonLib::AssetRef_s<StoneFinchGames::TheGame::FunctionData::AllGlobalFunctionsData>)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::FunctionData::multiple,
                        StoneFinchGames::TheGame::FunctionData::random_selector,
                        StoneFinchGames::TheGame::FunctionData::random_selector::Entry,
                        StoneFinchGames::TheGame::FunctionData::and_,
                        StoneFinchGames::TheGame::FunctionData::or_,
                        StoneFinchGames::TheGame::FunctionData::not_,
                        StoneFinchGames::TheGame::FunctionData::boolean,
                        StoneFinchGames::TheGame::FunctionData::if_function,
                        StoneFinchGames::TheGame::FunctionData::switch_function,
                        StoneFinchGames::TheGame::FunctionData::switch_function::SwitchFunctionMember,
                        StoneFinchGames::TheGame::FunctionData::for_function,
                        StoneFinchGames::TheGame::FunctionData::random,
                        StoneFinchGames::TheGame::FunctionData::execute_global_function,
                        StoneFinchGames::TheGame::FunctionData::wait,
                        StoneFinchGames::TheGame::FunctionData::AllGlobalFunctionsData)
