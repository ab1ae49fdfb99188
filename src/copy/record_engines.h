#pragma once
// The four engines of a class record — writer, reader, deep copy, deep equality — instantiated once per
// family. A family's header declares them extern for each of its class records, right after the member
// tables:
//
//   KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Body)
//
// and exactly one .cpp of the family (the one that registers the types) instantiates them:
//
//   KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Body)
//
// Both macros stand at global scope and take the fully qualified type. A unit that holds a family's record
// as a member then calls the family's engines without expanding them, and needs no complete subtype of a
// polymorphic family: only the family's header. This header is light on purpose (declarations only).
//
// The record's reflection operations (value_ops of Ptr<T>) and its type registry entry (type_info_of<T>)
// are instantiated there too: both walk every subtype of the family, so a unit that registers a record
// holding a Ptr<T> member never needs T's subtypes complete.
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {
namespace wire {
class ProtoWriter;
class ProtoReader;
}  // namespace wire

namespace record_io {
template <CommonLib::Record T>
void write_part(const T& v, wire::ProtoWriter& w);
template <CommonLib::Record T>
CommonLib::Ptr<T> read_part(CommonLib::Ptr<T> value, wire::ProtoReader& r);
}  // namespace record_io

namespace generated {
template <CommonLib::Record T>
CommonLib::Ptr<T> deep_copy(const CommonLib::Ptr<T>& src, CommonLib::Ptr<T> dst);
template <CommonLib::Record T>
bool deep_equals(const CommonLib::Ptr<T>& a, const CommonLib::Ptr<T>& b);
}  // namespace generated

struct TypeInfo;
template <class T>
const TypeInfo* type_info_of();
}  // namespace StoneFinchGames::TheGame

// The engines in four groups, so that a family too large for one unit can instantiate them over several.
#define KELVARN_RECORD_WRITER_(prefix, T)                                                                  \
    prefix template void ::StoneFinchGames::TheGame::record_io::write_part<T>(                             \
        const T&, ::StoneFinchGames::TheGame::wire::ProtoWriter&);
#define KELVARN_RECORD_READER_(prefix, T)                                                                  \
    prefix template auto ::StoneFinchGames::TheGame::record_io::read_part<T>(                              \
        ::StoneFinchGames::CommonLib::Ptr<T>, ::StoneFinchGames::TheGame::wire::ProtoReader&)              \
        ->::StoneFinchGames::CommonLib::Ptr<T>;
#define KELVARN_RECORD_COPY_(prefix, T)                                                                    \
    prefix template auto ::StoneFinchGames::TheGame::generated::deep_copy<T>(                              \
        const ::StoneFinchGames::CommonLib::Ptr<T>&, ::StoneFinchGames::CommonLib::Ptr<T>)                \
        ->::StoneFinchGames::CommonLib::Ptr<T>;                                                             \
    prefix template bool ::StoneFinchGames::TheGame::generated::deep_equals<T>(                            \
        const ::StoneFinchGames::CommonLib::Ptr<T>&, const ::StoneFinchGames::CommonLib::Ptr<T>&);
#define KELVARN_RECORD_REFLECTION_(prefix, T)                                                              \
    prefix template auto ::StoneFinchGames::CommonLib::value_ops<::StoneFinchGames::CommonLib::Ptr<T>>()  \
        ->const ::StoneFinchGames::CommonLib::ValueOps*;                                                    \
    prefix template auto ::StoneFinchGames::TheGame::type_info_of<T>()->const ::StoneFinchGames::TheGame::TypeInfo*;
#define KELVARN_RECORD_ENGINES_(prefix, T) \
    KELVARN_RECORD_WRITER_(prefix, T)      \
    KELVARN_RECORD_READER_(prefix, T)      \
    KELVARN_RECORD_COPY_(prefix, T)        \
    KELVARN_RECORD_REFLECTION_(prefix, T)

// In the family's header, after the member table of T.
#define KELVARN_EXTERN_RECORD_ENGINES(T) KELVARN_RECORD_ENGINES_(extern, T)
// In the one .cpp of the family that includes the engines (copy/generated.h) and every complete type
// they reach.
#define KELVARN_INSTANTIATE_RECORD_ENGINES(T) KELVARN_RECORD_ENGINES_(, T)
// The same, one group at a time (together they instantiate what KELVARN_INSTANTIATE_RECORD_ENGINES does).
#define KELVARN_INSTANTIATE_RECORD_WRITER(T) KELVARN_RECORD_WRITER_(, T)
#define KELVARN_INSTANTIATE_RECORD_READER(T) KELVARN_RECORD_READER_(, T)
#define KELVARN_INSTANTIATE_RECORD_COPY(T) KELVARN_RECORD_COPY_(, T)
#define KELVARN_INSTANTIATE_RECORD_REFLECTION(T) KELVARN_RECORD_REFLECTION_(, T)
