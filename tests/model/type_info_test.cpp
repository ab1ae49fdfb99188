#include <gtest/gtest.h>

#include <algorithm>

#include "core/core_records.h"
#include "model/record_model.h"
#include "model/reflection_values.h"
#include "model/type_names.h"
#include "record_fixtures.h"

namespace StoneFinchGames::TheGame::fixtures {
// A record type that no family registers: it enters the registry only when first asked for.
class LateRecord {
public:
    int32_t v = 0;
};
}  // namespace StoneFinchGames::TheGame::fixtures

template <>
struct StoneFinchGames::CommonLib::RecordTraits<StoneFinchGames::TheGame::fixtures::LateRecord> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+LateRecord";
    static constexpr auto members =
        std::make_tuple(field(1, "v", &StoneFinchGames::TheGame::fixtures::LateRecord::v));
};

namespace StoneFinchGames::TheGame {
namespace {

using namespace fixtures;

TEST(TypeNames, NestedAndGenericNamesFollowTheDataFileForms) {
    const TypeInfo* shape = type_info_of<Shape>();
    EXPECT_EQ(shape->full_name, "StoneFinchGames.TheGame.Fixtures+Shape");
    EXPECT_EQ(shape->namespace_name, "StoneFinchGames.TheGame");
    EXPECT_EQ(shape->name, "Shape");
    EXPECT_EQ(reflection::get_full_name_without_namespace(shape, true, false), "Fixtures..Shape");
    EXPECT_EQ(reflection::get_full_name_without_namespace(shape, false, false), "Fixtures.Shape");
    EXPECT_EQ(reflection::get_nice_full_name(shape), "StoneFinchGames.TheGame.Fixtures..Shape");
    const TypeInfo* box = type_info_of<Box_s<int32_t>>();
    EXPECT_EQ(reflection::get_full_name_without_namespace(box, true, true), "Fixtures..Box_s<int>");
    EXPECT_EQ(reflection::get_full_name_without_namespace(box, true, false), "Fixtures..Box_s<Int32>");
    EXPECT_EQ(reflection::get_display_name(box), "<Int32>");
    EXPECT_EQ(reflection::get_display_name(static_cast<const TypeInfo*>(nullptr)), "null");
    EXPECT_EQ(reflection::get_display_name(type_info_of<Blob>()), "Soft blob");
    EXPECT_EQ(reflection::get_display_name(type_info_of<Star>()), "Star");
    EXPECT_EQ(reflection::get_nice_full_name(box), "StoneFinchGames.TheGame.Fixtures..Box_s <System.Int32>");
    EXPECT_EQ(box->key_name(), "Fixtures::Box_s<Int32>");
    EXPECT_EQ(type_info_of<FunctionData_and>()->key_name(), "FunctionData::and");
}

TEST(TypeLookup, ByNameTopmostBaseAndInstantiableClasses) {
    EXPECT_EQ(reflection::get_type_by_full_name_without_namespace("Fixtures..Star"), type_info_of<Star>());
    EXPECT_EQ(reflection::get_type_by_full_name("StoneFinchGames.TheGame.Fixtures+Star"),
              type_info_of<Star>());
    EXPECT_EQ(reflection::get_type_by_full_name("Fixtures+Star"), nullptr);
    try {
        reflection::get_type_by_full_name_without_namespace("Fixtures..Nope");
        FAIL();
    } catch (const CommonLib::Exception& e) {
        EXPECT_STREQ(e.what(), "Can not find type Fixtures..Nope");
    }
    EXPECT_EQ(reflection::get_topmost_base_type(type_info_of<Star>()), type_info_of<Shape>());
    EXPECT_EQ(reflection::get_topmost_base_type(type_info_of<Holder>()), type_info_of<Holder>());
    const auto derived = reflection::get_instantiable_derived_class_array(type_info_of<Shape>());
    ASSERT_EQ(derived.size(), 4u);
    EXPECT_EQ(derived[0], type_info_of<Circle>());
    EXPECT_EQ(derived[1], type_info_of<Poly>());
    EXPECT_EQ(derived[2], type_info_of<Star>());
    EXPECT_EQ(derived[3], type_info_of<Blob>());
    const auto subs = type_info_of<Shape>()->subtypes();
    ASSERT_EQ(subs.size(), 3u);
    EXPECT_EQ(subs[1].first, 3);
    EXPECT_EQ(subs[1].second, type_info_of<Poly>());
    EXPECT_TRUE(type_info_of<Shape>()->is_abstract);
    EXPECT_EQ(type_info_of<Star>()->base(), type_info_of<Poly>());
}

TEST(MemberTables, VisitorAndRunTimeViewListBaseMembersFirst) {
    std::vector<std::string> names;
    CommonLib::for_each_member<Star>([&](const auto& m) { names.push_back(m.name); });
    EXPECT_EQ(names, (std::vector<std::string>{"name", "id", "values", "points", "gap", "spikes"}));

    const auto& view = CommonLib::record_view<Star>();
    ASSERT_EQ(view.members.size(), 6u);
    Star s;
    s.id = 4;
    const auto* id = view.find("id");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(std::any_cast<int32_t>(id->get(&s)), 4);
    id->set(&s, std::any(int32_t{8}));
    EXPECT_EQ(s.id, 8);
    EXPECT_EQ(view.find("missing"), nullptr);

    const auto& twice = std::get<0>(CommonLib::RecordTraits<Holder>::members);
    static_assert(std::remove_cvref_t<decltype(twice)>::has_storage);
    Holder direct;
    direct.*twice.storage = 5;
    EXPECT_EQ(twice.get(direct), 5);

    const auto& hv = CommonLib::record_view<Holder>();
    EXPECT_STREQ(hv.members[0].name, "Twice");
    EXPECT_TRUE(hv.members[0].is_property);
    Holder h;
    hv.members[0].set(&h, std::any(int32_t{3}));
    EXPECT_EQ(h.twice_, 6);
    EXPECT_THROW(hv.members[0].set(&h, std::any(1.0)), std::bad_any_cast);
}

// The registry of the game's types is fixed for the run: built-in types are never in it (a lookup of "Int32"
// fails on every call, also after the built-in type was used), constructed generic instances are not
// classes of it, and a type first used later does not join it.
TEST(TypeRegistry, CoversTheGamesOwnTypesAndIsFixedForTheRun) {
    for (int call = 0; call < 2; ++call) {
        EXPECT_THROW(reflection::get_type_by_full_name_without_namespace("Int32"), CommonLib::Exception) << call;
        EXPECT_EQ(reflection::get_type_by_full_name("System.Int32"), nullptr) << call;
        EXPECT_EQ(reflection::get_type_by_full_name("System.String"), nullptr) << call;
        static_cast<void>(type_info_of<int32_t>());
        static_cast<void>(type_info_of<uint16_t>());
    }
    const auto types = reflection::get_all_types_array();
    const auto classes = reflection::get_all_classes_array();
    EXPECT_NE(std::find(types.begin(), types.end(), type_info_of<Star>()), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), type_info_of<GapEnum>()), types.end());
    EXPECT_NE(std::find(classes.begin(), classes.end(), type_info_of<Shape>()), classes.end()) << "abstract too";
    EXPECT_EQ(std::find(classes.begin(), classes.end(), type_info_of<Point_s>()), classes.end()) << "a value type";
    for (const TypeInfo* t : types) {
        EXPECT_FALSE(t->is_generic()) << t->full_name.c_str();
        EXPECT_NE(t->kind, TypeKind::Primitive) << t->full_name.c_str();
    }
    EXPECT_EQ(std::find(classes.begin(), classes.end(),
                        type_info_of<CommonLib::DicoList<uint32_t, bool>>()), classes.end());

