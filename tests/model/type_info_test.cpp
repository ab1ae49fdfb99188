#include <gtest/gtest.h>

#include "model/record_model.h"
#include "record_fixtures.h"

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
    EXPECT_EQ(reflection::get_display_name(nullptr), "null");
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

}  // namespace
}  // namespace StoneFinchGames::TheGame
