// Code buff records: the buff message (one kind part under its tag), the kinds' reader defaults, skipped and
// packed fields, merging into an existing buff, copy into earlier copies, equality, the copy property of
// every kind, and the tags and model keys of the family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "model/record_io.h"
#include "model/record_test_util.h"
#include "script/body_saved_function.h"
#include "script/code_buffs.h"
#include "script/functions_flow.h"
#include "sim/stat_buff.h"
#include "support/generated_code.h"
#include "support/record_fill.h"

namespace StoneFinchGames::TheGame {
namespace {

using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
namespace cb = code_buffs;
using Buff = Ptr<CodeBuff>;

class CodeBuffRecords : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
Ptr<T> read_as(const Bytes& b, Buff into = nullptr) {
    return std::dynamic_pointer_cast<T>(from_bytes<CodeBuff>(b, std::move(into)));
}

std::string read_error(const Bytes& bytes, Buff into = nullptr) {
    try {
        from_bytes<CodeBuff>(bytes, std::move(into));
    } catch (const CommonLib::Exception& e) {
        return e.Message().str();
    }
    return "no error";
}

TEST_F(CodeBuffRecords, BuffMessageHoldsOnlyTheKindPart) {
    auto dash = CommonLib::make<cb::chr_dash_iframe::Buff>();
    EXPECT_EQ(to_bytes<CodeBuff>(dash), (Bytes{0x9A, 0x19, 0x02, 0x08, 0x00}));

    // Members are written in field order, whatever their comparison order; a null asset path is present
    // as an empty path, a null script function and null texts are absent.
    auto lightning = CommonLib::make<cb::chr_lightning::Buff>();
    lightning->originUid = 4;
    lightning->currentUid = 2;
    const Bytes lightning_bytes = to_bytes<CodeBuff>(lightning);
    // Tag 197: 0xAA 0x0C; field 1 (currentUid) first, field 9 (originUid) after field 8.
    ASSERT_GE(lightning_bytes.size(), 5u);
    EXPECT_EQ(lightning_bytes[0], 0xAA);
    EXPECT_EQ(lightning_bytes[1], 0x0C);
    EXPECT_EQ(lightning_bytes[3], 0x08);
    EXPECT_EQ(lightning_bytes[4], 0x02);

    auto armor = CommonLib::make<cb::chr_crystal_armor::Buff>();
    armor->timer = 5;
    EXPECT_EQ(to_bytes<CodeBuff>(armor), (Bytes{0xB2, 0x0C, 0x02, 0x10, 0x05}));

    auto tevor = CommonLib::make<cb::tevor_staff_charge::StaffChargeBuff>();
    // Tag 276; field 1 the Fix record (empty: raw 0), field 2 the reference with an empty path.
    const Bytes tevor_bytes = to_bytes<CodeBuff>(tevor);
    auto back = read_as<cb::tevor_staff_charge::StaffChargeBuff>(tevor_bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->feedbackRef.get_Path(), String(""));
    EXPECT_NE(std::string(tevor_bytes.begin(), tevor_bytes.end()).find('\x12'), std::string::npos);
}

TEST_F(CodeBuffRecords, TwoKindsStartFromTheirConstructorsValues) {
    auto splash = read_as<cb::chr_splashbubble::SplashBubbleBuff>({0xAA, 0x0E, 0x00});
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->autoBurstTimerMax, 60);
    EXPECT_EQ(splash->autoBurstTimer, 0);
    EXPECT_FALSE(splash->functionOnBubbleBurst);

    auto sonic = read_as<cb::chr_sonic_boom::SonicBoomChargeBuff>({0xDA, 0x0E, 0x00});
    ASSERT_TRUE(sonic);
    EXPECT_EQ(sonic->releaseTimerMax, 90);
    EXPECT_EQ(sonic->sonicBoomSpeed.raw, 65536);
    EXPECT_EQ(sonic->chanceOfFreeSonicBoom.raw, 0);

