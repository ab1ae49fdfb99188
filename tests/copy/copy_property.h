#pragma once
// The property every record family proves for its fixture objects: a copy into a previous destination
// is deep-equal to the source, serializes to the same bytes, shares no object, array, list or dictionary
// with it, and changing the copy leaves the source unchanged.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <set>
#include <typeinfo>
#include <vector>

#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/value_ops.h"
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
// Every object, array, list and dictionary reachable from a value through record members (texts excluded),
// walked at run time through the member views, so that a test of one family needs only its header.
inline void collect_shared(const std::any& value, const CommonLib::ValueOps* ops, std::set<const void*>& out) {
    using CommonLib::ValueKind;
    if (!value.has_value() || ops == nullptr) return;
    auto walk_members = [&](std::any& record, const CommonLib::ValueOps* record_ops) {
        void* object = record_ops->object(record);
        for (const auto& m : record_ops->view()->members) collect_shared(m.get(object), m.ops(), out);
    };
    if (ops->is_dictionary) {
        const void* id = ops->identity(value);
        if (id == nullptr || !out.insert(id).second) return;
        for (const auto& v : ops->dictionary_values(value)) collect_shared(v, ops->value_ops(), out);
        return;
    }
    switch (ops->kind) {
        case ValueKind::ClassRecord: {
            const void* id = ops->identity(value);
            if (id == nullptr || !out.insert(id).second) return;
            const CommonLib::ValueOps* runtime_ops = ops;
            std::any runtime = ops->to_runtime(value, &runtime_ops);
            walk_members(runtime, runtime_ops);
            if (runtime_ops->pair_count != nullptr) {
                for (int32_t i = 0; i < runtime_ops->pair_count(runtime); ++i)
                    collect_shared(runtime_ops->pair_element(runtime, i), runtime_ops->pair_ops(), out);
            }
            break;
        }
        case ValueKind::StructRecord: {
            std::any copy = value;
            walk_members(copy, ops);
            break;
        }
        case ValueKind::List: {
            const void* id = ops->identity(value);
            if (id == nullptr || !out.insert(id).second) return;
            for (int32_t i = 0; i < ops->count(value); ++i)
                collect_shared(ops->element(value, i), ops->element_ops(), out);
            break;
        }
        default:
            break;
    }
}

template <class T>
void collect_shared(const Ptr<T>& root, std::set<const void*>& out) {
    collect_shared(std::any(root), CommonLib::value_ops<Ptr<T>>(), out);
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
