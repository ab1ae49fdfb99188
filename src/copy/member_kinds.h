#pragma once
// The kinds of members that the copy and equality engines tell apart, and the guard that stops them on a
// cyclic source in debug builds.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/array.h"
#include "core/dico_list.h"
#include "core/dictionary.h"
#include "core/exceptions.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "model/record_io.h"

// Debug builds check that the copy and the comparison never enter an object they are already inside.
#ifndef KELVARN_COPY_CYCLE_CHECK
#ifdef NDEBUG
#define KELVARN_COPY_CYCLE_CHECK 0
#else
#define KELVARN_COPY_CYCLE_CHECK 1
#endif
#endif

namespace StoneFinchGames::TheGame::copy_kinds {

using CommonLib::Array;
using CommonLib::DicoList;
using CommonLib::Dictionary;
using CommonLib::KeyValue_s;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::Record;
using CommonLib::RecordTraits;
using CommonLib::String;

template <class T>
struct array_of : std::false_type {};
template <class E>
struct array_of<Array<E>> : std::true_type {
    using element = E;
};
template <class T>
struct list_of : std::false_type {};
template <class E>
struct list_of<List<E>> : std::true_type {
    using element = E;
};
template <class T>
using dictionary_of = record_io::is_dictionary<T>;
template <class T>
struct dico_list_of : std::false_type {};
template <class K, class V>
struct dico_list_of<Ptr<DicoList<K, V>>> : std::true_type {
    using key = K;
    using mapped = V;
};
template <class T>
struct key_value_of : std::false_type {};
template <class K, class V>
struct key_value_of<KeyValue_s<K, V>> : std::true_type {};

// A class record held by reference; a DicoList has rules of its own.
template <class T>
concept ClassRecordPtr = record_io::ClassRecordPtr<T> && !dico_list_of<T>::value;
template <class T>
using class_of = typename record_io::is_ptr<T>::element;
template <class T>
concept ValueRecord = record_io::ValueRecord<T>;
// Numbers, enumerations and other plain values without a member table: assigned and compared whole.
template <class T>
concept PlainValue = !Record<T> && !std::is_same_v<T, String> && !record_io::is_ptr<T>::value &&
                     !array_of<T>::value && !list_of<T>::value && !dictionary_of<T>::value &&
                     !key_value_of<T>::value && std::is_trivially_copyable_v<T>;

// The number of elements of an array, list or DicoList, 0 for a null one.
template <class C>
int32_t count_or_zero(const C& c) {
    if constexpr (array_of<C>::value)
        return c.length_or_zero();
    else if constexpr (dico_list_of<C>::value)
        return c ? c->Count() : 0;
    else
        return c.count_or_zero();
}

template <Record T>
constexpr bool is_abstract_record() {
    return RecordTraits<T>::is_abstract || std::is_abstract_v<T>;
}

template <class D>
constexpr bool member_is_copied(const D& d) {
    return (d.flags & CommonLib::member_no_copy) == 0;
}

// The objects whose members are being walked on this thread, outermost first.
#if KELVARN_COPY_CYCLE_CHECK
[[noreturn]] void throw_cycle(const char* operation, const std::type_info& type);

class PathGuard {
public:
    PathGuard(const void* object, const char* operation, const std::type_info& type) {
        std::vector<const void*>& p = path();
        if (std::find(p.begin(), p.end(), object) != p.end()) throw_cycle(operation, type);
        p.push_back(object);
    }
    ~PathGuard() { path().pop_back(); }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;

private:
    static std::vector<const void*>& path() {
        thread_local std::vector<const void*> p;
        return p;
    }
};
#define KELVARN_COPY_PATH_GUARD(object, operation)                                               \
    ::StoneFinchGames::TheGame::copy_kinds::PathGuard kelvarn_path_guard_((object), (operation), \
                                                                          typeid(*(object)))
#else
#define KELVARN_COPY_PATH_GUARD(object, operation) static_cast<void>(0)
#endif

}  // namespace StoneFinchGames::TheGame::copy_kinds
