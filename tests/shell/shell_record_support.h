#pragma once
// The property every record type of the shell's families proves: filled, written, read back deep-equal with
// the same bytes, and copied into a previous copy with the copy property; and its model key.
#include <gtest/gtest.h>

#include <functional>

#include "copy/copy_property.h"
#include "model/record_test_util.h"
#include "model/standalone_type_model.h"
#include "support/record_fill.h"

namespace StoneFinchGames::TheGame::testing {

template <class T>
void expect_record_property(int32_t key, Ptr<T> source, const std::function<void(T&)>& change,
                            Ptr<T> previous = nullptr) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    EXPECT_EQ(type_info_of<T>()->own_key(), key);
    const Bytes bytes = to_bytes<T>(source);
    Ptr<T> read = from_bytes<T>(bytes);
    EXPECT_TRUE(generated::deep_equals<T>(source, read));
    EXPECT_EQ(to_bytes<T>(read), bytes);
    expect_copy_property<T>(source, previous ? previous : generated::deep_copy<T>(read, nullptr), change);
}

template <class T>
void expect_filled_record_property(int32_t key, const std::function<void(T&)>& change, int32_t seed = 7) {
    RecordFiller filler(seed);
    RecordFiller other(seed + 100);
    Ptr<T> source = filler.template filled<T>();
    expect_record_property<T>(key, source, change, other.template filled<T>());
}

}  // namespace StoneFinchGames::TheGame::testing
