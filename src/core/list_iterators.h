#pragma once
// Cursor iterators over a growable list (ListIt_s) and a plain array (ArrayIt_s) whose loop body may remove
// the current element and carry on:
//
//   for (auto it = ListIt_s<T>(timers); it.next();)
//       if (done(it.Value())) it.remove();
#include <cstdint>

#include "core/array.h"
#include "core/array_helpers.h"

namespace StoneFinchGames::CommonLib {

template <class T>
struct ListIt_s {
    List<T> list;  // not owned: the caller's list
    int32_t index = -1;

    ListIt_s() = default;
    explicit ListIt_s(const List<T>& l) : list(l), index(-1) {}

    // An iterator over a list of its own that is always empty.
    static ListIt_s empty() {
        static const List<T> nothing = List<T>::New();
        return ListIt_s(nothing);
    }

    // Steps on; true while the index is below the list's current count.
    bool next() { return ++index < list.Count(); }
    int32_t Index() const { return index; }
    // ArgumentOutOfRangeException unless 0 <= index < count.
    T& Value() const { return list[index]; }
    void set_Value(const T& v) const { list[index] = v; }
    // Removes the current element (later ones move down); the next step visits the one that moved in.
    void remove() {
        list.RemoveAt(index);
        --index;
    }
};

template <class T>
struct ArrayIt_s {
    CommonLib::Array<T> thisArray;
    int32_t index = -1;

    ArrayIt_s() = default;
    explicit ArrayIt_s(const CommonLib::Array<T>& a) : thisArray(a), index(-1) {}

    // An iterator over a zero-length array.
    static ArrayIt_s empty() {
        static const CommonLib::Array<T> nothing = CommonLib::Array<T>::New(0);
        return ArrayIt_s(nothing);
    }

    bool next() { return ++index < thisArray.Length(); }
    int32_t Index() const { return index; }
    const CommonLib::Array<T>& Array() const { return thisArray; }
    // IndexOutOfRangeException outside the array.
    T& Value() const { return thisArray[index]; }
    void set_Value(const T& v) const { thisArray[index] = v; }
    // Removes the current element from the caller's array variable, which receives a new array one shorter;
    // the iterator follows the new array.
    void remove(CommonLib::Array<T>& arr) {
        array::remove_at(arr, index);
        thisArray = arr;
        --index;
    }
};

}  // namespace StoneFinchGames::CommonLib
