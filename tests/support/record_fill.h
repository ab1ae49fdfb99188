#pragma once
// Fills every record member of an object with non-default values derived from a running seed, for the
// property tests of record families: numbers, flags, enumerations (a declared value other than the
// default where there is one), texts, fixed-point values, value records (asset references among them),
// arrays and lists of these (two elements each), DicoLists (two pairs) and, to a bounded depth, nested
// concrete class records. Members of abstract or polymorphic class types are left to the test, which
// picks their runtime types itself.
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/array.h"
#include "core/dico_list.h"
#include "core/enum_info.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "model/record_io.h"

namespace StoneFinchGames::TheGame::testing {

class RecordFiller {
public:
    explicit RecordFiller(int32_t seed = 1, int32_t max_depth = 2) : seed_(seed), max_depth_(max_depth) {}

    template <CommonLib::Record T>
    void fill(T& o) {
        CommonLib::for_each_member<T>([&](const auto& d) {
            using D = std::remove_cvref_t<decltype(d)>;
            using Owner = typename D::owner_type;
            using V = typename D::value_type;
            Owner& owner = static_cast<Owner&>(o);
            V value = d.get(owner);
            if (make(value)) d.set(owner, std::move(value));
        });
    }

    template <CommonLib::Record T>
    CommonLib::Ptr<T> filled() {
        auto p = record_io::create_record<T>(nullptr);
        fill(*p);
        return p;
    }

    int32_t next() { return ++seed_; }

private:
    template <class X>
    struct is_array : std::false_type {};
    template <class E>
    struct is_array<CommonLib::Array<E>> : std::true_type {
        using element = E;
    };
    template <class X>
    struct is_list : std::false_type {};
    template <class E>
    struct is_list<CommonLib::List<E>> : std::true_type {
        using element = E;
    };
    template <class X>
    struct is_dico : std::false_type {};
    template <class K, class W>
    struct is_dico<CommonLib::Ptr<CommonLib::DicoList<K, W>>> : std::true_type {
        using key = K;
        using mapped = W;
    };

    // Sets `v` to a fresh value; false when the kind is left alone.
    template <class V>
    bool make(V& v) {
        if constexpr (std::is_same_v<V, bool>) {
            v = !v;
            return true;
        } else if constexpr (std::is_integral_v<V>) {
            v = static_cast<V>(next() % 100 + 2);
            return true;
        } else if constexpr (std::is_floating_point_v<V>) {
            v = static_cast<V>(next()) + static_cast<V>(0.5);
            return true;
        } else if constexpr (CommonLib::DescribedEnum<V>) {
            const auto& info = CommonLib::enum_info<V>();
            for (const auto& m : info.members) {
                if (m.value != static_cast<int32_t>(v)) {
                    v = static_cast<V>(m.value);
                    return true;
                }
            }
            return false;
        } else if constexpr (std::is_same_v<V, CommonLib::String>) {
            v = CommonLib::String("text" + std::to_string(next()));
            return true;
        } else if constexpr (std::is_same_v<V, CommonLib::Fix>) {
            v = CommonLib::Fix::from_raw(next() * 4099);
            return true;
        } else if constexpr (is_array<V>::value) {
            V a = V::New(2);
            for (int32_t i = 0; i < 2; ++i)
                if (!make(a[i])) return false;
            v = a;
            return true;
        } else if constexpr (is_list<V>::value) {
            using E = typename is_list<V>::element;
            V l = V::New();
            for (int32_t i = 0; i < 2; ++i) {
                E e{};
                if (!make(e)) return false;
                l.Add(std::move(e));
            }
            v = l;
            return true;
        } else if constexpr (is_dico<V>::value) {
            using K = typename is_dico<V>::key;
            using W = typename is_dico<V>::mapped;
            auto d = CommonLib::make<CommonLib::DicoList<K, W>>();
            for (int32_t i = 0; i < 2; ++i) {
                K k{};
                W w{};
                if (!make(k) || !make(w)) return false;
                d->Add(k, w);
            }
            v = d;
            return true;
        } else if constexpr (record_io::ClassRecordPtr<V>) {
            using C = typename record_io::is_ptr<V>::element;
            if constexpr (CommonLib::RecordTraits<C>::is_abstract || std::is_abstract_v<C> ||
                          CommonLib::record_has_subtypes<C>()) {
                return false;
            } else {
                if (depth_ >= max_depth_) return false;
                ++depth_;
                v = filled<C>();
                --depth_;
                return true;
            }
        } else if constexpr (CommonLib::Record<V>) {
            fill(v);  // a value record: no cycle possible
            return true;
        } else {
            return false;
        }
    }

    int32_t seed_;
    int32_t max_depth_;
    int32_t depth_ = 0;
};

}  // namespace StoneFinchGames::TheGame::testing
