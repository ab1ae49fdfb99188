#pragma once
// The property every record family proves for its fixture objects: a copy into a previous destination
// is deep-equal to the source, serializes to the same bytes, shares no object, array, list or dictionary
// with it, and changing the copy leaves the source unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <typeinfo>
#include <vector>

#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "model/record_io.h"

namespace StoneFinchGames::TheGame::testing {

using CopyBytes = std::vector<uint8_t>;

template <class T>
CopyBytes record_bytes(const Ptr<T>& o) {
    wire::ProtoWriter w;
    record_io::write_class_body(*o, w);
    return w.take();
}

namespace detail {
// Every object, array, list and dictionary reachable from a value through record members (texts excluded).
template <class V>
void collect_shared(const V& v, std::set<const void*>& out);

template <class T>
void collect_members(const T& o, std::set<const void*>& out) {
    CommonLib::for_each_member<T>([&](const auto& d) {
        using Owner = typename std::remove_cvref_t<decltype(d)>::owner_type;
        collect_shared(d.get(static_cast<const Owner&>(o)), out);
    });
}

template <CommonLib::Record T>
void collect_runtime_members(const T& o, std::set<const void*>& out) {
    bool done = false;
    CommonLib::for_each_subtype<T>([&](const auto& s) {
        using S = typename std::remove_cvref_t<decltype(s)>::type;
        if (done) return;
        if (const S* p = dynamic_cast<const S*>(&o)) {
            collect_runtime_members<S>(*p, out);
            done = true;
        }
    });
    if (!done) collect_members<T>(o, out);
}

template <class V>
void collect_shared(const V& v, std::set<const void*>& out) {
    if constexpr (copy_kinds::ClassRecordPtr<V>) {
        if (!v) return;
        out.insert(v.get());
        collect_runtime_members<copy_kinds::class_of<V>>(*v, out);
    } else if constexpr (copy_kinds::ValueRecord<V>) {
        collect_members<V>(v, out);
    } else if constexpr (copy_kinds::array_of<V>::value || copy_kinds::list_of<V>::value) {
        if (v.IsNull()) return;
        out.insert(v.identity());
        for (const auto& e : v) collect_shared(e, out);
    } else if constexpr (copy_kinds::dictionary_of<V>::value) {
        if (v.IsNull()) return;
        for (const auto& kv : v) collect_shared(kv.Value, out);
    } else if constexpr (copy_kinds::dico_list_of<V>::value) {
        if (!v) return;
        out.insert(v.get());
        for (int32_t i = 0; i < v->Count(); ++i) collect_shared(v->_list[i].value, out);
    }
}
}  // namespace detail

// Copies `source` into `previous` (which may be null or of another shape) and checks the copy property.
// `change` alters the copy in a way that deep equality must see.
template <class T>
void expect_copy_property(const Ptr<T>& source, Ptr<T> previous, const std::function<void(T&)>& change) {
    const CopyBytes before = record_bytes(source);
    const T* previous_object = previous.get();
    const bool reusable = previous && typeid(*previous) == typeid(*source);

    Ptr<T> copy = generated::deep_copy<T>(source, std::move(previous));
    ASSERT_TRUE(copy);
    ASSERT_NE(copy.get(), source.get());
    if (reusable) {
        EXPECT_EQ(copy.get(), previous_object) << "a destination of the source's class is reused";
    }
    EXPECT_EQ(typeid(*copy), typeid(*source));
    EXPECT_TRUE(generated::deep_equals<T>(source, copy));
    EXPECT_EQ(record_bytes(copy), before);

    std::set<const void*> in_source, in_copy;
    detail::collect_shared(source, in_source);
    detail::collect_shared(copy, in_copy);
    for (const void* p : in_copy)
        EXPECT_EQ(in_source.count(p), 0u) << "the copy shares an object with the source";

    // A second copy into the same destination keeps it and changes nothing.
    Ptr<T> again = generated::deep_copy<T>(source, copy);
    EXPECT_EQ(again.get(), copy.get());
    EXPECT_EQ(record_bytes(copy), before);

    change(*copy);
    EXPECT_EQ(record_bytes(source), before) << "changing the copy changed the source";
    EXPECT_FALSE(generated::deep_equals<T>(source, copy));
}

}  // namespace StoneFinchGames::TheGame::testing
