#pragma once
// The adapters through which the registries reach the typed copy and equality of a registered class,
// and the binding of a family's registered classes to their places in the list.
//
//   KELVARN_BIND_COPY_TYPES(GameState, PlayerState, ...)   // in one .cpp of the family
//
// binds each class at the copy_index its member table states; generated::load_generated_code (start-up)
// then puts their adapters into the registries in list order.
#include <type_traits>

#include "copy/copy_registry.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "model/record_model.h"

namespace StoneFinchGames::TheGame::generated {

// An untyped reference as T: null passes; an object of exactly T or of a class derived from T passes
// unchanged; anything else raises InvalidCastException.
template <CommonLib::Record T>
Ptr<T> convert_argument(const Object& o) {
    if (!o) return nullptr;
    Ptr<T> typed = object_ref::as<T>(o);
    if (!typed) record_io::throw_invalid_cast(object_type_name(o), RecordTraits<T>::full_name);
    return typed;
}

// Both arguments are converted, the first before the second, before anything is compared.
template <CommonLib::Record T>
bool equals_adapter(const Object& a, const Object& b) {
    const Ptr<T> ta = convert_argument<T>(a);
    const Ptr<T> tb = convert_argument<T>(b);
    return deep_equals<T>(ta, tb);
}

// Both arguments are converted before anything is copied; the result is the typed copy's.
template <CommonLib::Record T>
Object copy_adapter(const Object& src, const Object& dst) {
    const Ptr<T> ts = convert_argument<T>(src);
    Ptr<T> td = convert_argument<T>(dst);
    return object_ref::take(deep_copy<T>(ts, std::move(td)));
}

template <CommonLib::Record T>
TypeBinding binding_of() {
    TypeBinding b;
    b.full_name = RecordTraits<T>::full_name;
    b.type = RuntimeType{&typeid(T)};
    b.equals = &equals_adapter<T>;
    b.copy = &copy_adapter<T>;
    return b;
}

// Binds each class at the index its member table states.
template <CommonLib::Record... T>
void bind_types() {
    (bind_type(RecordTraits<T>::copy_index, binding_of<T>()), ...);
}

// Adds the entries of classes that are not in the registered list (tools and tests), in the given order.
template <CommonLib::Record... T>
void register_types() {
    (add_entries(binding_of<T>()), ...);
}

}  // namespace StoneFinchGames::TheGame::generated

#define KELVARN_BIND_COPY_TYPES_CAT2(a, b) a##b
#define KELVARN_BIND_COPY_TYPES_CAT(a, b) KELVARN_BIND_COPY_TYPES_CAT2(a, b)
#define KELVARN_BIND_COPY_TYPES(...)                                             \
    namespace {                                                                  \
    const bool KELVARN_BIND_COPY_TYPES_CAT(kelvarn_copy_bound_, __LINE__) = [] { \
        ::StoneFinchGames::TheGame::generated::bind_types<__VA_ARGS__>();        \
        return true;                                                             \
    }();                                                                         \
    }
