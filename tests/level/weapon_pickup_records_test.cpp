// The weapon and pickup assets: defaults kept by reads, bytes, copy and equality.
#include <gtest/gtest.h>

#include "body/character_data.h"
#include "copy/copy_property.h"
#include "core/exceptions.h"
#include "level/pickup_data.h"
#include "level/weapon_data.h"
#include "sim/stat_buff.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::make;

class WeaponPickupRecords : public ::testing::Test {
protected:
    void SetUp() override { ensure_generated_code_loaded(); }
};

TEST_F(WeaponPickupRecords, AnEmptyMessageReadsAsTheConstructedRecord) {
    const Ptr<WeaponData> w = read_class_record<WeaponData>({});
    EXPECT_TRUE(generated::deep_equals<WeaponData>(w, make<WeaponData>()));
    EXPECT_EQ(w->maxLife.raw, 6553600);
    EXPECT_EQ(w->displayName, String("WeaponName"));
    EXPECT_EQ(w->breakFeedback.get_Path(), String("Feedbacks/FxWeaponBreak"));
    EXPECT_EQ(w->bounceFeedback.get_Path(), String("Feedbacks/FxWeaponBounce"));

    const Ptr<PickupData> p = read_class_record<PickupData>({});
    EXPECT_TRUE(generated::deep_equals<PickupData>(p, make<PickupData>()));
    EXPECT_EQ(p->goldPrice.raw, 655360);
    EXPECT_EQ(p->groundSize.x.raw, 131072);
    ASSERT_TRUE(p->dynamicStatsGain);
    EXPECT_EQ(p->description, String(""));
}

TEST_F(WeaponPickupRecords, NullMembersComeBackAsTheConstructorOrTheWireLeavesThem) {
    auto w = make<WeaponData>();
    w->displayName = String();
    w->breakFeedback.set_Path(String());
    const Ptr<WeaponData> back = read_class_record<WeaponData>(class_record_bytes(*w));
    EXPECT_EQ(back->displayName, String("WeaponName"));
    EXPECT_EQ(back->breakFeedback.get_Path(), String(""));  // the constructor's path is replaced by ""
    EXPECT_TRUE(back->breakFeedback.path == String(""));

    auto p = make<PickupData>();
    p->description = String();
    p->dynamicStatsGain = nullptr;
    p->inventoryTagArray = Array<DataEnum_s>::New(0);
    const Ptr<PickupData> pback = read_class_record<PickupData>(class_record_bytes(*p));
    EXPECT_EQ(pback->description, String(""));
    EXPECT_TRUE(pback->get_Name().IsNull());
    EXPECT_TRUE(pback->dynamicStatsGain);
    EXPECT_TRUE(pback->inventoryTagArray.IsNull());
}

TEST_F(WeaponPickupRecords, UndeclaredInventoryTypeFailsBothWays) {
    auto p = make<PickupData>();
    p->inventoryType = static_cast<InventoryTypeEnum>(8);
    EXPECT_THROW(class_record_bytes(*p), CommonLib::Exception);
    EXPECT_THROW(read_class_record<PickupData>(wire_bytes({0x70, 0x08})), CommonLib::Exception);
    EXPECT_THROW(read_class_record<PickupData>(wire_bytes({0x48, 0x03})), CommonLib::Exception);
}

TEST_F(WeaponPickupRecords, FilledRecordsRoundTripAndHaveTheCopyProperty) {
    const Ptr<WeaponData> w = RecordFiller(4).filled<WeaponData>();
    w->hitArray = Array<Ptr<CharacterData::Hit>>::New(1);
    w->hitArray[0] = RecordFiller(6).filled<CharacterData::Hit>();
    const Ptr<WeaponData> wback = read_class_record<WeaponData>(class_record_bytes(*w));
    EXPECT_TRUE(generated::deep_equals<WeaponData>(w, wback));
    EXPECT_EQ(class_record_bytes(*wback), class_record_bytes(*w));
    expect_copy_property<WeaponData>(w, RecordFiller(8).filled<WeaponData>(),
                                     [](WeaponData& x) { x.hitArray[0]->damages = Fix(3); });

    const Ptr<PickupData> p = RecordFiller(2).filled<PickupData>();
    p->weapon = w;
    const Ptr<PickupData> pback = read_class_record<PickupData>(class_record_bytes(*p));
    EXPECT_TRUE(generated::deep_equals<PickupData>(p, pback));
    EXPECT_EQ(class_record_bytes(*pback), class_record_bytes(*p));
    expect_copy_property<PickupData>(p, nullptr, [](PickupData& x) { x.maxOnFloor.value = Fix(77); });
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