    // The others start at zero, lists and arrays null.
    auto lightning = read_as<cb::chr_lightning::Buff>({0xAA, 0x0C, 0x00});
    ASSERT_TRUE(lightning);
    EXPECT_TRUE(lightning->electrifiedList.IsNull());
    EXPECT_FALSE(lightning->hit);
    auto lock = read_as<cb::dwarf_lock_on::Buff>({0xAA, 0x11, 0x00});
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->lockOnList.IsNull());
}

TEST_F(CodeBuffRecords, ReadingNeedsAKindUnlessABuffIsGiven) {
    const std::string cannot = "No parameterless constructor found for CodeBuff";
    EXPECT_EQ(read_error({}), cannot);
    EXPECT_EQ(read_error({0x08, 0x05}), cannot);

    auto existing = CommonLib::make<cb::chr_dash_iframe::Buff>();
    existing->duration = 9;
    Buff same = from_bytes<CodeBuff>({}, existing);
    EXPECT_EQ(same.get(), existing.get());
    EXPECT_EQ(existing->duration, 9);
    // A field that is no kind's tag is skipped when a buff is given.
    EXPECT_EQ(from_bytes<CodeBuff>({0x08, 0x05}, existing).get(), existing.get());

    // A second kind's tag in one message cannot turn the buff into a sibling kind.
    const std::string sibling = read_error({0xB2, 0x04, 0x00, 0xE2, 0x0A, 0x00});
    EXPECT_NE(sibling.find("one record cannot be of two sibling sub-types"), std::string::npos) << sibling;
    EXPECT_NE(read_error({0xAA, 0x0E, 0x00}, existing).find("sibling"), std::string::npos);

    // The same kind's tag twice reads into the one object.
    auto twice = read_as<cb::chr_dash_iframe::Buff>({0x9A, 0x19, 0x02, 0x08, 0x03, 0x9A, 0x19, 0x00});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->duration, 3);
}

TEST_F(CodeBuffRecords, UnusedFieldNumbersAreSkipped) {
    // DecayBuff (tag 231) has no field 1, the fire aura (tag 185) no field 2.
    auto decay = read_as<cb::chr_life_decay::DecayBuff>({0xBA, 0x0E, 0x02, 0x08, 0x07});
    ASSERT_TRUE(decay);
    EXPECT_EQ(decay->lifeLostPerUpdate.raw, 0);
    auto aura = read_as<cb::chr_fire_aura::Buff>({0xCA, 0x0B, 0x04, 0x10, 0x07, 0x18, 0x02});
    ASSERT_TRUE(aura);
    EXPECT_EQ(aura->maxDuration, 2);
    EXPECT_EQ(aura->duration, 0);
}

TEST_F(CodeBuffRecords, UidListsTravelPerElementAndAcceptThePackedForm) {
    auto unpacked = read_as<cb::chr_lightning::Buff>({0xAA, 0x0C, 0x06, 0x30, 0x03, 0x30, 0x04, 0x30, 0x05});
    auto packed = read_as<cb::chr_lightning::Buff>({0xAA, 0x0C, 0x05, 0x32, 0x03, 0x03, 0x04, 0x05});
    ASSERT_TRUE(unpacked && packed);
    ASSERT_EQ(unpacked->electrifiedList.Count(), 3);
    EXPECT_EQ(unpacked->electrifiedList[2], 5u);
    EXPECT_TRUE(generated::deep_equals<CodeBuff>(unpacked, packed));

    // Empty and null lists are both written as nothing, and read back null.
    auto empty = CommonLib::make<cb::chr_lightning::Buff>();
    empty->electrifiedList = List<uint32_t>::New();
    auto null_list = CommonLib::make<cb::chr_lightning::Buff>();
    EXPECT_EQ(to_bytes<CodeBuff>(empty), to_bytes<CodeBuff>(null_list));
    EXPECT_TRUE(read_as<cb::chr_lightning::Buff>(to_bytes<CodeBuff>(empty))->electrifiedList.IsNull());

    // The lock-on array is replaced by exactly the elements read.
    auto lock = CommonLib::make<cb::dwarf_lock_on::Buff>();
    lock->lockOnList = Array<uint32_t>::New(4);
    auto lock_read = read_as<cb::dwarf_lock_on::Buff>({0xAA, 0x11, 0x04, 0x1A, 0x02, 0x07, 0x08}, lock);
    ASSERT_EQ(lock_read.get(), lock.get());
    ASSERT_EQ(lock->lockOnList.Length(), 2);
    EXPECT_EQ(lock->lockOnList[1], 8u);
}

