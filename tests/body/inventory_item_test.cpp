// The inventory item record: its bytes, reads, copy and equality.
#include <gtest/gtest.h>

#include "body/inventory_item.h"
#include "copy/copy_property.h"
#include "core/core_records.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::AssetRef_s;
using CommonLib::make;

Ptr<InventoryItem> sample_item() {
    auto item = make<InventoryItem>();
    item->itemDataRef = AssetRef_s<PickupData>(String("pickups/sword.pickup"));
    item->rarityLevel = 3;
    item->buttonLinked = MoveConditionEnum::pressY;
    item->stackCount = 5;
    item->equiped = true;
    item->equipSlot = 2;
    item->alreadyUsed = true;
    return item;
}

TEST(InventoryItemRecord, DefaultItemWritesEveryMemberWithAnEmptyPath) {
    EXPECT_EQ(class_record_bytes(InventoryItem{}),
              wire_bytes({0x0A, 0x02, 0x0A, 0x00, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00, 0x28, 0x00, 0x30, 0x00,
                          0x38, 0x00}));
}

TEST(InventoryItemRecord, EmptyMessageReadsAsTheConstructedItem) {
    Ptr<InventoryItem> read = read_class_record<InventoryItem>({});
    ASSERT_TRUE(read);
    EXPECT_TRUE(generated::deep_equals<InventoryItem>(read, make<InventoryItem>()));
}

TEST(InventoryItemRecord, RoundTripAndCopyProperty) {
    Ptr<InventoryItem> item = sample_item();
    Ptr<InventoryItem> read = read_class_record<InventoryItem>(class_record_bytes(*item));
    EXPECT_TRUE(generated::deep_equals<InventoryItem>(item, read));
    EXPECT_EQ(class_record_bytes(*read), class_record_bytes(*item));

    expect_copy_property<InventoryItem>(item, nullptr, [](InventoryItem& c) { c.stackCount = 99; });
    expect_copy_property<InventoryItem>(item, make<InventoryItem>(),
                                        [](InventoryItem& c) { c.itemDataRef.set_Path(String("other")); });
}

TEST(InventoryItemRecord, UndeclaredButtonFailsTheWriteAndTheRead) {
    InventoryItem item;
    item.buttonLinked = static_cast<MoveConditionEnum>(999);
    EXPECT_THROW(class_record_bytes(item), CommonLib::ProtoException);
    // {3: 999}
    EXPECT_THROW(read_class_record<InventoryItem>(wire_bytes({0x18, 0xE7, 0x07})), CommonLib::ProtoException);
}

TEST(InventoryItemRecord, EqualityFollowsEveryMember) {
    Ptr<InventoryItem> a = sample_item();
    Ptr<InventoryItem> b = sample_item();
    EXPECT_TRUE(generated::deep_equals<InventoryItem>(a, b));
    b->alreadyUsed = false;
    EXPECT_FALSE(generated::deep_equals<InventoryItem>(a, b));
    b = sample_item();
    b->itemDataRef.set_Path(String());
    a->itemDataRef.set_Path(String(""));
    EXPECT_TRUE(generated::deep_equals<InventoryItem>(a, b)) << "a null path compares as empty";
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
