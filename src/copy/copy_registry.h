#pragma once
// The two registries of the reflection module: from the exact run-time class of an object to its deep
// equality adapter and to its deep copy adapter. They are filled once at start-up by
// generated::load_generated_code, in the order of the registered list, and only read afterwards.
//
// A family binds its registered classes to their places in the list with KELVARN_BIND_COPY_TYPES in one
// of its .cpp files (the member table of each class states its copy_index). Binding only records the
// class; the registries are filled by load_generated_code, so the order of static initialisation does
// not matter.
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/dictionary.h"
#include "core/str.h"
#include "model/record_model.h"
#include "model/type_info.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Dictionary;

// The exact run-time class of an object, as the registries key it.
struct RuntimeType {
    const std::type_info* type = nullptr;

    bool operator==(const RuntimeType& o) const {
        return type == o.type || (type && o.type && *type == *o.type);
    }
    // By the address of the class's type descriptor: the program is linked statically, so each class has
    // one descriptor (type_info::hash_code would hash the class's mangled name on every lookup).
    int32_t GetHashCode() const {
        const auto a = reinterpret_cast<uintptr_t>(type);
        return static_cast<int32_t>(static_cast<uint32_t>(a ^ (a >> 32)));
    }
    // The class's full name, as error messages show it.
    String ToString() const;
};

template <class T>
RuntimeType runtime_type_of(const T& object) {
    return RuntimeType{&typeid(object)};
}

// Adapters take untyped references (null passes) and convert them to their class before calling the
// typed function; an object that is neither of the class nor of a subclass raises InvalidCastException.
using EqualsAdapter = bool (*)(const Object& a, const Object& b);
using CopyAdapter = Object (*)(const Object& src, const Object& dst);

// The full name of the run-time class of an object ("null" for none).
String object_type_name(const Object& object);

// Untyped references without reference-count traffic, for the per-object path of the engines.
namespace object_ref {
// A reference that does not own the object: valid while the caller holds `p`.
template <class T>
Object borrow(const Ptr<T>& p) {
    using R = CommonLib::record_root_t<T>;
    Object o;
    if (!p) return o;
    R* root = p.get();
    o.ptr = std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(root));
    o.type = type_info_of<R>();
    return o;
}
// An owning reference made by moving `p` in.
template <class T>
Object take(Ptr<T>&& p) {
    using R = CommonLib::record_root_t<T>;
    Object o;
    if (!p) return o;
    R* root = p.get();
    o.ptr = std::shared_ptr<void>(std::move(p), static_cast<void*>(root));
    o.type = type_info_of<R>();
    return o;
}
// The object as T, or null when absent or of another class: the exact class is tested first, the general
// subclass test only when that fails.
template <class T>
T* as_raw(const Object& o) {
    using R = CommonLib::record_root_t<T>;
    if (!o.ptr || o.type != type_info_of<R>()) return nullptr;
    R* root = static_cast<R*>(o.ptr.get());
    if constexpr (std::is_same_v<T, R>)
        return root;
    else if (typeid(*root) == typeid(T))
        return static_cast<T*>(root);
    else
        return dynamic_cast<T*>(root);
}
// The object as T, sharing its ownership (none for a borrowed object), or null.
template <class T>
Ptr<T> as(const Object& o) {
    T* t = as_raw<T>(o);
    return t ? Ptr<T>(o.ptr, t) : nullptr;
}
// As `as`, moving the ownership out of `o`.
template <class T>
Ptr<T> take_as(Object&& o) {
    T* t = as_raw<T>(o);
    return t ? Ptr<T>(std::move(o.ptr), t) : nullptr;
}
}  // namespace object_ref

namespace reflection {
// The registries. The indexer of each raises KeyNotFoundException for a class without an entry; Add
// raises ArgumentException for a class already present.
Dictionary<RuntimeType, EqualsAdapter>& generatedDeepEqualsByType();
Dictionary<RuntimeType, CopyAdapter>& generatedDeepCopyByType();
}  // namespace reflection

namespace generated {

// One registered class: its name, its run-time class and its two adapters.
struct TypeBinding {
    const char* full_name = "";  // "StoneFinchGames.TheGame.CharacterData+Hit"
    RuntimeType type;
    EqualsAdapter equals = nullptr;
    CopyAdapter copy = nullptr;
};

// "CharacterData::Hit" for "StoneFinchGames.TheGame.CharacterData+Hit".
String flattened_name(const char* full_name);

// Null when the class may be bound at the index, else why not (outside the list, another class's place).
String check_binding(int32_t index, const TypeBinding& binding);
// Records the class at its place in the registered list. A wrong index, a name that differs from the
// list's or a second class at one place is kept as an error that load_generated_code raises.
void bind_type(int32_t index, const TypeBinding& binding);
// The class bound at the index, or null.
const TypeBinding* bound_type(int32_t index);

// Adds the class's equality entry, then its copy entry. ArgumentException when a key is already present.
void add_entries(const TypeBinding& binding);

// Fills both registries with every bound class, in list order: for each, the equality entry then the copy
// entry. Called once at start-up; a second call fails on its first addition with the duplicate-key error.
// A binding error raises "Assert failed: ..." before anything is added.
void load_generated_code();

}  // namespace generated
}  // namespace StoneFinchGames::TheGame