TEST_F(CodeBuffRecords, NestedRecordsMergeIntoTheExistingObjects) {
    auto stream_source = CommonLib::make<cb::chr_lightning::Buff>();
    stream_source->hit = CommonLib::make<CharacterData::Hit>();
    stream_source->hit->damages = Fix::from_raw(5 * 65536);
    const Bytes with_hit = to_bytes<CodeBuff>(stream_source);

    auto existing = CommonLib::make<cb::chr_lightning::Buff>();
    existing->hit = CommonLib::make<CharacterData::Hit>();
    CharacterData::Hit* held = existing->hit.get();
    from_bytes<CodeBuff>(with_hit, existing);
    EXPECT_EQ(existing->hit.get(), held);
    EXPECT_EQ(held->damages.raw, 5 * 65536);

    // Without field 3 the existing hit stays.
    from_bytes<CodeBuff>(to_bytes<CodeBuff>(CommonLib::make<cb::chr_lightning::Buff>()), existing);
    EXPECT_EQ(existing->hit.get(), held);
}

TEST_F(CodeBuffRecords, CopyBringsListsToTheSourceAndScriptFunctionsByRuntimeType) {
    auto source = CommonLib::make<cb::chr_lightning::Buff>();
    source->electrifiedList = List<uint32_t>::New();
    for (uint32_t u : {7u, 8u, 9u}) source->electrifiedList.Add(u);
    auto dest = CommonLib::make<cb::chr_lightning::Buff>();
    dest->electrifiedList = List<uint32_t>::New();
    for (uint32_t u : {1u, 2u, 3u, 4u, 5u}) dest->electrifiedList.Add(u);
    const void* dest_list = dest->electrifiedList.identity();
    generated::deep_copy<CodeBuff>(source, dest);
    EXPECT_EQ(dest->electrifiedList.identity(), dest_list);
    ASSERT_EQ(dest->electrifiedList.Count(), 3);
    EXPECT_EQ(dest->electrifiedList[0], 7u);
    EXPECT_EQ(dest->electrifiedList[2], 9u);

    // A null source list gives null.
    source->electrifiedList = List<uint32_t>();
    generated::deep_copy<CodeBuff>(source, dest);
    EXPECT_TRUE(dest->electrifiedList.IsNull());

    // A script function of the same runtime type is copied into; of another type it is replaced.
    auto burn = CommonLib::make<cb::chr_fire_burn::BurnBuff>();
    auto wait = CommonLib::make<FunctionData::wait>();
    burn->onDeath = wait;
    auto burn_dest = CommonLib::make<cb::chr_fire_burn::BurnBuff>();
    auto kept = CommonLib::make<FunctionData::wait>();
    burn_dest->onDeath = kept;
    generated::deep_copy<CodeBuff>(burn, burn_dest);
    EXPECT_EQ(burn_dest->onDeath.get(), kept.get());
    burn->onDeath = CommonLib::make<FunctionData::boolean>();
    generated::deep_copy<CodeBuff>(burn, burn_dest);
    EXPECT_NE(burn_dest->onDeath.get(), kept.get());
    EXPECT_TRUE(std::dynamic_pointer_cast<FunctionData::boolean>(burn_dest->onDeath));

    // A buff of another kind is not reused.
    auto other = CommonLib::make<cb::chr_dash_iframe::Buff>();
    Buff fresh = generated::deep_copy<CodeBuff>(burn, other);
    EXPECT_NE(fresh.get(), other.get());
    EXPECT_TRUE(std::dynamic_pointer_cast<cb::chr_fire_burn::BurnBuff>(fresh));
}

