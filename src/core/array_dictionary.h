#pragma once
// ArrayDictionary: a fixed number of slots addressed by 0-based integer keys, compared slot by slot by
// identity and copied slot by slot.
#include <cstdint>

#include "core/array.h"
#include "core/exceptions.h"
#include "core/value_traits.h"

namespace StoneFinchGames::CommonLib {

template <class T>
struct ArrayDictionary {
    struct Entry {
        T value{};
    };
    Array<Entry> _array;

    ArrayDictionary() = default;
    explicit ArrayDictionary(int32_t slotCount) : _array(Array<Entry>::New(slotCount)) {}

    // IndexOutOfRangeException outside 0 .. Count-1.
    T& operator[](int32_t key) const { return _array[key].value; }
    const T& get(int32_t key) const { return _array[key].value; }
    void set(int32_t key, const T& value) const { _array[key].value = value; }
    int32_t Count() const { return _array.Length(); }

    // True when every slot of this table holds the very same object as the other's slot with that key; the
    // other needs at least as many slots (IndexOutOfRangeException otherwise), its further slots are ignored.
    bool sequence_equal(const ArrayDictionary& other) const {
        const int32_t n = Count();
        for (int32_t i = 0; i < n; ++i)
            if (!reference_equals(_array[i].value, other._array[i].value)) return false;
        return true;
    }
    // Every slot of this table into the other's slot with that key.
    void copy(const ArrayDictionary& other) const {
        const int32_t n = Count();
        for (int32_t i = 0; i < n; ++i) other._array[i].value = _array[i].value;
    }
};

}  // namespace StoneFinchGames::CommonLib
