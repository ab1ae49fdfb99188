#pragma once
// DynamicArray_s: a growable array held by value (storage plus count) whose storage is handed out
// directly, and ListOfStruct, the reference wrapper around one, reused from frame to frame. Freed slots are
// reset to the default value so that unused slots hold no references; the storage never shrinks by itself.
#include <cstdint>
#include <utility>

#include "core/array.h"
#include "core/array_helpers.h"
#include "core/exceptions.h"
#include "core/ptr.h"

namespace StoneFinchGames::CommonLib {

template <class T>
struct DynamicArray_s {
    // The zero-length storage shared by every empty DynamicArray_s of this element type.
    static const Array<T>& emptyArray() {
        static const Array<T> empty = Array<T>::New(0);
        return empty;
    }

    Array<T> array = emptyArray();  // the storage; its length is the capacity
    int32_t count = 0;              // used slots, from slot 0

    int32_t capacity() const { return array.Length(); }

    // Storage = the shared empty array; the count is not touched.
    void init() { array = emptyArray(); }
    // Storage = a new array of the capacity (the shared empty array for 0); the count is not touched.
    void init(int32_t capacity) { array = capacity == 0 ? emptyArray() : Array<T>::New(capacity); }

    // Exactly `capacity` slots keeping the first `count` elements; <= 0 returns to the shared empty storage.
    // A positive capacity below `count` raises ArgumentException.
    void set_capacity(int32_t capacity) {
        if (capacity == array.Length()) return;
        if (capacity <= 0) {
            array = emptyArray();
            return;
        }
        if (capacity < count)
            throw ArgumentException(
                "Destination array was not long enough. Check the destination index, length, and "
                "the array's lower bounds. (Parameter 'destinationArray')");
        Array<T> fresh = Array<T>::New(capacity);
        for (int32_t i = 0; i < count; ++i) fresh[i] = std::move(array[i]);
        array = fresh;
    }

    // The growth rule: 4 from empty, else double in 32 bits capped at maxArrayLength, at least `required`.
    static constexpr int32_t calculate_new_ensure_capacity(int32_t current, int32_t required) {
        return array::grown_capacity(current, required);
    }

    void ensure_capacity(int32_t required) {
        if (array.Length() < required) set_capacity(calculate_new_ensure_capacity(array.Length(), required));
    }

    void add(const T& item) {
        if (count == array.Length()) {
            const T copy = item;  // the item may be a slot of the storage being replaced
            ensure_capacity(count + 1);
            array[count] = copy;
        } else {
            array[count] = item;
        }
        ++count;
    }
    void add(T&& item) {
        if (count == array.Length()) ensure_capacity(count + 1);
        array[count] = std::move(item);
        ++count;
    }

    // Checked against the storage length, not against `count`: free slots inside the capacity are reachable.
    T& get_value(int32_t position) const { return array[position]; }
    void set_value(int32_t position, const T& item) { array[position] = item; }

    // The last used slot; IndexOutOfRangeException when empty.
    T& get_top() const { return array[count - 1]; }

    // Removes and returns the last element, resetting its slot; IndexOutOfRangeException when empty (the
    // count stays 0).
    T pop() {
        if (count <= 0) throw_index_out_of_range();
        --count;
        T item = std::move(array[count]);
        array[count] = T();
        return item;
    }

    // Later elements move down by one; the vacated last slot is reset. The position must be in 0 .. count-1
    // (IndexOutOfRangeException otherwise, nothing changed).
    void remove_at(int32_t position) {
        check_used(position);
        --count;
        for (int32_t i = position; i < count; ++i) array[i] = std::move(array[i + 1]);
        array[count] = T();
    }

    // The last element moves into the position; the vacated last slot is reset. Constant time, order lost.
    void unordered_remove_at(int32_t position) {
        check_used(position);
        --count;
        if (position < count) array[position] = std::move(array[count]);
        array[count] = T();
    }

    // Resets the used slots and sets the count to 0; the storage is kept.
    void clear() {
        if (count <= 0) return;
        for (int32_t i = 0; i < count; ++i) array[i] = T();
        count = 0;
    }

private:
    void check_used(int32_t position) const {
        if (position < 0 || position >= count) throw_index_out_of_range();
    }
};

template <class T>
class ListOfStruct {
public:
    DynamicArray_s<T> _array;

    ListOfStruct() = default;
    explicit ListOfStruct(int32_t capacity) { _array.init(capacity); }

    int32_t Count() const { return _array.count; }
    bool IsEmpty() const { return _array.count == 0; }
    // The storage itself: its length is the capacity; slots from Count on are free or stale.
    const CommonLib::Array<T>& Array() const { return _array.array; }

    void add(const T& item) { _array.add(item); }
    void add(T&& item) { _array.add(std::move(item)); }
    void add_range(const CommonLib::Array<T>& items) {
        const int32_t n = items.length_or_zero();
        if (n == 0) return;
        const CommonLib::Array<T> source = items;  // may be our own storage
        _array.ensure_capacity(_array.count + n);
        for (int32_t i = 0; i < n; ++i) _array.add(source[i]);
    }
    void clear() { _array.clear(); }
    void unordered_remove_at(int32_t position) { _array.unordered_remove_at(position); }

    // Sets the count without resetting any slot, growing with the growth rule when the capacity is below it;
    // for callers that overwrite every slot up to the new count.
    void set_count_without_clearing_memory(int32_t n) {
        if (n < 0) throw ArgumentOutOfRangeException("Non-negative number required. (Parameter 'count')");
        if (_array.array.Length() < n)
            _array.set_capacity(DynamicArray_s<T>::calculate_new_ensure_capacity(_array.array.Length(), n));
        _array.count = n;
    }

    // Visits the elements present when it starts; `remove` drops the current one and carries on.
    struct IteratorStruct {
        ListOfStruct* list = nullptr;
        int32_t index = -1;
        int32_t endCount = 0;

        // Advances on every call.
        bool MoveNext() { return ++index < endCount; }
        int32_t Index() const { return index; }
        T& Current() const { return list->_array.get_value(index); }
        void remove() {
            list->_array.remove_at(index);
            --index;
            --endCount;
        }
    };
    IteratorStruct Iterator() { return IteratorStruct{this, -1, _array.count}; }

    // Reads the live list by position: elements appended during the enumeration are visited.
    struct Enumerator {
        const ListOfStruct* list = nullptr;
        int32_t index = -1;

        bool MoveNext() { return ++index < list->_array.count; }
        T& Current() const { return list->_array.get_value(index); }  // checked against the capacity
        void Reset() { index = -1; }
        void Dispose() {}
    };
    Enumerator GetEnumerator() const { return Enumerator{this, -1}; }

    // Range-for over the live list with the Enumerator's rules.
    class iterator {
    public:
        iterator(const ListOfStruct* l, int32_t i) : list_(l), i_(i) {}
        T& operator*() const { return list_->_array.get_value(i_); }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const iterator&) const { return i_ < list_->_array.count; }

    private:
        const ListOfStruct* list_;
        int32_t i_;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, 0); }
};

}  // namespace StoneFinchGames::CommonLib
