#pragma once
// ImmutableArray_s: a value wrapper around a plain array. Copies share one array; writing an element copies
// the array first, and every change of length goes through the `array` operations, which put a new array in
// place, so a change through one copy is never seen through another. An absent array and a zero-length one
// both mean empty.
#include <cstdint>

#include "core/array.h"
#include "core/array_helpers.h"
#include "core/list_helpers.h"
#include "core/value_traits.h"

namespace StoneFinchGames::CommonLib {

template <class T>
struct ImmutableArray_s {
    Array<T> items;  // possibly absent

    ImmutableArray_s() = default;
    // Holds a copy of the array (absent stays absent).
    explicit ImmutableArray_s(const Array<T>& arr) : items(utils::new_clone(arr)) {}

    void set(const Array<T>& arr) { items = utils::new_clone(arr); }
    void set(const List<T>& list) { items = list.ToArray(); }

    // The stored form: the elements themselves, read and written without a copy.
    const Array<T>& ZZOnlyForSerializationItems() const { return items; }
    void set_ZZOnlyForSerializationItems(const Array<T>& arr) { items = arr; }

    // A copy of the elements; a new zero-length array when empty.
    Array<T> to_array() const { return items.IsNull() ? Array<T>::New(0) : utils::new_clone(items); }
    int32_t Count() const { return items.length_or_zero(); }
    bool IsEmpty() const { return items.length_or_zero() == 0; }

    // IndexOutOfRangeException outside 0 .. Count-1.
    const T& get_Item(int32_t position) const {
        if (items.IsNull()) throw_index_out_of_range();
        return items[position];
    }
    const T& operator[](int32_t position) const { return get_Item(position); }
    // Writes through a fresh copy of the array unless the element there already equals the new one.
    void set_Item(int32_t position, const T& element) {
        if (value_equals(get_Item(position), element)) return;
        Array<T> copy = utils::new_clone(items);
        copy[position] = element;
        items = copy;
    }
    // The element, or the default value outside the array.
    T try_get(int32_t position) const { return utils::try_get_at(items, position); }

    void clear() { items = Array<T>(); }
    void add(const T& element) { array::add(items, element); }
    void add_unique(const T& element) { array::add_unique(items, element); }
    void add_range(const Array<T>& elements) { array::add_range(items, elements); }
    void remove_at(int32_t position) { array::remove_at(items, position); }
    void resize(int32_t length) { array::resize(items, length); }

    bool contains(const T& element) const { return utils::contains(items, element); }
    int32_t get_count(const T& element) const { return utils::get_count(items, element); }
    template <class Test>
    bool is_true_on_one(Test&& test) const {
        return utils::is_true_on_one(items, std::forward<Test>(test));
    }
    void check() const {}

    // Element by element; an absent array equals an empty one.
    bool Equals(const ImmutableArray_s& other) const { return utils::equals(items, other.items); }
    bool operator==(const ImmutableArray_s& other) const { return Equals(other); }
    bool operator!=(const ImmutableArray_s& other) const { return !Equals(other); }

    struct It {
        ImmutableArray_s list;  // shares the array
        int32_t index = -1;

        bool MoveNext() { return ++index < list.Count(); }
        const T& Current() const { return list.get_Item(index); }
    };
    It GetEnumerator() const { return It{*this, -1}; }

    const T* begin() const { return items.begin(); }
    const T* end() const { return items.end(); }
};

}  // namespace StoneFinchGames::CommonLib
