#pragma once
// Helpers of the script-function tests: the registries loaded once, bytes of a script function written
// as a record of its own, a reader over bytes, and a filler that gives every member of a record a value
// other than its default (script functions held get a small concrete function).
#include <cstdint>
#include <mutex>
#include <type_traits>
#include <vector>

#include "copy/copy_registry.h"
#include "core/enum_info.h"
#include "level/level_object_ref.h"
#include "model/record_io.h"
#include "script/all_functions.h"

namespace StoneFinchGames::TheGame::function_tests {

using Bytes = std::vector<uint8_t>;
using CommonLib::Array;
using CommonLib::Fix;
using CommonLib::make;
using CommonLib::Ptr;
using CommonLib::String;

inline void load_registries() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (reflection::generatedDeepCopyByType().Count() == 0) generated::load_generated_code();
    });
}

// A script function's message as a record of its own: one field, the class's tag around its message.
inline Bytes fn_bytes(const FunctionData& f) {
    wire::ProtoWriter w;
    record_io::write_part<FunctionData>(f, w);
    return w.take();
}

inline Ptr<FunctionData> read_fn(const Bytes& b, Ptr<FunctionData> into = nullptr) {
    wire::ProtoReader r(b);
    Ptr<FunctionData> f = record_io::read_part<FunctionData>(std::move(into), r);
    if (!r.at_end()) r.ThrowFormat("Unconsumed buffer data");
    return f;
}

// Gives every tagged member of a record a value other than its default, derived from a running seed.
class Filler {
public:
    explicit Filler(int32_t seed, int32_t depth = 2) : seed_(seed), depth_(depth) {}

    template <CommonLib::Record T>
    void fill(T& o) {
        CommonLib::for_each_member<T>([&](const auto& d) {
            using D = std::remove_cvref_t<decltype(d)>;
            using Owner = typename D::owner_type;
            auto value = d.get(static_cast<Owner&>(o));
            make_value(value);
            d.set(static_cast<Owner&>(o), std::move(value));
        });
    }

private:
    template <class X>
    struct array_of : std::false_type {};
    template <class E>
    struct array_of<Array<E>> : std::true_type {
        using element = E;
    };
    template <class X>
    struct dico_of : std::false_type {};
    template <class K, class V>
    struct dico_of<Ptr<CommonLib::DicoList<K, V>>> : std::true_type {
        using key = K;
        using value = V;
    };

    int32_t next() { return ++seed_; }

    template <class V>
    void make_value(V& v) {
        if constexpr (std::is_same_v<V, bool>) {
            v = !v;
        } else if constexpr (std::is_integral_v<V>) {
            v = static_cast<V>(next() % 90 + 3);
        } else if constexpr (std::is_floating_point_v<V>) {
            v = static_cast<V>(next()) + static_cast<V>(0.25);
        } else if constexpr (CommonLib::DescribedEnum<V>) {
            const auto& info = CommonLib::enum_info<V>();
            const auto n = info.members.size();
            // A declared value other than the current one, picked by the seed.
            for (size_t i = 0; i < n; ++i) {
                const auto& m = info.members[(static_cast<size_t>(next()) + i) % n];
                if (m.value != static_cast<int32_t>(v)) {
                    v = static_cast<V>(m.value);
                    return;
                }
            }
        } else if constexpr (std::is_same_v<V, String>) {
            v = String("t" + std::to_string(next()));
        } else if constexpr (std::is_same_v<V, Fix>) {
            v = Fix::from_raw(next() * 32768 + 7);
        } else if constexpr (std::is_same_v<V, Ptr<FunctionData>>) {
            if (depth_ <= 0) return;
            auto b = make<FunctionData::wait>();
            b->waitTime = next();
            b->_globalId = 40 + seed_;  // never part of the record
            v = b;
        } else if constexpr (array_of<V>::value) {
            using E = typename array_of<V>::element;
            V a = V::New(2);
            for (int32_t i = 0; i < 2; ++i) {
                E e{};
                if constexpr (record_io::is_ptr<E>::value && !std::is_same_v<E, Ptr<FunctionData>>) {
                    using C = typename record_io::is_ptr<E>::element;
                    if constexpr (!CommonLib::RecordTraits<C>::is_abstract) e = make<C>();
                }
                make_value(e);
                a[i] = e;
            }
            v = a;
        } else if constexpr (dico_of<V>::value) {
            v = make<CommonLib::DicoList<typename dico_of<V>::key, typename dico_of<V>::value>>();
            for (int32_t i = 0; i < 2; ++i) {
                typename dico_of<V>::key k{};
                typename dico_of<V>::value x{};
                make_value(k);
                make_value(x);
                v->Add(k, x);
            }
        } else if constexpr (record_io::is_ptr<V>::value) {
            using C = typename record_io::is_ptr<V>::element;
            if constexpr (!CommonLib::RecordTraits<C>::is_abstract && !std::is_abstract_v<C>) {
                if (depth_ <= 0) return;
                if (!v) v = make<C>();
                --depth_;
                fill(*v);
                ++depth_;
            }
        } else if constexpr (CommonLib::Record<V>) {
            fill(v);
        }
    }

    int32_t seed_;
    int32_t depth_;
};

}  // namespace StoneFinchGames::TheGame::function_tests
