#pragma once
// The `array` module: operations on a plain array held in the caller's variable. Every change of length
// allocates a new array of exactly the new length and stores it into the variable (ensure_capacity is the
// one operation that leaves room). An absent array counts as length 0 where the operations say so.
//
// The array object a variable held before a change is never written: copies that share it (an
// ImmutableArray_s copy, an iterator) keep seeing their old contents.
#include <algorithm>
#include <cstdint>

#include "core/array.h"
#include "core/exceptions.h"
#include "core/ptr.h"
#include "core/value_traits.h"

namespace StoneFinchGames::CommonLib::array {

// The largest capacity the growth rule hands out.
inline constexpr int32_t maxArrayLength = 2146435071;  // 0x7FEFFFFF

// The growth rule shared with DynamicArray_s: 4 from empty, else double (capped), at least the requirement.
constexpr int32_t grown_capacity(int32_t current, int32_t required) {
    int32_t n = current == 0 ? 4 : static_cast<int32_t>(static_cast<uint32_t>(current) * 2u);
    if (static_cast<uint32_t>(n) > static_cast<uint32_t>(maxArrayLength)) n = maxArrayLength;
    if (n < required) n = required;
    return n;
}

// An absent array becomes a new one of the length; the same length keeps the very array object; otherwise a
// new array receives the first min(old, new) elements. A negative length raises ArgumentOutOfRangeException.
template <class T>
void resize(Array<T>& arr, int32_t length) {
    if (length < 0) throw ArgumentOutOfRangeException("Non-negative number required. (Parameter 'newSize')");
    if (arr.IsNull()) {
        arr = Array<T>::New(length);
        return;
    }
    const int32_t old = arr.Length();
    if (old == length) return;
    Array<T> fresh = Array<T>::New(length);
    const int32_t kept = std::min(old, length);
    for (int32_t i = 0; i < kept; ++i) fresh[i] = arr[i];
    arr = fresh;
}

template <class T>
void create_or_resize(Array<T>& arr, int32_t length) {
    if (arr.IsNull()) {
        if (length < 0)
            throw ArgumentOutOfRangeException("Non-negative number required. (Parameter 'newSize')");
        arr = Array<T>::New(length);
    } else {
        resize(arr, length);
    }
}

// One slot longer (an absent array becomes length 1); returns the new last position, which holds the default.
template <class T>
int32_t add(Array<T>& arr) {
    const int32_t position = arr.length_or_zero();
    resize(arr, position + 1);
    return position;
}

template <class T>
int32_t add(Array<T>& arr, const T& item) {
    const T copy = item;  // the item may live in the array being replaced
    const int32_t position = add(arr);
    arr[position] = copy;
    return position;
}

// The first position holding an element equal to the item, -1 when none (or absent).
template <class T>
int32_t index_of(const Array<T>& arr, const T& item) {
    const int32_t n = arr.length_or_zero();
    for (int32_t i = 0; i < n; ++i)
        if (value_equals(arr[i], item)) return i;
    return -1;
}

template <class T>
void add_unique(Array<T>& arr, const T& item) {
    if (index_of(arr, item) < 0) add(arr, item);
}

template <class T>
void add_range(Array<T>& arr, const Array<T>& items) {
    const int32_t n = items.length_or_zero();
    if (n == 0) return;
    const Array<T> source = items;  // keeps the items alive when they are arr itself
    const int32_t old = arr.length_or_zero();
    resize(arr, old + n);
    for (int32_t i = 0; i < n; ++i) arr[old + i] = source[i];
}

template <class T>
void add_range(Array<T>& arr, const List<T>& items) {
    const int32_t n = items.count_or_zero();
    if (n == 0) return;
    const int32_t old = arr.length_or_zero();
    resize(arr, old + n);
    for (int32_t i = 0; i < n; ++i) arr[old + i] = items[i];
}

// One slot longer with the item at the position; later elements move up. The array must exist and
// 0 <= position <= length holds, else IndexOutOfRangeException and the variable is unchanged.
template <class T>
void insert(Array<T>& arr, int32_t position, const T& item) {
    if (arr.IsNull()) throw_null_reference();
    const int32_t old = arr.Length();
    if (position < 0 || position > old) throw_index_out_of_range();
    Array<T> fresh = Array<T>::New(old + 1);
    for (int32_t i = 0; i < position; ++i) fresh[i] = arr[i];
    fresh[position] = item;
    for (int32_t i = position; i < old; ++i) fresh[i + 1] = arr[i];
    arr = fresh;
}

// One slot shorter without the element at the position; later elements move down. A negative position
// raises IndexOutOfRangeException, an empty array ArgumentOutOfRangeException (from the resize), and a
// position at or past the last slot removes the last element.
template <class T>
void remove_at(Array<T>& arr, int32_t position) {
    if (arr.IsNull()) throw_null_reference();
    const int32_t old = arr.Length();
    if (old == 0) resize(arr, -1);  // raises
    if (position < 0) throw_index_out_of_range();
    Array<T> fresh = Array<T>::New(old - 1);
    for (int32_t i = 0; i < old - 1; ++i) fresh[i] = arr[i < position ? i : i + 1];
    arr = fresh;
}

// Removes the first element equal to the item, if any.
template <class T>
void remove_value(Array<T>& arr, const T& item) {
    const int32_t i = index_of(arr, item);
    if (i >= 0) remove_at(arr, i);
}

// Makes the array at least `required` long with the growth rule; callers keep their own count of used slots.
template <class T>
void ensure_capacity(Array<T>& arr, int32_t required) {
    const int32_t c = arr.length_or_zero();
    if (c >= required) return;
    resize(arr, grown_capacity(c, required));
}

// For arrays of references: makes the array the length, then gives every slot without an object a new
// default-constructed one. Existing objects are kept.
template <class T>
void resize_and_fill(Array<Ptr<T>>& arr, int32_t length) {
    if (arr.IsNull()) {
        if (length < 0)
            throw ArgumentOutOfRangeException("Non-negative number required. (Parameter 'newSize')");
        arr = Array<Ptr<T>>::New(length);
    } else if (arr.Length() != length) {
        resize(arr, length);
    }
    for (int32_t i = 0; i < length; ++i)
        if (!arr[i]) arr[i] = make<T>();
}

}  // namespace StoneFinchGames::CommonLib::array
