#pragma once
// Array<T> (.NET T[]) and List<T> (.NET List<T>): nullable, shared by reference, bounds-checked.
// A default-constructed Array or List is null; New() makes an instance.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib {

namespace detail {
// std::vector<bool> has no bool&; arrays of bool are stored as one-byte cells instead.
struct BoolCell {
    bool v = false;
    BoolCell() = default;
    BoolCell(bool b) : v(b) {}
    bool operator==(const BoolCell&) const = default;
};
template <class T>
using Cell = std::conditional_t<std::is_same_v<T, bool>, BoolCell, T>;
static_assert(sizeof(BoolCell) == sizeof(bool));

// The shared, nullable cell storage that Array and List are views of.
template <class T>
class SharedCells {
public:
    using value_type = T;
    using Storage = std::vector<Cell<T>>;

    bool IsNull() const { return !p_; }
    explicit operator bool() const { return static_cast<bool>(p_); }

    T* begin() const { return data(); }
    T* end() const { return data() + (p_ ? p_->size() : 0); }
    T* data() const { return p_ ? reinterpret_cast<T*>(p_->data()) : nullptr; }

    // Reference identity (C# == on arrays and lists).
    bool same(const SharedCells& o) const { return p_ == o.p_; }
    const void* identity() const { return p_.get(); }

protected:
    Storage& storage() const {
        if (!p_) throw_null_reference();
        return *p_;
    }
    static T& ref(Cell<T>& c) {
        if constexpr (std::is_same_v<T, bool>) return c.v;
        else return c;
    }
    std::shared_ptr<Storage> p_;
};
}  // namespace detail

template <class T>
class Array : public detail::SharedCells<T> {
    using Base = detail::SharedCells<T>;
    using Base::p_;
    using Base::ref;
    using Base::storage;

public:
    using typename Base::Storage;
    using Base::begin;
    using Base::data;
    using Base::end;

    Array() = default;  // null
    Array(std::nullptr_t) {}
    Array(std::initializer_list<T> init) { p_ = std::make_shared<Storage>(init.begin(), init.end()); }
    // new T[length]: every element default-constructed.
    static Array New(int32_t length) {
        if (length < 0) throw OverflowException("Arithmetic operation resulted in an overflow.");
        Array a;
        a.p_ = std::make_shared<Storage>(static_cast<size_t>(length));
        return a;
    }
    template <class It>
    static Array from(It first, It last) {
        Array a;
        a.p_ = std::make_shared<Storage>(first, last);
        return a;
    }

    int32_t Length() const { return static_cast<int32_t>(storage().size()); }
    // Length, or 0 for a null array.
    int32_t length_or_zero() const { return p_ ? static_cast<int32_t>(p_->size()) : 0; }

    T& operator[](int32_t i) const {
        Storage& s = storage();
        if (i < 0 || static_cast<size_t>(i) >= s.size()) throw_index_out_of_range();
        return ref(s[static_cast<size_t>(i)]);
    }



};

template <class T>
class List : public detail::SharedCells<T> {
    using Base = detail::SharedCells<T>;
    using Base::p_;
    using Base::ref;
    using Base::storage;

public:
    using typename Base::Storage;
    using Base::begin;
    using Base::data;
    using Base::end;

    List() = default;  // null
    List(std::nullptr_t) {}
    List(std::initializer_list<T> init) { p_ = std::make_shared<Storage>(init.begin(), init.end()); }
    static List New() {
        List l;
        l.p_ = std::make_shared<Storage>();
        return l;
    }
    static List New(int32_t capacity) {
        if (capacity < 0) throw_argument_out_of_range("capacity");
        List l = New();
        l.p_->reserve(static_cast<size_t>(capacity));
        return l;
    }
    template <class It>
    static List from(It first, It last) {
        List l;
        l.p_ = std::make_shared<Storage>(first, last);
        return l;
    }

    int32_t Count() const { return static_cast<int32_t>(storage().size()); }
    // Count, or 0 for a null list.
    int32_t count_or_zero() const { return p_ ? static_cast<int32_t>(p_->size()) : 0; }
    int32_t Capacity() const { return static_cast<int32_t>(storage().capacity()); }
    // Capacity setter: exactly the given number of slots; below Count raises ArgumentOutOfRangeException.
    void set_Capacity(int32_t capacity) const {
        Storage& s = storage();
        if (capacity < 0 || static_cast<size_t>(capacity) < s.size()) {
            throw ArgumentOutOfRangeException(
                "capacity was less than the current size. (Parameter 'value')");
        }
        if (static_cast<size_t>(capacity) == s.capacity()) return;
        Storage fresh;
        fresh.reserve(static_cast<size_t>(capacity));
        for (auto& c : s) fresh.push_back(std::move(c));
        s.swap(fresh);
    }

    T& operator[](int32_t i) const {
        Storage& s = storage();
        if (i < 0 || static_cast<size_t>(i) >= s.size()) throw_argument_out_of_range("index");
        return ref(s[static_cast<size_t>(i)]);
    }

    void Add(T v) const { storage().push_back(std::move(v)); }
    template <class Range>
    void AddRange(const Range& r) const {
        Storage& s = storage();
        for (const auto& v : r) s.push_back(v);
    }
    void Insert(int32_t i, T v) const {
        Storage& s = storage();
        if (i < 0 || static_cast<size_t>(i) > s.size()) throw_argument_out_of_range("index");
        s.insert(s.begin() + i, std::move(v));
    }
    void RemoveAt(int32_t i) const {
        Storage& s = storage();
        if (i < 0 || static_cast<size_t>(i) >= s.size()) throw_argument_out_of_range("index");
        s.erase(s.begin() + i);
    }
    void RemoveRange(int32_t index, int32_t count) const {
        Storage& s = storage();
        if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > s.size())
            throw_argument_out_of_range("index");
        s.erase(s.begin() + index, s.begin() + index + count);
    }
    int32_t IndexOf(const T& v) const {
        Storage& s = storage();
        for (size_t i = 0; i < s.size(); ++i)
            if (ref(s[i]) == v) return static_cast<int32_t>(i);
        return -1;
    }
    bool Contains(const T& v) const { return IndexOf(v) >= 0; }
    bool Remove(const T& v) const {
        const int32_t i = IndexOf(v);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }
    void Clear() const { storage().clear(); }
    void Reverse() const { std::reverse(storage().begin(), storage().end()); }
    Array<T> ToArray() const { return Array<T>::from(begin(), end()); }



};

}  // namespace StoneFinchGames::CommonLib
