#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>
#include <vector>

#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/dico_list.h"
#include "model/record_model.h"
#include "model/reflection_types.h"
#include "model/text_dump.h"

// A small family for the member tables: an abstract root, a concrete middle class and a leaf that
// declares a member named like one of the root's.
namespace StoneFinchGames::TheGame::table_fixtures {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

struct Pad_s {
    int32_t w = 2;
    bool operator==(const Pad_s&) const = default;
};

class Root {
public:
    virtual ~Root() = default;
    int32_t a = 7;
    String note;  // tagged, not a yaml member
};
class Mid : public Root {
public:
    int32_t m = 3;
    int32_t untagged = 0;  // no tag: not a member
    float mass = 1.5f;
};
class Leaf : public Mid {
public:
    int32_t a = 99;  // hides Root::a by name
    AssetRef_s<Mid> ref;
    AssetRef_s<Mid> preset{String("presets/one")};
    Array<int32_t> arr;
    List<Ptr<Mid>> kids = List<Ptr<Mid>>::New();
    Pad_s pad;
};
// Abstract and without any concrete class below it.
class Lonely {
public:
    virtual ~Lonely() = default;
    int32_t x = 0;
};
// Named by both of the type attributes.
class Named {
public:
    int32_t x = 0;
};
class TagNamed {
public:
    int32_t x = 0;
};
// Used only by the concurrency test, so its first use is the racing one.
class Raced {
public:
    int32_t r = 5;
};

}  // namespace StoneFinchGames::TheGame::table_fixtures

namespace StoneFinchGames::CommonLib {
namespace tf = TheGame::table_fixtures;

template <>
struct RecordTraits<tf::Pad_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TableFixtures+Pad_s";
    static constexpr auto members = std::make_tuple(field(1, "w", &tf::Pad_s::w));
};
template <>
struct RecordTraits<tf::Root> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TableFixtures+Root";
    static constexpr bool is_abstract = true;
    static constexpr auto subtypes = std::make_tuple(subtype<tf::Mid>(10));
    static constexpr auto members = std::make_tuple(
        field(1, "a", &tf::Root::a).with({.previous_names = YamlPreviousNameAttribute("alpha", "note")}),
        field(2, "note", &tf::Root::note, member_none));
};
template <>
struct RecordTraits<tf::Mid> : RecordDefaults {
    using base = tf::Root;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TableFixtures+Mid";
    static constexpr auto subtypes = std::make_tuple(subtype<tf::Leaf>(20));
    static constexpr auto members = std::make_tuple(field(1, "m", &tf::Mid::m).with({.display_name = "   "}),
                                                    field(2, "mass", &tf::Mid::mass)
                                                        .with({.display_name = "Mass",
                                                               .custom_gui = CustomGUIAttribute("Slider"),
                                                               .drag = DragAttribute(0.5f, 0.f, 10.f, 2),
                                                               .searchable = true}));
};
template <>
struct RecordTraits<tf::Leaf> : RecordDefaults {
    using base = tf::Mid;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TableFixtures+Leaf";
    static constexpr auto members = std::make_tuple(
        field(1, "a", &tf::Leaf::a), field(2, "ref", &tf::Leaf::ref), field(3, "preset", &tf::Leaf::preset),
        field(4, "arr", &tf::Leaf::arr), field(5, "kids", &tf::Leaf::kids), field(6, "pad", &tf::Leaf::pad));
};
template <>
struct RecordTraits<tf::Lonely> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TableFixtures+Lonely";
    static constexpr bool is_abstract = true;
    static constexpr auto members = std::make_tuple(field(1, "x", &tf::Lonely::x));
};
template <>
struct RecordTraits<tf::Named> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TableFixtures+Named";
    static constexpr const char* display_name = "Shown name";
    static constexpr const char* tag_display_name = "Tag name";
    static constexpr auto members = std::make_tuple(field(1, "x", &tf::Named::x));
};
template <>
struct RecordTraits<tf::TagNamed> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TableFixtures+TagNamed";
    static constexpr const char* tag_display_name = "Tag name";
    static constexpr auto members = std::make_tuple(field(1, "x", &tf::TagNamed::x));
};
template <>
struct RecordTraits<tf::Raced> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TableFixtures+Raced";
    static constexpr auto members = std::make_tuple(field(1, "r", &tf::Raced::r));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::table_fixtures::Pad_s,
                       StoneFinchGames::TheGame::table_fixtures::Root,
                       StoneFinchGames::TheGame::table_fixtures::Mid,
                       StoneFinchGames::TheGame::table_fixtures::Leaf)

