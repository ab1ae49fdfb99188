#pragma once
// DicoList: the insertion-ordered map of game data and game state. The list of KeyValue_s pairs is the
// content (its order is the order of enumeration, storage and comparison); the key-to-position index is
// derived data, emptied by every change and rebuilt under a lock by the first lookup after it, so that any
// number of threads may look keys up in a DicoList that nobody changes. Keys need not be unique: the last
// occurrence of a key wins a lookup.
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "core/array.h"
#include "core/exceptions.h"
#include "core/str.h"
#include "core/value_traits.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib {

template <class K, class V>
struct KeyValue_s {
    K key{};
    V value{};

    KeyValue_s() = default;
    KeyValue_s(K k, V v) : key(std::move(k)), value(std::move(v)) {}

    bool Equals(const KeyValue_s& o) const {
        return value_equals(key, o.key) && value_equals(value, o.value);
    }
    bool operator==(const KeyValue_s& o) const { return Equals(o); }
    bool operator!=(const KeyValue_s& o) const { return !Equals(o); }

    int32_t GetHashCode() const {
        return wrap::sub(wrap::sub(value_hash(value), wrap::mul(value_hash(key), 1521134295)), 975280778);
    }

    // "key: name", the value shown by its display name ("null" when absent).
    String ToString() const { return text_of(key) + ": " + display_name_of(value); }

    // Name of the pair for named lookups; setting it changes nothing.
    String Name() const { return ToString(); }
    void set_Name(const String&) {}
};

template <class K, class V>
class DicoList {
public:
    using Pair = KeyValue_s<K, V>;

    List<Pair> _list = List<Pair>::New();  // the pairs, in order
    List<K> _tempKeyList;                  // handed out by get_temp_key_list; absent until first needed

    DicoList() = default;
    explicit DicoList(int32_t capacity) : _list(List<Pair>::New(capacity)) {
        std::lock_guard<std::mutex> lock(lock_);
        _dico.reserve(static_cast<size_t>(capacity));
    }
    DicoList(const DicoList&) = delete;
    DicoList& operator=(const DicoList&) = delete;

    int32_t Count() const { return _list.Count(); }

    // A copy of the pair; ArgumentOutOfRangeException unless 0 <= position < Count.
    Pair get_Item(int32_t position) const { return _list[position]; }
    Pair operator[](int32_t position) const { return _list[position]; }
    // Empties the index, then writes the pair.
    void set_Item(int32_t position, const Pair& pair) {
        dico_clear();
        _list[position] = pair;
    }

    int32_t Add(const Pair& pair) {
        _list.Add(pair);
        dico_clear();
        return _list.Count() - 1;
    }
    int32_t Add(const K& key, const V& value) { return Add(Pair(key, value)); }

    // Inserts before the position (0 <= position <= Count).
    void insert(int32_t position, const Pair& pair) {
        _list.Insert(position, pair);
        dico_clear();
    }
    void remove_at(int32_t position) {
        _list.RemoveAt(position);
        dico_clear();
    }
    // Removes the first pair equal to it (key and value), if any; the index is emptied in every case.
    void remove(const Pair& pair) {
        const int32_t i = index_of(pair);
        if (i >= 0) _list.RemoveAt(i);
        dico_clear();
    }
    void clear() {
        _list.Clear();
        dico_clear();
    }

    // The position of the last pair with the key, or -1. Rebuilds the index when it is stale. An absent key
    // (no object) raises ArgumentNullException.
    int32_t index_of_key(const K& key) const {
        std::lock_guard<std::mutex> lock(lock_);
        if (_dico.empty()) {
            const int32_t n = _list.Count();
            for (int32_t i = 0; i < n; ++i) {
                const K& k = _list[i].key;
                if (!is_absent(k)) _dico.insert_or_assign(k, i);
            }
        }
        if (is_absent(key)) throw ArgumentNullException("Value cannot be null. (Parameter 'key')");
        const auto it = _dico.find(key);
        return it == _dico.end() ? -1 : it->second;
    }
    bool contains_key(const K& key) const { return index_of_key(key) >= 0; }
    bool try_get_value(const K& key, V& value) const {
        const int32_t i = index_of_key(key);
        if (i < 0) {
            value = V();
            return false;
        }
        value = _list[i].value;
        return true;
    }
    V get_by_key_or_default(const K& key) const {
        const int32_t i = index_of_key(key);
        return i < 0 ? V() : _list[i].value;
    }
    // Overwrites the pair of a present key in place (the index stays valid), else appends.
    void add_or_replace(const K& key, const V& value) {
        const int32_t i = index_of_key(key);
        if (i < 0) {
            _list.Add(Pair(key, value));
            dico_clear();
        } else {
            _list[i] = Pair(key, value);
        }
    }

    // The first position of an equal pair (linear scan), or -1.
    int32_t index_of(const Pair& pair) const {
        const int32_t n = _list.Count();
        for (int32_t i = 0; i < n; ++i)
            if (_list[i].Equals(pair)) return i;
        return -1;
    }
    bool contains(const Pair& pair) const { return index_of(pair) >= 0; }

    // The keys in list order, in one list object reused by every call on this DicoList: a snapshot valid
    // until the next call, for walking the keys while the DicoList changes.
    const List<K>& get_temp_key_list() {
        if (_tempKeyList.IsNull()) _tempKeyList = List<K>::New(_list.Count());
        _tempKeyList.Clear();
        for (const Pair& p : _list) _tempKeyList.Add(p.key);
        return _tempKeyList;
    }

    // Empties the index under its lock.
    void dico_clear() {
        std::lock_guard<std::mutex> lock(lock_);
        _dico.clear();
    }

    // Reads the live list by position and detects no change: pairs appended during the enumeration are
    // visited, and removing the current pair skips the one that followed it.
    struct Enumerator_s {
        const DicoList* dicoList = nullptr;
        int32_t index = -1;

        bool MoveNext() { return ++index < dicoList->Count(); }
        // ArgumentOutOfRangeException before the first step and after the last.
        Pair Current() const { return dicoList->_list[index]; }
        void Reset() { index = -1; }
    };
    Enumerator_s GetEnumerator() const { return Enumerator_s{this, -1}; }

    // Range-for with the Enumerator_s rules; yields copies of the pairs.
    class iterator {
    public:
        iterator(const DicoList* d, int32_t i) : d_(d), i_(i) {}
        Pair operator*() const { return d_->_list[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const iterator&) const { return i_ < d_->Count(); }

    private:
        const DicoList* d_;
        int32_t i_;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, 0); }

private:
    // The derived index (key -> position of its last occurrence); empty means stale. Guarded by lock_.
    struct KeyHasher {
        size_t operator()(const K& k) const { return static_cast<uint32_t>(value_hash(k)); }
    };
    struct KeyEquals {
        bool operator()(const K& a, const K& b) const { return value_equals(a, b); }
    };
    mutable std::unordered_map<K, int32_t, KeyHasher, KeyEquals> _dico;
    mutable std::mutex lock_;
};

}  // namespace StoneFinchGames::CommonLib
