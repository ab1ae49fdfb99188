#pragma once
// Dictionary<K,V>: a nullable, shared hash map that enumerates exactly like .NET's Dictionary:
// entries sit in one array in insertion order, a removed entry's slot goes on a free list, and the
// next insertion takes the most recently freed slot. Lookup hashing never decides an order.
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

// Hash used for lookup only. A type with GetHashCode() uses it; enums hash their value;
// everything else uses std::hash.
template <class K>
struct KeyHash {
    size_t operator()(const K& k) const {
        if constexpr (requires { k.GetHashCode(); }) {
            return static_cast<size_t>(static_cast<uint32_t>(k.GetHashCode()));
        } else if constexpr (std::is_enum_v<K>) {
            return std::hash<std::underlying_type_t<K>>()(static_cast<std::underlying_type_t<K>>(k));
        } else {
            return std::hash<K>()(k);
        }
    }
};

template <class K, class V>
struct KeyValuePair {
    K Key;
    V Value;
};

// Text of a key for error messages.
template <class K>
String key_text(const K& k) {
    if constexpr (std::is_same_v<K, String>) {
        return k;
    } else if constexpr (std::is_arithmetic_v<K>) {
        return String(std::to_string(k));
    } else if constexpr (std::is_enum_v<K>) {
        return String(std::to_string(static_cast<std::underlying_type_t<K>>(k)));
    } else if constexpr (requires { k.ToString(); }) {
        return k.ToString();
    } else {
        return String("?");
    }
}

template <class K, class V>
class Dictionary {
    struct Entry {
        std::optional<KeyValuePair<K, V>> kv;
    };
    struct Data {
        std::vector<Entry> entries;
        std::vector<int32_t> free;  // most recently freed last
        std::unordered_map<K, int32_t, KeyHash<K>> index;
        // Counts the additions of new keys: an enumeration started before one refuses to go on. Replacing
        // a value, removing and clearing do not count (they leave an enumeration valid, as in .NET).
        int32_t version = 0;
    };

public:
    using Pair = KeyValuePair<K, V>;

    Dictionary() = default;  // null
    Dictionary(std::nullptr_t) {}
    static Dictionary New() {
        Dictionary d;
        d.p_ = std::make_shared<Data>();
        return d;
    }

    bool IsNull() const { return !p_; }
    explicit operator bool() const { return static_cast<bool>(p_); }
    int32_t Count() const { return static_cast<int32_t>(data().index.size()); }
    int32_t count_or_zero() const { return p_ ? static_cast<int32_t>(p_->index.size()) : 0; }

    // Add: a present key raises ArgumentException.
    void Add(const K& k, V v) const {
        check_key(k);
        Data& d = data();
        if (d.index.count(k))
            throw ArgumentException("An item with the same key has already been added. Key: " + key_text(k));
        insert_new(d, k, std::move(v));
    }
    bool TryAdd(const K& k, V v) const {
        check_key(k);
        Data& d = data();
        if (d.index.count(k)) return false;
        insert_new(d, k, std::move(v));
        return true;
    }
    // Indexer set: replaces the value in place or adds.
    void set(const K& k, V v) const {
        check_key(k);
        Data& d = data();
        auto it = d.index.find(k);
        if (it != d.index.end()) d.entries[static_cast<size_t>(it->second)].kv->Value = std::move(v);
        else insert_new(d, k, std::move(v));
    }
    // Indexer get: a missing key raises KeyNotFoundException.
    V& operator[](const K& k) const {
        check_key(k);
        Data& d = data();
        auto it = d.index.find(k);
        if (it == d.index.end())
            throw KeyNotFoundException("The given key '" + key_text(k) + "' was not present in the dictionary.");
        return d.entries[static_cast<size_t>(it->second)].kv->Value;
    }
    bool TryGetValue(const K& k, V& out) const {
        check_key(k);
        Data& d = data();
        auto it = d.index.find(k);
        if (it == d.index.end()) {
            out = V();
            return false;
        }
        out = d.entries[static_cast<size_t>(it->second)].kv->Value;
        return true;
    }
    V* find(const K& k) const {
        check_key(k);
        Data& d = data();
        auto it = d.index.find(k);
        return it == d.index.end() ? nullptr : &d.entries[static_cast<size_t>(it->second)].kv->Value;
    }
    bool ContainsKey(const K& k) const {
        check_key(k);
        return data().index.count(k) != 0;
    }
    bool Remove(const K& k) const {
        check_key(k);
        Data& d = data();
        auto it = d.index.find(k);
        if (it == d.index.end()) return false;
        const int32_t slot = it->second;
        d.index.erase(it);
        d.entries[static_cast<size_t>(slot)].kv.reset();
        d.free.push_back(slot);
        return true;
    }
    void Clear() const {
        Data& d = data();
        d.entries.clear();
        d.free.clear();
        d.index.clear();
    }

    // Enumeration in entry order. A key added while enumerating makes the next step raise
    // InvalidOperationException, as .NET's enumerator does.
    class iterator {
    public:
        iterator(const Data* d, size_t i) : d_(d), i_(i), version_(d ? d->version : 0) { skip(); }
        Pair& operator*() const { return const_cast<Pair&>(*d_->entries[i_].kv); }
        Pair* operator->() const { return &**this; }
        iterator& operator++() {
            if (d_ && d_->version != version_)
                throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
            ++i_;
            skip();
            return *this;
        }
        // Past the last entry as the array stands now (a clear during the walk ends it).
        bool done() const { return !d_ || i_ >= d_->entries.size(); }
        bool operator==(const iterator& o) const {
            return done() || o.done() ? done() == o.done() : i_ == o.i_;
        }
        bool operator!=(const iterator& o) const { return !(*this == o); }

    private:
        void skip() {
            while (d_ && i_ < d_->entries.size() && !d_->entries[i_].kv) ++i_;
        }
        const Data* d_;
        size_t i_;
        int32_t version_;
    };
    iterator begin() const { return iterator(p_.get(), 0); }
    iterator end() const { return iterator(p_.get(), p_ ? p_->entries.size() : 0); }

    bool same(const Dictionary& o) const { return p_ == o.p_; }
    const void* identity() const { return p_.get(); }

private:
    Data& data() const {
        if (!p_) throw_null_reference();
        return *p_;
    }
    // A null key (a null text, a null reference) raises ArgumentNullException, as .NET does.
    static void check_key(const K& k) {
        if constexpr (requires { k.IsNull(); }) {
            if (k.IsNull()) throw ArgumentNullException("Value cannot be null. (Parameter 'key')");
        }
    }
    static void insert_new(Data& d, const K& k, V v) {
        d.version = static_cast<int32_t>(static_cast<uint32_t>(d.version) + 1u);
        int32_t slot;
        if (!d.free.empty()) {
            slot = d.free.back();
            d.free.pop_back();
        } else {
            slot = static_cast<int32_t>(d.entries.size());
            d.entries.emplace_back();
        }
        d.entries[static_cast<size_t>(slot)].kv.emplace(Pair{k, std::move(v)});
        d.index.emplace(k, slot);
    }
    std::shared_ptr<Data> p_;
};

}  // namespace StoneFinchGames::CommonLib
