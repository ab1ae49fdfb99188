// A family whose engines are declared extern: this unit calls them without expanding them.
#include <gtest/gtest.h>

#include "copy/engine_family.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "model/record_io.h"
#include "model/type_info.h"

namespace StoneFinchGames::TheGame {
namespace {

using engine_family::Crate;
using engine_family::Item;

TEST(RecordEngines, ExternFamilyWritesReadsCopiesAndComparesThroughItsOneInstantiation) {
    auto crate = CommonLib::make<Crate>();
    crate->serial = 300;
    crate->top = CommonLib::make<Item>();
    crate->top->label = CommonLib::String("lid");
    auto inner = CommonLib::make<Item>();
    inner->weight = 5;
    crate->top->contents = CommonLib::List<CommonLib::Ptr<Item>>::New();
    crate->top->contents.Add(inner);

    wire::ProtoWriter w;
    record_io::write_part<Crate>(*crate, w);
    const std::vector<uint8_t> bytes = w.take();
    // {1: 300, 2: {1: 1, 2: "lid", 3: {1: 5}}}
    const std::vector<uint8_t> expected = {0x08, 0xAC, 0x02, 0x12, 0x0B, 0x08, 0x01, 0x12, 0x03, 'l',
                                           'i',  'd',  0x1A, 0x02, 0x08, 0x05};
    EXPECT_EQ(bytes, expected);

    wire::ProtoReader r(bytes);
    Ptr<Crate> read = record_io::read_part<Crate>(nullptr, r);
    EXPECT_TRUE(generated::deep_equals<Crate>(crate, read));

    Ptr<Crate> copy = generated::deep_copy<Crate>(crate, nullptr);
    EXPECT_TRUE(generated::deep_equals<Crate>(crate, copy));
    copy->top->contents[0]->weight = 6;
    EXPECT_FALSE(generated::deep_equals<Crate>(crate, copy));
    EXPECT_EQ(crate->top->contents[0]->weight, 5);
}

TEST(RecordEngines, ExternFamilyReflectionAndTypeEntryComeFromItsOneInstantiation) {
    const CommonLib::ValueOps* ops = CommonLib::value_ops<Ptr<Item>>();
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops->kind, CommonLib::ValueKind::ClassRecord);
    EXPECT_EQ(ops->record_type, &typeid(Item));
    EXPECT_EQ(ops, CommonLib::value_ops<Ptr<Item>>());
    const TypeInfo* info = type_info_of<Crate>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->full_name, CommonLib::String("StoneFinchGames.TheGame.EngineFamilyCrate"));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
