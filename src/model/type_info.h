#pragma once
// The type registry of the record model: for every record type, enumeration and primitive that the
// model handles, its .NET-style full name, kind, base, subtypes with tags, model key and the
// type-erased entry points of the engines (create, keyed write, keyed read). Names follow the rules of
// the data file and the editors ("Outer..Inner", "List<int>", "Can not find type " + name).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/enum_info.h"
#include "core/exceptions.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Ptr;
using CommonLib::String;

namespace wire {
class ProtoWriter;
class ProtoReader;
}  // namespace wire

struct TypeInfo;

// A value of any model type, as the keyed operations take and return it. A class record is held by
// its family root (so any member of the family can be cast to the key's type); a value type or an
// enumeration is a box holding its own copy, which no keyed read ever writes to.
struct Object {
    std::shared_ptr<void> ptr;
    const TypeInfo* type = nullptr;  // class: the family root's info; value: the exact type

    explicit operator bool() const { return static_cast<bool>(ptr); }
    bool IsNull() const { return !ptr; }
    // The exact run-time type (for a class record, the most derived registered type).
    const TypeInfo* runtime_type() const;

    template <class T>
    static Object box(const Ptr<T>& p);
    template <class T>
    static Object box_value(T v);
    // The class record as T, or null when it is absent or of another type.
    template <class T>
    Ptr<T> as() const;
    // The boxed value; InvalidCastException when the box holds another type.
    template <class T>
    T unbox() const;
};

enum class TypeKind : int32_t { Class, Value, Enum, Primitive };

struct TypeInfo {
    std::type_index cpp_type = typeid(void);
    String full_name;         // "StoneFinchGames.TheGame.FunctionData+and"
    String namespace_name;    // "StoneFinchGames.TheGame"
    String name_path;         // "FunctionData+and", generic definitions "AssetRef_s`1"
    String name;              // the type's own name: "and"
    String display_name;      // the DisplayNameAttribute's name, or null
    String tag_display_name;  // the display name of the type's own TagAttribute, or null
    std::vector<const TypeInfo* (*)()> type_argument_fns;
    TypeKind kind = TypeKind::Class;
    bool is_abstract = false;
    const TypeInfo* (*base_fn)() = nullptr;
    std::vector<std::pair<int32_t, const TypeInfo* (*)()>> subtype_fns;
    int32_t copy_index = -1;
    const CommonLib::RecordView* (*view_fn)() = nullptr;
    const CommonLib::EnumInfo* enum_info = nullptr;
    // The run-time value operations of the type as the reflection walkers hold it (Ptr<T> for a class
    // record, T otherwise); null for the builtin types.
    const CommonLib::ValueOps* (*value_ops_fn)() = nullptr;

    // Engine entry points; absent for types the model cannot make or keyed-serialize.
    Object (*create)() = nullptr;
    // The exact run-time type of an object held by this (root) type.
    const std::type_info& (*dynamic_type)(const void* p) = nullptr;
    // True when the object (held by its family root or boxed) can be used as this type.
    bool (*accepts)(const Object& value) = nullptr;
    void (*write)(const Object& value, wire::ProtoWriter& writer) = nullptr;
    Object (*read)(const Object& value, wire::ProtoReader& reader) = nullptr;

    const TypeInfo* base() const { return base_fn ? base_fn() : nullptr; }
    std::vector<std::pair<int32_t, const TypeInfo*>> subtypes() const;
    std::vector<const TypeInfo*> type_arguments() const;
    const CommonLib::RecordView* view() const { return view_fn ? view_fn() : nullptr; }
    bool is_generic() const { return !type_argument_fns.empty(); }
    bool is_class() const { return kind == TypeKind::Class; }
    bool is_value_type() const { return kind != TypeKind::Class; }
    bool is_enum() const { return kind == TypeKind::Enum; }
    // True when this type is `other` or derives from it.
    bool derives_from(const TypeInfo* other) const;
    // The name under which the model's key table lists the type: "FunctionData::and",
    // "AssetRef_s<SpriteData>", "KeyValuePair<String, Int32>".
    String key_name() const;
    // The model key of the type itself (-1 when the model has none); computed once.
    int32_t own_key() const;
    mutable std::atomic<int32_t> cached_own_key{-2};
};

// The registry of all types of the model, in registration order.
namespace type_registry {
void add(const TypeInfo* info);
const TypeInfo* find(const std::type_info& t);
std::vector<const TypeInfo*> all();
// The number of registered types (grows as families register).
size_t count();
}  // namespace type_registry

// --- the reflection module's names and lookups ---
namespace reflection {
std::vector<const TypeInfo*> get_all_types_array();
std::vector<const TypeInfo*> get_all_classes_array();
// "Outer..Inner" (nested_yaml_mode) or "Outer.Inner"; type_name_alias turns String/Int32/UInt32 into
// string/int/uint; generic instances as "Name<Arg,Arg>".
String get_full_name_without_namespace(const TypeInfo* type, bool nested_types_yaml_mode,
                                       bool type_name_alias);
String get_nice_full_name(const TypeInfo* type);
// The first registered type with exactly this full name, or null.
const TypeInfo* get_type_by_full_name(const String& name);
// The first registered type named so in the data file form; Exception "Can not find type " + name.
const TypeInfo* get_type_by_full_name_without_namespace(const String& name);
// Walks up the record bases while they are registered classes.
const TypeInfo* get_topmost_base_type(const TypeInfo* type);
// The concrete registered classes usable where `type` is expected, in registration order.
std::vector<const TypeInfo*> get_instantiable_derived_class_array(const TypeInfo* type);
std::vector<const TypeInfo*> internal_get_instantiable_derived_class_array(const TypeInfo* type);
// The display name, computed once per type: the DisplayNameAttribute's name, else the type's own
// TagAttribute display name, else the type's own name; a generic instance "<Arg,Arg>"; "null" for none.
String get_display_name(const TypeInfo* type);
String compute_type_name(const TypeInfo* type);
}  // namespace reflection

// The builtin types that travel through the model: String, Int32, UInt32, Boolean, Int64, UInt64,
// Single, Double, Byte, Int16, UInt16.
template <class T>
const TypeInfo* primitive_type_info();
template <>
const TypeInfo* primitive_type_info<String>();
template <>
const TypeInfo* primitive_type_info<int32_t>();
template <>
const TypeInfo* primitive_type_info<uint32_t>();
template <>
const TypeInfo* primitive_type_info<bool>();
template <>
const TypeInfo* primitive_type_info<int64_t>();
template <>
const TypeInfo* primitive_type_info<uint64_t>();
template <>
const TypeInfo* primitive_type_info<float>();
template <>
const TypeInfo* primitive_type_info<double>();
template <>
const TypeInfo* primitive_type_info<uint8_t>();
template <>
const TypeInfo* primitive_type_info<int16_t>();
template <>
const TypeInfo* primitive_type_info<uint16_t>();

// The TypeInfo of a record type, an enumeration or a primitive, built on first use.
template <class T>
const TypeInfo* type_info_of();

}  // namespace StoneFinchGames::TheGame