    const TypeInfo* late = type_info_of<LateRecord>();
    EXPECT_EQ(reflection::get_all_types_array(), types);
    EXPECT_EQ(reflection::get_all_classes_array(), classes);
    EXPECT_EQ(reflection::get_type_by_full_name(late->full_name), nullptr);
    EXPECT_EQ(reflection::get_instantiable_derived_class_array(type_info_of<Shape>()),
              reflection::get_instantiable_derived_class_array(type_info_of<Shape>()));
}

// Lists, dictionaries and arrays are named as the runtime names them; the value walkers give a type the same
// display name as the registry does.
TEST(TypeNames, ListsDictionariesAndArraysHaveTheirNames) {
    const TypeInfo* list = type_info_of<CommonLib::List<int32_t>>();
    EXPECT_EQ(reflection::get_full_name_without_namespace(list, false, true), "List<int>");
    EXPECT_EQ(reflection::get_full_name_without_namespace(list, false, false), "List<Int32>");
    EXPECT_EQ(reflection::get_display_name(list), "<Int32>");
    EXPECT_EQ(reflection::get_nice_full_name(list), "System.Collections.Generic.List <System.Int32>");
    const TypeInfo* dictionary = type_info_of<CommonLib::Dictionary<String, CommonLib::Fix>>();
    EXPECT_EQ(reflection::get_full_name_without_namespace(dictionary, true, true), "Dictionary<string,Fix>");
    EXPECT_EQ(reflection::get_display_name(dictionary), "<String,Fix>");

    const TypeInfo* ints = reflection::make_array_type(type_info_of<int32_t>());
    EXPECT_EQ(reflection::make_array_type(type_info_of<int32_t>()), ints) << "one per element type";
    EXPECT_EQ(ints->full_name, "System.Int32[]");
    EXPECT_EQ(reflection::get_full_name_without_namespace(ints, true, true), "Int32[]");
    EXPECT_EQ(reflection::get_display_name(ints), "Int32[]");
    EXPECT_EQ(reflection::get_nice_full_name(ints), "System.Array <System.Int32>");
    EXPECT_EQ(reflection::get_array_element_type(ints), type_info_of<int32_t>());
    EXPECT_EQ(reflection::get_array_element_type(list), nullptr);
    const TypeInfo* stars = reflection::make_array_type(type_info_of<Star>());
    EXPECT_EQ(reflection::get_full_name_without_namespace(stars, true, false), "Fixtures..Star[]");
    EXPECT_EQ(reflection::get_nice_full_name(stars), "System.Array <StoneFinchGames.TheGame.Fixtures..Star>");

    using CommonLib::value_ops;
    EXPECT_EQ(reflection::get_display_name(value_ops<Ptr<Blob>>()), "Soft blob") << "the display name attribute";
    EXPECT_EQ(reflection::get_display_name(value_ops<Box_s<int32_t>>()), "<Int32>");
    EXPECT_EQ(reflection::get_display_name(value_ops<CommonLib::List<int32_t>>()), "<Int32>");
    EXPECT_EQ(reflection::get_display_name(value_ops<CommonLib::Dictionary<String, CommonLib::Fix>>()), "<String,Fix>");
    EXPECT_EQ(reflection::get_display_name(value_ops<CommonLib::Array<int32_t>>()), "Int32[]");
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
