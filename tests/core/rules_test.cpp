#include <gtest/gtest.h>

#include "core/data_enum.h"
#include "core/dictionary.h"
#include "core/rules.h"

using namespace StoneFinchGames::CommonLib;

namespace {
Fix I(int32_t n) {
    return Fix::from_int(n);
}
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
}  // namespace

TEST(Rules, CompareTable) {
    struct Case {
        ComparisonEnum c;
        int32_t a, b;
        bool expected;
    };
    const Case cases[] = {
        {ComparisonEnum::greater, 3, 2, true},        {ComparisonEnum::greater, 2, 2, false},
        {ComparisonEnum::lesser, 1, 2, true},         {ComparisonEnum::lesser, 2, 2, false},
        {ComparisonEnum::greaterOrEqual, 2, 2, true}, {ComparisonEnum::greaterOrEqual, 1, 2, false},
        {ComparisonEnum::lesserOrEqual, 2, 2, true},  {ComparisonEnum::lesserOrEqual, 3, 2, false},
        {ComparisonEnum::equal, -4, -4, true},        {ComparisonEnum::equal, -4, 4, false},
        {ComparisonEnum::notEqual, -4, 4, true},      {ComparisonEnum::notEqual, 4, 4, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utils::compare(c.a, c.b, c.c, !c.expected), c.expected) << static_cast<int>(c.c);
        EXPECT_EQ(utils::compare(I(c.a), I(c.b), c.c, !c.expected), c.expected) << static_cast<int>(c.c);
    }
    // Fix compares signed raws.
    EXPECT_TRUE(utils::compare(Fix::Epsilon, -Fix::Epsilon, ComparisonEnum::greater, false));
}

TEST(Rules, CompareNoneGivesTheCallersAnswer) {
    EXPECT_TRUE(utils::compare(3, 3, ComparisonEnum::none, true));
    EXPECT_FALSE(utils::compare(3, 3, ComparisonEnum::none, false));
    EXPECT_FALSE(utils::compare(I(1), I(9), ComparisonEnum::none, false));
}

TEST(Rules, CombineTable) {
    struct Case {
        CombinationEnum c;
        int32_t a, b, int_result;
        double fix_result;
    };
    const Case cases[] = {
        {CombinationEnum::none, 5, 3, 5, 5},       {CombinationEnum::replace, 5, 3, 3, 3},
        {CombinationEnum::add, 5, 3, 8, 8},        {CombinationEnum::substract, 5, 3, 2, 2},
        {CombinationEnum::multiply, 5, 3, 15, 15}, {CombinationEnum::max, 5, 3, 5, 5},
        {CombinationEnum::max, 3, 5, 5, 5},        {CombinationEnum::min, 5, 3, 3, 3},
        {CombinationEnum::min, 3, 5, 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utils::combine(c.a, c.b, c.c), c.int_result) << static_cast<int>(c.c);
        EXPECT_EQ(static_cast<double>(utils::combine(I(c.a), I(c.b), c.c)), c.fix_result)
            << static_cast<int>(c.c);
    }
}

TEST(Rules, CombineSaturatesFixSumsAndWrapsTheRest) {
    EXPECT_EQ(utils::combine(I(32767), Fix::One, CombinationEnum::add), Fix::MaxValue);
    EXPECT_EQ(utils::combine(INT32_MAX, 1, CombinationEnum::add), INT32_MIN);
    EXPECT_EQ(utils::combine(INT32_MAX, 2, CombinationEnum::multiply), -2);
    EXPECT_EQ(utils::combine(Fix::MinValue, Fix::One, CombinationEnum::substract).raw, 0x7FFF0000);
    EXPECT_EQ(utils::combine(Fix(98304), I(2), CombinationEnum::multiply), I(3));
    EXPECT_EQ(utils::combine(Fix(1), Fix(32768), CombinationEnum::multiply).raw, 1);
    // The fourth value never matters.
    EXPECT_EQ(utils::combine(5, 3, CombinationEnum::add, 100), 8);
}

TEST(Rules, UndeclaredValuesThrowWithoutMessage) {
    EXPECT_THROW(utils::combine(1, 2, CombinationEnum::count), Exception);
    EXPECT_THROW(utils::combine(Fix::One, Fix::One, CombinationEnum::count), Exception);
    EXPECT_THROW(utils::combine(1, 2, static_cast<CombinationEnum>(8)), Exception);
    EXPECT_THROW(utils::compare(1, 2, static_cast<ComparisonEnum>(7), true), Exception);
    EXPECT_THROW(utils::apply_override(true, static_cast<BoolOverrideEnum>(3)), Exception);
    try {
        utils::combine(1, 2, CombinationEnum::count);
    } catch (const Exception& e) {
        EXPECT_STREQ(e.TypeName(), "System.Exception");
        EXPECT_STREQ(e.what(), "");
    }
}