TEST_F(CodeBuffRecords, EqualityComparesKindsListsAndScriptFunctionTypes) {
    auto a = CommonLib::make<cb::chr_lightning::Buff>();
    auto b = CommonLib::make<cb::chr_lightning::Buff>();
    b->electrifiedList = List<uint32_t>::New();
    EXPECT_TRUE(generated::deep_equals<CodeBuff>(a, b));  // absent == empty
    b->electrifiedList.Add(1u);
    EXPECT_FALSE(generated::deep_equals<CodeBuff>(a, b));

    auto wave = CommonLib::make<cb::chr_wavedash::WaveBuff>();
    auto anchor = CommonLib::make<cb::chr_projectile_anchor::AnchorProjectileBuff>();
    EXPECT_FALSE(generated::deep_equals<CodeBuff>(wave, anchor));

    auto burn1 = CommonLib::make<cb::chr_fire_burn::BurnBuff>();
    auto burn2 = CommonLib::make<cb::chr_fire_burn::BurnBuff>();
    burn1->onDeath = CommonLib::make<FunctionData::wait>();
    burn2->onDeath = CommonLib::make<FunctionData::boolean>();
    EXPECT_FALSE(generated::deep_equals<CodeBuff>(burn1, burn2));
    burn2->onDeath = CommonLib::make<FunctionData::wait>();
    EXPECT_TRUE(generated::deep_equals<CodeBuff>(burn1, burn2));

    // A null asset path equals the empty path.
    auto t1 = CommonLib::make<cb::chr_tether::Buff>();
    auto t2 = CommonLib::make<cb::chr_tether::Buff>();
    t2->feedback.path = String("");
    EXPECT_TRUE(generated::deep_equals<CodeBuff>(t1, t2));
}

template <class T>
void expect_buff_property(int32_t tag, int32_t key) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    EXPECT_EQ(type_info_of<T>()->own_key(), key);
    bool found = false;
    for (const auto& [t, info] : type_info_of<CodeBuff>()->subtypes())
        if (info == type_info_of<T>()) found = (t == tag);
    EXPECT_TRUE(found) << "tag " << tag;

    testing::RecordFiller filler(tag);
    Buff source = filler.template filled<T>();
    const Bytes bytes = to_bytes<CodeBuff>(source);
    Buff read = from_bytes<CodeBuff>(bytes);
    EXPECT_EQ(typeid(*read), typeid(T));
    EXPECT_TRUE(generated::deep_equals<CodeBuff>(source, read));
    EXPECT_EQ(to_bytes<CodeBuff>(read), bytes);
    // Field by field: the record differs from a default one wherever the filler set a member.
    EXPECT_FALSE(generated::deep_equals<CodeBuff>(source, Buff(CommonLib::make<T>())));
    Buff previous = generated::deep_copy<CodeBuff>(filler.template filled<T>(), nullptr);
    // The change: back to a constructed buff, which differs from the filled one (above).
    testing::expect_copy_property<CodeBuff>(source, previous, [](CodeBuff& b) { static_cast<T&>(b) = T(); });
}

