// The adventure-key asset: defaults kept by reads, round trip, copy and equality.
#include <gtest/gtest.h>

#include "copy/copy_property.h"
#include "sim/adventure_key_data.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::make;

TEST(AdventureKeyDataRecord, AnEmptyMessageReadsAsTheConstructedRecord) {
    ensure_generated_code_loaded();
    const Ptr<AdventureKeyData> a = read_class_record<AdventureKeyData>({});
    EXPECT_TRUE(generated::deep_equals<AdventureKeyData>(a, make<AdventureKeyData>()));
    EXPECT_EQ(a->airTimeDuration, 300);
    EXPECT_EQ(a->progressCompletionTotal, 268);
    EXPECT_EQ(a->keyCurrencyObtainedOnceSuffix, String("_obtained"));
    EXPECT_EQ(a->missionArray.Length(), 0);
}

TEST(AdventureKeyDataRecord, WrittenZerosReplaceTheDefaultsAndNullsKeepThem) {
    ensure_generated_code_loaded();
    auto a = make<AdventureKeyData>();
    a->airTimeDuration = 0;
    a->keyCurrencyObtainedOnceSuffix = String();
    a->missionArray = Array<Ptr<MissionData>>();
    const Ptr<AdventureKeyData> back = read_class_record<AdventureKeyData>(class_record_bytes(*a));
    EXPECT_EQ(back->airTimeDuration, 0);
    EXPECT_EQ(back->keyCurrencyObtainedOnceSuffix, String("_obtained"));
    EXPECT_EQ(back->missionArray.Length(), 0);
}

TEST(AdventureKeyDataRecord, FilledRecordRoundTripsAndHasTheCopyProperty) {
    ensure_generated_code_loaded();
    const Ptr<AdventureKeyData> a = RecordFiller(3).filled<AdventureKeyData>();
    const Ptr<AdventureKeyData> back = read_class_record<AdventureKeyData>(class_record_bytes(*a));
    EXPECT_TRUE(generated::deep_equals<AdventureKeyData>(a, back));
    EXPECT_EQ(class_record_bytes(*back), class_record_bytes(*a));
    expect_copy_property<AdventureKeyData>(a, RecordFiller(5).filled<AdventureKeyData>(),
                                           [](AdventureKeyData& x) { x.multiClashCount += 1; });
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