namespace StoneFinchGames::TheGame {
namespace {

using namespace table_fixtures;
using namespace reflection;
using CommonLib::value_ops;

std::vector<std::string> names_of(const std::vector<Member_s>& members) {
    std::vector<std::string> out;
    for (const Member_s& m : members) out.push_back(m.Name().str());
    return out;
}

TEST(MemberTables, BaseMembersComeFirstAndOnlyTaggedMembersExist) {
    const Type_s& leaf = get_cached_type(value_ops<Ptr<Leaf>>());
    EXPECT_EQ(names_of(leaf.memberArray), (std::vector<std::string>{"a", "note", "m", "mass", "a", "ref",
                                                                    "preset", "arr", "kids", "pad"}));
    // A member whose TagAttribute has yaml clear is a member, but not a yaml member.
    EXPECT_EQ(names_of(get_member_array(value_ops<Ptr<Leaf>>(), true)),
              (std::vector<std::string>{"a", "m", "mass", "a", "ref", "preset", "arr", "kids", "pad"}));
    EXPECT_EQ(*leaf.memberArray[0].DeclaringType(), typeid(Root));
    // The derived member hides its base's by name.
    EXPECT_EQ(*find_member(value_ops<Ptr<Leaf>>(), String("a")).DeclaringType(), typeid(Leaf));
    EXPECT_EQ(*find_member(value_ops<Ptr<Mid>>(), String("a")).DeclaringType(), typeid(Root));
    // An untagged field is invisible.
    const Member_s none = find_member(value_ops<Ptr<Leaf>>(), String("untagged"));
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(none.ToString(), "");
    EXPECT_EQ(get_member_by_name(value_ops<Ptr<Leaf>>(), String("untagged")), nullptr);
    EXPECT_TRUE(get_member_array(Value(), false).empty());
    // The same table every time.
    EXPECT_EQ(&get_cached_type(value_ops<Ptr<Leaf>>()), &leaf);
}

TEST(MemberTables, PreviousNamesFindTheMemberUnlessAnotherMemberHasTheName) {
    const Member_s alpha = find_member(value_ops<Ptr<Mid>>(), String("alpha"));
    ASSERT_FALSE(alpha.IsNull());
    EXPECT_EQ(alpha.Name(), "a");
    EXPECT_EQ(*alpha.DeclaringType(), typeid(Root));
    // "note" is also listed as a previous name of "a", but the member named "note" keeps it.
    EXPECT_EQ(find_member(value_ops<Ptr<Mid>>(), String("note")).Name(), "note");
    // The descriptor lookup of the value paths knows previous names too.
    auto mid = std::make_shared<Mid>();
    mid->a = 41;
    EXPECT_EQ(get_value_at_path(Value::of(mid), String("alpha")).as<int32_t>(), 41);
    set_value_at_path(Value::of(mid), String("alpha"), Value::of<int32_t>(12));
    EXPECT_EQ(mid->a, 12);
}

TEST(MemberTables, DefaultValuesComeFromFreshObjectsAndCountersAreShared) {
    const Type_s& leaf = get_cached_type(value_ops<Ptr<Leaf>>());
    // Root is abstract: its defaults come from its first instantiable derived class.
    EXPECT_EQ(leaf.memberArray[0].DefaultValue().as<int32_t>(), 7);
    EXPECT_EQ(leaf.memberArray[4].DefaultValue().as<int32_t>(), 99);
    EXPECT_TRUE(leaf.memberArray[1].DefaultValue().IsNull());  // a null text
    EXPECT_EQ(leaf.memberArray[6].DefaultValue().as<AssetRef_s<Mid>>().get_Path(), "presets/one");

    const Member_s copy = leaf.memberArray[2];
    const int32_t before = leaf.memberArray[2].get_dynamic_count();
    copy.increment_dynamic_count();
    EXPECT_EQ(leaf.memberArray[2].get_dynamic_count(), before + 1);
    // An inherited member shares its counter with the base's table.
    const Type_s& mid = get_cached_type(value_ops<Ptr<Mid>>());
    EXPECT_EQ(mid.memberArray[2].get_dynamic_count(), before + 1);
}

TEST(MemberTables, MemberPropertiesAndAttributes) {
    const Member_s m = find_member(value_ops<Ptr<Mid>>(), String("m"));
    const Member_s mass = find_member(value_ops<Ptr<Mid>>(), String("mass"));
    const Member_s note = find_member(value_ops<Ptr<Mid>>(), String("note"));
    EXPECT_EQ(m.DisplayName(), "m");  // a white-space display name falls back to the name
    EXPECT_EQ(mass.DisplayName(), "Mass");
    EXPECT_EQ(mass.CustomGUIName(), "Slider");
    EXPECT_TRUE(m.CustomGUIName().IsNull());
    EXPECT_EQ(mass.Tag(), 2);
    EXPECT_FALSE(mass.IsList());
    EXPECT_TRUE(find_member(value_ops<Ptr<Leaf>>(), String("arr")).IsList());
    EXPECT_EQ(mass.Type(), value_ops<float>());

    auto tag = get_custom_attribute<CommonLib::TagAttribute>(note.AttributeProvider());
    ASSERT_TRUE(tag.has_value());
    EXPECT_EQ(tag->tag, 2);
    EXPECT_FALSE(tag->yaml);
    EXPECT_TRUE(mass.GetTagAttribute()->yaml);
    EXPECT_STREQ(mass.GetTagAttribute()->displayName, "Mass");

    CommonLib::DragAttribute drag;
    EXPECT_TRUE(try_get_attribute(mass.AttributeProvider(), drag));
    EXPECT_EQ(drag.max, 10.f);
    EXPECT_EQ(drag.displayDecimals, 2);
    CommonLib::TooltipAttribute tip;
    EXPECT_FALSE(
        try_get_attribute(mass.AttributeProvider(), tip, true, CommonLib::TooltipAttribute("none", true)));
    EXPECT_STREQ(tip.text, "none");
    EXPECT_FALSE(try_get_attribute(static_cast<const MemberView*>(nullptr), drag));
    EXPECT_TRUE(has_attribute<CommonLib::SearchableAttribute>(mass.AttributeProvider()));
    EXPECT_FALSE(has_attribute<CommonLib::SearchableAttribute>(m.AttributeProvider()));
    EXPECT_FALSE(has_attribute<CommonLib::DragAttribute>(static_cast<const MemberView*>(nullptr)));
    EXPECT_EQ(mass.get_attribute_array<CommonLib::DragAttribute>().Length(), 1);
    EXPECT_EQ(m.get_attribute_array<CommonLib::DragAttribute>().Length(), 0);

    const auto prev = find_member(value_ops<Ptr<Mid>>(), String("a"))
                          .get_attribute_array<CommonLib::YamlPreviousNameAttribute>()[0]
                          .PreviousNameArray();
    ASSERT_EQ(prev.Length(), 2);
    EXPECT_EQ(prev[1], "note");

    try {
        CommonLib::ProtoRootAttribute root(true);
        FAIL();
    } catch (const CommonLib::Exception& e) {
        EXPECT_EQ(e.Message(), CommonLib::proto_root_reference_message);
    }
    EXPECT_FALSE(CommonLib::ProtoRootAttribute(false).reference);
}

TEST(MemberTables, TextDumpShowsMembersUnderTheirDisplayNames) {
    std::ostringstream out;
    internal_text_serialize_to_file(out, Value::of(std::make_shared<Mid>()), String(), String(""), false);
    // "m" has a white-space display name and keeps its name; "note" is no yaml member but still shown.
    EXPECT_EQ(out.str(), "!Mid\n  a: 7\n  note: null\n  m: 3\n  Mass: 1.5\n");
}

TEST(MemberTables, GetAndSetValueAndLookupByTag) {
    auto leaf = std::make_shared<Leaf>();
    Value obj = Value::of(leaf);
    const Member_s arr = find_member(obj, String("arr"));
    // An array member given a list of another type receives a new array of its own type.
    List<int32_t> source = List<int32_t>::New();
    source.Add(4);
    source.Add(5);
    arr.set_value(obj, Value::of(source));
    ASSERT_EQ(leaf->arr.Length(), 2);
    EXPECT_EQ(leaf->arr[1], 5);
    EXPECT_EQ(arr.get_value<Array<int32_t>>(obj)[0], 4);
    // Several members carry field number 1; the leaf's own member wins.
    EXPECT_EQ(*get_member_by_tag(obj, 1).DeclaringType(), typeid(Leaf));
    EXPECT_EQ(get_member_by_tag(obj, 6).Name(), "pad");
    EXPECT_TRUE(get_member_by_tag(obj, 77).IsNull());
    EXPECT_TRUE(get_member_by_tag(Value(), 1).IsNull());
    editor_initialize(obj);
}

TEST(MemberTables, DefaultValueRules) {
    const ValueOps* type = value_ops<Ptr<Leaf>>();
    const ValueOps* mid_type = value_ops<Ptr<Mid>>();
    auto mid = std::make_shared<Mid>();
    EXPECT_TRUE(is_default_value(Value::of(mid), mid_type));
    EXPECT_FALSE(is_default_value(Value(), mid_type));
    EXPECT_FALSE(is_default_value(Value::of(std::make_shared<Leaf>()), mid_type));  // not exactly the type
    // A fresh leaf's preset reference names an asset, so the leaf never holds only defaults.
    EXPECT_FALSE(is_default_value(Value::of(std::make_shared<Leaf>()), type));

    struct Case {
        const char* member;
        Value value;
        bool expected;
    };
    const Case cases[] = {
        {"m", Value::of<int32_t>(3), true},
        {"m", Value::of<int32_t>(4), false},
        {"note", Value::of(String("")), true},  // null and empty texts are alike
        {"note", Value::of(String("x")), false},
        {"arr", Value::of(Array<int32_t>::New(0)), true},  // default null, value empty
        {"arr", Value::of(Array<int32_t>::New(1)), false},
        {"kids", Value(), true},  // default empty list, value absent
        {"ref", Value::of(AssetRef_s<Mid>()), true},
        {"ref", Value::of(AssetRef_s<Mid>(String("x"))), false},
        // A reference naming an asset is never default, even when the default names the same one.
        {"preset", Value::of(AssetRef_s<Mid>(String("presets/one"))), false},
        {"pad", Value::of(Pad_s{}), true},
        {"pad", Value::of(Pad_s{5}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find_member(type, String(c.member)).is_default_value(c.value), c.expected) << c.member;

    mid->m = 8;
    EXPECT_FALSE(is_default_value(Value::of(mid), mid_type));
}

TEST(MemberTables, DeepEqualityOfRecordDefaults) {
    auto a = std::make_shared<Mid>();
    auto b = std::make_shared<Mid>();
    EXPECT_TRUE(deep_equals_values(Value::of(a), Value::of(b)));
    b->mass = 2.f;
    EXPECT_FALSE(deep_equals_values(Value::of(a), Value::of(b)));
    EXPECT_FALSE(deep_equals_values(Value::of(a), Value::of(std::make_shared<Leaf>())));
    // A record member compares by the walk of its table.
    auto kid = std::make_shared<Mid>();
    List<Ptr<Mid>> one = List<Ptr<Mid>>::New();
    one.Add(kid);
    List<Ptr<Mid>> other = List<Ptr<Mid>>::New();
    other.Add(std::make_shared<Mid>());
    EXPECT_TRUE(deep_equals_values(Value::of(one), Value::of(other)));
    // Keyed pair lists compare pair by pair.
    using Pairs = CommonLib::DicoList<int32_t, String>;
    auto p1 = std::make_shared<Pairs>();
    auto p2 = std::make_shared<Pairs>();
    EXPECT_TRUE(deep_equals_values(Value::of(p1), Value::of(p2)));
    p1->Add(CommonLib::KeyValue_s<int32_t, String>(1, String("x")));
    EXPECT_FALSE(deep_equals_values(Value::of(p1), Value::of(p2)));
    p2->Add(CommonLib::KeyValue_s<int32_t, String>(1, String("x")));
    EXPECT_TRUE(deep_equals_values(Value::of(p1), Value::of(p2)));
}

TEST(Instantiation, CreateInstanceRules) {
    EXPECT_EQ(create_instance(value_ops<String>()).as<String>(), "");
    // Abstract: the first instantiable derived class.
    const Value root = create_instance(value_ops<Ptr<Root>>());
    EXPECT_EQ(*root.ops->type, typeid(Ptr<Mid>));
    try {
        create_instance(value_ops<Ptr<Lonely>>());
        FAIL();
    } catch (const CommonLib::IndexOutOfRangeException&) {
    }
    EXPECT_THROW(get_cached_type(value_ops<Ptr<Lonely>>()), CommonLib::IndexOutOfRangeException);
    EXPECT_EQ(create_instance<Array<int32_t>>().Length(), 0);
    EXPECT_EQ(create_instance<List<int32_t>>().Count(), 0);
    EXPECT_EQ(create_instance<Pad_s>().w, 2);
    EXPECT_EQ(create_instance<int32_t>(), 0);
    using Dict = CommonLib::Dictionary<String, int32_t>;
    EXPECT_EQ(create_instance<Dict>().Count(), 0);

    // A template gives its members of the same name and exact type, shared rather than copied.
    auto tmpl = std::make_shared<Leaf>();
    tmpl->m = 61;
    tmpl->mass = 9.f;
    tmpl->note = String("hello");
    const auto made = create_instance(value_ops<Ptr<Mid>>(), Value::of(tmpl)).as<Ptr<Mid>>();
    ASSERT_TRUE(made);
    EXPECT_EQ(typeid(*made), typeid(Mid));
    EXPECT_EQ(made->m, 61);
    EXPECT_EQ(made->mass, 9.f);
    EXPECT_EQ(made->note.identity(), tmpl->note.identity());
    EXPECT_EQ(made->a, 99);  // both of the template's "a" members are given, the leaf's one last
}

TEST(Collections, ValueKindsElementTypesAndCasts) {
    using Dict = CommonLib::Dictionary<String, int32_t>;
    struct Row {
        const ValueOps* type;
        bool primitive, klass, strukt, collection, list, dictionary;
    };
    const Row rows[] = {
        {value_ops<int32_t>(), true, false, false, false, false, false},
        {value_ops<String>(), true, false, false, false, false, false},
        {value_ops<Ptr<Mid>>(), false, true, false, false, false, false},
        {value_ops<Pad_s>(), false, false, true, false, false, false},
        {value_ops<Array<int32_t>>(), false, false, false, true, true, false},
        {value_ops<List<Ptr<Mid>>>(), false, false, false, true, true, false},
        {value_ops<Dict>(), false, false, false, true, false, true},
        {value_ops<Ptr<CommonLib::DicoList<int32_t, String>>>(), false, false, false, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type->type->name());
        EXPECT_FALSE(is_root_type(r.type));
        EXPECT_EQ(is_primitive(r.type), r.primitive);
        EXPECT_EQ(is_class(r.type), r.klass);
        EXPECT_EQ(is_struct(r.type), r.strukt);
        EXPECT_EQ(is_record(r.type), r.klass || r.strukt);
        EXPECT_EQ(is_collection(r.type), r.collection);
        EXPECT_EQ(is_list(r.type), r.list);
        EXPECT_EQ(is_dictionary(r.type), r.dictionary);
    }
    EXPECT_THROW(is_list(Value()), CommonLib::NullReferenceException);
    EXPECT_TRUE(is_dictionary(Value::of(Dict::New())));

    EXPECT_EQ(get_collection_element_type(value_ops<Array<int32_t>>()), value_ops<int32_t>());
    EXPECT_EQ(get_collection_element_type(value_ops<List<Ptr<Mid>>>()), value_ops<Ptr<Mid>>());
    EXPECT_EQ(get_collection_element_type(value_ops<Dict>()), value_ops<int32_t>());
    EXPECT_EQ(get_collection_element_key_type(value_ops<Dict>()), value_ops<String>());
    using Pairs = CommonLib::DicoList<int32_t, String>;
    EXPECT_EQ(get_collection_element_type(value_ops<Ptr<Pairs>>()),
              (value_ops<CommonLib::KeyValue_s<int32_t, String>>()));
    EXPECT_EQ(get_collection_element_key_type(value_ops<Array<int32_t>>()), nullptr);
    EXPECT_EQ(get_collection_element_type(Value()), nullptr);
    EXPECT_THROW(get_collection_element_type(value_ops<int32_t>()), CommonLib::InvalidOperationException);
    Dict d = Dict::New();
    d.Add(String("k"), 1);
    EXPECT_EQ(get_collection_count(Value::of(d)), 1);

    EXPECT_TRUE(can_be_cast_to(value_ops<Ptr<Leaf>>(), value_ops<Ptr<Root>>()));
    EXPECT_TRUE(can_be_cast_to(value_ops<int32_t>(), value_ops<int32_t>()));
    EXPECT_FALSE(can_be_cast_to(value_ops<Ptr<Root>>(), value_ops<Ptr<Leaf>>()));
    EXPECT_FALSE(can_be_cast_to(value_ops<Ptr<Leaf>>(), nullptr));
}

TEST(TypeNames, DisplayNameAttributeComesBeforeTheTagDisplayName) {
    EXPECT_EQ(get_display_name(type_info_of<Named>()), "Shown name");
    EXPECT_EQ(get_display_name(type_info_of<TagNamed>()), "Tag name");
    EXPECT_EQ(get_display_name(type_info_of<Mid>()), "Mid");
    EXPECT_EQ(get_custom_attribute<CommonLib::DisplayNameAttribute>(type_info_of<Named>())->name,
              std::string("Shown name"));
    EXPECT_FALSE(has_attribute<CommonLib::DisplayNameAttribute>(type_info_of<TagNamed>()));
    EXPECT_EQ(get_display_name(Value()), "null");
    EXPECT_EQ(get_display_name(Value::of(std::make_shared<Named>())), "Shown name");
    EXPECT_EQ(get_display_name(Value::of(std::make_shared<Leaf>())), "Leaf");
    // The registry's first instantiable class is what an abstract type's instance is made as.
    EXPECT_EQ(get_instantiable_derived_class_array(type_info_of<Root>()).front(), type_info_of<Mid>());
}

// A record subtype's TagAttribute carries the number under which its base holds it; a type with neither a
// base tag nor a tag display name has none.
TEST(TypeNames, ASubtypesTagAttributeGivesItsNumberInTheBase) {
    const auto leaf = get_custom_attribute<CommonLib::TagAttribute>(type_info_of<Leaf>());
    ASSERT_TRUE(leaf.has_value());
    EXPECT_EQ(leaf->tag, 20);
    EXPECT_EQ(leaf->displayName, nullptr);
    EXPECT_EQ(get_custom_attribute<CommonLib::TagAttribute>(type_info_of<Mid>())->tag, 10);
    EXPECT_FALSE(has_attribute<CommonLib::TagAttribute>(type_info_of<Root>()));
    const auto named = get_custom_attribute<CommonLib::TagAttribute>(type_info_of<TagNamed>());
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(named->tag, 0);
    EXPECT_STREQ(named->displayName, "Tag name");
}

TEST(ThreadsMemberTables, ConcurrentFirstUseGivesOneTable) {
    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    std::vector<const Type_s*> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            ++ready;
            while (ready.load() < kThreads) {
            }
            seen[i] = &get_cached_type(value_ops<Ptr<Raced>>());
            const Member_s r = find_member(value_ops<Ptr<Raced>>(), String("r"));
            EXPECT_EQ(r.DefaultValue().as<int32_t>(), 5);
        });
    for (auto& t : threads) t.join();
    for (int i = 1; i < kThreads; ++i) EXPECT_EQ(seen[i], seen[0]);
    ASSERT_EQ(seen[0]->memberArray.size(), 1u);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