TEST_F(CodeBuffRecords, EveryKindHasItsTagModelKeyAndTheCopyProperty) {
    EXPECT_EQ(type_info_of<CodeBuff>()->own_key(), 949);
    EXPECT_EQ(type_info_of<CodeBuff>()->subtypes().size(), 24u);
    expect_buff_property<cb::ResetIgnoresOnLand>(70, 592);
    expect_buff_property<cb::chr_fire_burn::BurnBuff>(172, 600);
    expect_buff_property<cb::chr_fire_aura::Buff>(185, 602);
    expect_buff_property<cb::chr_delay_spawn::Buff>(196, 596);
    expect_buff_property<cb::chr_lightning::Buff>(197, 597);
    expect_buff_property<cb::chr_crystal_armor::Buff>(198, 598);
    expect_buff_property<cb::chr_crystal::Buff>(199, 599);
    expect_buff_property<cb::chr_jump_cliff::Buff>(202, 615);
    expect_buff_property<cb::for_function::Buff>(218, 593);
    expect_buff_property<cb::chr_splashbubble::SplashBubbleBuff>(229, 605);
    expect_buff_property<cb::chr_wavedash::WaveBuff>(230, 604);
    expect_buff_property<cb::chr_life_decay::DecayBuff>(231, 606);
    expect_buff_property<cb::chr_airForce::AirForceBuff>(232, 607);
    expect_buff_property<cb::chr_sonic_boom::SonicBoomChargeBuff>(235, 608);
    expect_buff_property<cb::initialize_shop::Buff>(238, 614);
    expect_buff_property<cb::chr_apply_unstable::UnstableBuff>(244, 609);
    expect_buff_property<cb::chr_projectile_anchor::AnchorProjectileBuff>(251, 601);
    expect_buff_property<cb::chr_tether::Buff>(252, 610);
    expect_buff_property<cb::chr_function_after_not_attacking::Buff>(273, 611);
    expect_buff_property<cb::tevor_staff_charge::StaffChargeBuff>(276, 612);
    expect_buff_property<cb::dwarf_lock_on::Buff>(277, 613);
    expect_buff_property<cb::chr_mimic_creator::Buff>(294, 595);
    expect_buff_property<cb::chr_stat_distance_function::TrailBuff>(393, 603);
    expect_buff_property<cb::chr_dash_iframe::Buff>(403, 594);
}

TEST_F(CodeBuffRecords, KindsHoldingScriptFunctionsCopyThemWithTheProperty) {
    testing::RecordFiller filler(11);
    auto burn = filler.filled<cb::chr_fire_burn::BurnBuff>();
    auto wait = CommonLib::make<FunctionData::wait>();
    burn->onDeath = wait;
    auto previous = filler.filled<cb::chr_fire_burn::BurnBuff>();
    previous->onDeath = CommonLib::make<FunctionData::boolean>();
    testing::expect_copy_property<CodeBuff>(burn, previous, [](CodeBuff& b) {
        static_cast<cb::chr_fire_burn::BurnBuff&>(b).onDeath = CommonLib::make<FunctionData::boolean>();
    });
    const Bytes bytes = to_bytes<CodeBuff>(burn);
    Buff read = from_bytes<CodeBuff>(bytes);
    EXPECT_TRUE(generated::deep_equals<CodeBuff>(burn, read));
    EXPECT_EQ(to_bytes<CodeBuff>(read), bytes);
}

// The script function a body keeps for a player's interaction: a value record that merges into its current
// function and keeps what the message does not mention.
TEST_F(CodeBuffRecords, BodySavedFunctionMergesIntoItsCurrentFunction) {
    BodySavedFunction_s saved;
    saved.function = CommonLib::make<FunctionData::wait>();
    saved.displayText = String("Talk");
    saved.repeatable = true;
    const Bytes bytes = testing::value_bytes(saved);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), (Bytes{0x12, 0x04, 'T', 'a', 'l', 'k', 0x18, 0x01}));
    // Null function and text: only field 3.
    EXPECT_EQ(testing::value_bytes(BodySavedFunction_s{}), (Bytes{0x18, 0x00}));

    BodySavedFunction_s into;
    auto kept = CommonLib::make<FunctionData::wait>();
    into.function = kept;
    into.displayText = String("Old");
    wire::ProtoReader reader(bytes);
    record_io::read_value(into, reader);
    EXPECT_EQ(into.function.get(), kept.get());
    EXPECT_EQ(into.displayText, String("Talk"));
    EXPECT_TRUE(into.repeatable);

    // Only field 3: the function and text stay.
    const Bytes only_flag = {0x18, 0x00};
    wire::ProtoReader flag_reader(only_flag);
    record_io::read_value(into, flag_reader);
    EXPECT_EQ(into.function.get(), kept.get());
    EXPECT_EQ(into.displayText, String("Talk"));
    EXPECT_FALSE(into.repeatable);
    EXPECT_EQ(type_registry::find(typeid(BodySavedFunction_s))->own_key(), 950);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