TEST(Rules, ApplyOverrideAndHasFlag) {
    EXPECT_TRUE(utils::apply_override(false, BoolOverrideEnum::forceTrue));
    EXPECT_FALSE(utils::apply_override(true, BoolOverrideEnum::forceFalse));
    EXPECT_TRUE(utils::apply_override(true, BoolOverrideEnum::none));
    EXPECT_FALSE(utils::apply_override(false, BoolOverrideEnum::none));
    EXPECT_TRUE(utils::has_flag(6, 2));
    EXPECT_FALSE(utils::has_flag(6, 3));
    EXPECT_TRUE(utils::has_flag(0, 0));
}

TEST(Rules, TypeEquals) {
    Ptr<Base> b1 = make<Base>(), b2 = make<Base>();
    Ptr<Base> d = make<Derived>();
    Ptr<Base> none;
    EXPECT_TRUE(utils::type_equals(b1, b2));
    EXPECT_FALSE(utils::type_equals(b1, d));
    EXPECT_TRUE(utils::type_equals(none, Ptr<Base>()));
    EXPECT_FALSE(utils::type_equals(none, d));
    EXPECT_FALSE(utils::type_equals(d, none));
}

TEST(Rules, EnumerationsAreDescribed) {
    EXPECT_EQ(enum_info<CombinationEnum>().full_name, "StoneFinchGames.CommonLib.CombinationEnum");
    EXPECT_EQ(enum_info<CombinationEnum>().name_of(3), "substract");
    EXPECT_TRUE(enum_info<CombinationEnum>().is_declared(7));
    EXPECT_FALSE(enum_info<CombinationEnum>().is_declared(8));
    EXPECT_EQ(enum_info<ComparisonEnum>().value_of("greaterOrEqual"), 3);
    EXPECT_EQ(enum_info<ComparisonEnum>().members.size(), 7u);
    EXPECT_EQ(enum_info<BoolOverrideEnum>().full_name, "StoneFinchGames.CommonLib.BoolOverrideEnum");
    EXPECT_EQ(enum_info<BoolOverrideEnum>().name_of(2), "forceFalse");
}

TEST(DataEnum, ComparesTextOrdinally) {
    EXPECT_NE(DataEnum_s(String(" fire")), DataEnum_s(String("fire")));
    EXPECT_NE(DataEnum_s(String("Fire")), DataEnum_s(String("fire")));
    EXPECT_EQ(DataEnum_s(String("fire")), DataEnum_s(String("fire")));
    EXPECT_EQ(DataEnum_s(), DataEnum_s(String()));
    EXPECT_NE(DataEnum_s(), DataEnum_s(String("")));
    EXPECT_EQ(DataEnum_s().GetHashCode(), 0);
    EXPECT_EQ(DataEnum_s(String("a")).GetHashCode(), DataEnum_s(String("a")).GetHashCode());
}

TEST(DataEnum, EmptinessAndTextForms) {
    EXPECT_TRUE(DataEnum_s().is_empty());
    EXPECT_TRUE(DataEnum_s(String("")).is_empty());
    EXPECT_TRUE(DataEnum_s(String("  ")).is_empty());
    EXPECT_TRUE(DataEnum_s(String("x")).has_value());
    EXPECT_TRUE(DataEnum_s().ToString().IsNull());
    EXPECT_EQ(DataEnum_s(String(" a ")).yaml_serialize(), String(" a "));
    String implicit = DataEnum_s(String("b"));
    EXPECT_EQ(implicit, String("b"));
    DataEnum_s d;
    d.yaml_deserialize(String("  fire "));
    EXPECT_EQ(d, DataEnum_s(String("fire")));
    d.yaml_deserialize(String());
    EXPECT_TRUE(d.value.IsNull());
}

TEST(DataEnum, WorksAsADictionaryKey) {
    auto dict = Dictionary<DataEnum_s, int32_t>::New();
    dict.Add(DataEnum_s(String("speed")), 1);
    dict.Add(DataEnum_s(String("Speed")), 2);
    EXPECT_EQ(dict[DataEnum_s(String("speed"))], 1);
    EXPECT_EQ(dict.Count(), 2);
}

TEST(FixModifier, ExecuteCombinesIntoTheVariable) {
    Fix v = I(7);
    FixModifier_s().execute(v);
    EXPECT_EQ(v, I(7));
    FixModifier_s(I(3)).execute(v);
    EXPECT_EQ(v, I(3));
    struct Case {
        CombinationEnum c;
        Fix start, operand, expected;
    };
    const Case cases[] = {
        {CombinationEnum::add, Fix::MaxValue, Fix::One, Fix::MaxValue},
        {CombinationEnum::substract, Fix::MinValue, Fix::One, Fix(0x7FFF0000)},
        {CombinationEnum::multiply, Fix(98304), Fix(98304), Fix(147456)},  // 1.5 * 1.5 = 2.25
        {CombinationEnum::max, I(1), I(2), I(2)},
        {CombinationEnum::min, I(1), I(2), I(1)},
    };
    for (const auto& c : cases) {
        FixModifier_s m;
        m.modification = c.c;
        m.value = c.operand;
        Fix x = c.start;
        m.execute(x);
        EXPECT_EQ(x, c.expected) << static_cast<int>(c.c);
    }
    FixModifier_s bad;
    bad.modification = CombinationEnum::count;
    EXPECT_THROW(bad.execute(v), Exception);
}
