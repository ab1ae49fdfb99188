#include <gtest/gtest.h>

#include "copy/copy_fixtures.h"
#include "copy/copy_property.h"
#include "copy/generated.h"
#include "copy/reflection_deep.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace copy_fixtures;
using CommonLib::make;
using generated::deep_copy;
using generated::deep_equals;

class DeepCopy : public ::testing::Test {
protected:
    void SetUp() override { ensure_registries_loaded(); }
};

Ptr<Character> make_character(int32_t uid, Ptr<CharacterState> state) {
    auto c = make<Character>();
    c->uid = uid;
    c->name = String("chr");
    c->position = {uid, -uid};
    c->boxes = Array<int32_t>{1, 2, uid};
    c->state = std::move(state);
    c->life = 50 + uid;
    return c;
}

template <class S>
Ptr<S> state_at(int32_t frame) {
    auto s = make<S>();
    s->frame = frame;
    return s;
}

Ptr<LevelState> make_level() {
    auto l = make<LevelState>();
    l->set_Level(4);
    l->frame = 120;
    l->title = String("cave");
    l->focus = make_character(1, state_at<Jump>(3));
    auto d = make<Destroyable>();
    d->uid = 2;
    d->hp = 9;
    l->bodies.Add(make_character(3, state_at<StandWalk>(1)));
    l->bodies.Add(d);
    l->bodies.Add(make<Body>());
    l->states = Array<Ptr<CharacterState>>{state_at<Jump>(5), state_at<StandWalk>(6)};
    l->grid = Array<int32_t>{7, 8, 9};
    l->counters = Dictionary<String, List<int32_t>>::New();
    l->counters.Add(String("b"), List<int32_t>{1, 2});
    l->counters.Add(String("a"), List<int32_t>{3});
    l->named = Dictionary<String, Ptr<Body>>::New();
    l->named.Add(String("boss"), make_character(4, nullptr));
    l->saved = List<SavedFunction_s>::New();
    l->saved.Add(SavedFunction_s{state_at<Jump>(2), String("go"), Array<int32_t>{4}, true});
    l->music.path = String("music/cave");
    l->gravity = 9.5f;
    return l;
}

TEST_F(DeepCopy, LevelCopiedIntoPreviousCopyHasTheCopyProperty) {
    const auto source = make_level();
    // Into nothing, into a default level, into a level of another shape.
    auto other = make_level();
    other->bodies.RemoveAt(0);
    other->states = Array<Ptr<CharacterState>>::New(5);
    for (Ptr<LevelState> previous : {Ptr<LevelState>(), make<LevelState>(), other}) {
        testing::expect_copy_property<LevelState>(
            source, previous, [](LevelState& c) { c.bodies[0]->name = String("changed"); });
    }
    testing::expect_copy_property<LevelState>(source, make_level(), [](LevelState& c) {
        std::dynamic_pointer_cast<Character>(c.focus)->state->frame = 99;
    });
    testing::expect_copy_property<LevelState>(source, make_level(),
                                              [](LevelState& c) { c.counters[String("a")].Add(4); });
}

TEST_F(DeepCopy, NullSourceGivesNullAndLeavesTheDestinationAlone) {
    auto dst = make_level();
    const auto bytes = testing::record_bytes(dst);
    EXPECT_EQ(deep_copy<LevelState>(nullptr, dst), nullptr);
    EXPECT_EQ(testing::record_bytes(dst), bytes);
}

TEST_F(DeepCopy, NullSourceMemberEmptiesTheDestinationMember) {
    auto src = make_level();
    src->focus = nullptr;
    src->grid = Array<int32_t>();
    src->bodies = List<Ptr<Body>>();
    src->counters = Dictionary<String, List<int32_t>>();
    auto dst = deep_copy<LevelState>(src, make_level());
    EXPECT_EQ(dst->focus, nullptr);
    EXPECT_TRUE(dst->grid.IsNull());
    EXPECT_TRUE(dst->bodies.IsNull());
    EXPECT_TRUE(dst->counters.IsNull());
}

TEST_F(DeepCopy, ListShrinksFromTheFrontAndGrowsAtTheEnd) {
    auto src = make<LevelState>();
    for (int32_t i = 0; i < 3; ++i) src->bodies.Add(make_character(10 + i, nullptr));
    auto dst = make<LevelState>();
    std::vector<Body*> before;
    for (int32_t i = 0; i < 5; ++i) {
        dst->bodies.Add(make_character(i, nullptr));
        before.push_back(dst->bodies[i].get());
    }
    const auto list = dst->bodies;
    deep_copy<LevelState>(src, dst);
    ASSERT_TRUE(dst->bodies.same(list));
    ASSERT_EQ(dst->bodies.Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dst->bodies[i].get(), before[static_cast<size_t>(i) + 2]) << i;
        EXPECT_EQ(dst->bodies[i]->uid, 10 + i);
    }

    // Two destination objects, four source objects: the two kept, two made by the constructor.
    auto small = make<LevelState>();
    small->bodies.Add(make_character(0, nullptr));
    small->bodies.Add(make_character(1, nullptr));
    const Body* first = small->bodies[0].get();
    const Body* second = small->bodies[1].get();
    src->bodies.Add(make_character(13, nullptr));
    deep_copy<LevelState>(src, small);
    ASSERT_EQ(small->bodies.Count(), 4);
    EXPECT_EQ(small->bodies[0].get(), first);
    EXPECT_EQ(small->bodies[1].get(), second);
    EXPECT_EQ(small->bodies[3]->uid, 13);
    EXPECT_EQ(typeid(*small->bodies[3]), typeid(Character));
}

TEST_F(DeepCopy, ArrayIsReusedOnlyAtTheSourceLength) {
    auto src = make<LevelState>();
    src->states = Array<Ptr<CharacterState>>{state_at<Jump>(1), state_at<Jump>(2)};
    src->grid = Array<int32_t>::New(0);

    auto dst = make<LevelState>();
    dst->states = Array<Ptr<CharacterState>>{state_at<Jump>(0), state_at<StandWalk>(0)};
    dst->grid = Array<int32_t>::New(0);
    const auto states = dst->states;
    const auto grid = dst->grid;
    // The old elements stay alive (held here) so that a new element can never take a freed one's address.
    const Ptr<CharacterState> kept = states[0];
    const Ptr<CharacterState> other_class = states[1];
    deep_copy<LevelState>(src, dst);
    EXPECT_TRUE(dst->states.same(states));
    EXPECT_TRUE(dst->grid.same(grid)) << "an empty array of the source's length is reused too";
    EXPECT_EQ(dst->states[0].get(), kept.get());
    EXPECT_NE(dst->states[1].get(), other_class.get()) << "an element of another class is replaced";
    EXPECT_EQ(dst->states[1]->frame, 2);

    // Another length: a new array whose elements are all new.
    src->states = Array<Ptr<CharacterState>>{state_at<Jump>(1)};
    deep_copy<LevelState>(src, dst);
    EXPECT_FALSE(dst->states.same(states));
    EXPECT_NE(dst->states[0].get(), kept.get());

    // An empty source array over no array gives an empty array, not null.
    auto fresh = deep_copy<LevelState>(src, make<LevelState>());
    EXPECT_FALSE(fresh->grid.IsNull());
    EXPECT_EQ(fresh->grid.Length(), 0);
}

// An array behind a property is copied into the array its getter returns; the setter runs only when the
// array must be made anew (another length, or none).
TEST_F(DeepCopy, ArrayBehindAPropertyIsReusedWithoutTheSetter) {
    auto src = make<LevelState>();
    src->marks_ = Array<int32_t>{4, 5, 6};
    auto dst = make<LevelState>();
    dst->marks_ = Array<int32_t>{0, 0, 0};
    const Array<int32_t> held = dst->marks_;
    deep_copy<LevelState>(src, dst);
    EXPECT_TRUE(dst->marks_.same(held));
    EXPECT_EQ(dst->marksSetterCalls, 0);
    EXPECT_EQ(held[0], 4);
    EXPECT_EQ(held[2], 6);
    EXPECT_FALSE(dst->marks_.same(src->marks_));

    src->marks_ = Array<int32_t>{7};
    deep_copy<LevelState>(src, dst);
    EXPECT_EQ(dst->marksSetterCalls, 1) << "another length: a new array through the setter";
    EXPECT_FALSE(dst->marks_.same(held));
    EXPECT_EQ(dst->marks_[0], 7);
}

TEST_F(DeepCopy, DictionaryIsNewOnEveryCopyInSourceOrder) {
    auto src = make_level();
    src->counters.Remove(String("b"));
    src->counters.Add(String("c"), List<int32_t>{5});
    src->counters.Add(String("b"), List<int32_t>());  // reuses the freed slot: enumerates first
    auto dst = deep_copy<LevelState>(src, nullptr);
    const auto first = dst->counters;
    deep_copy<LevelState>(src, dst);
    EXPECT_FALSE(dst->counters.same(first));
    std::vector<std::string> src_keys, dst_keys;
    for (const auto& kv : src->counters) src_keys.push_back(kv.Key.str());
    for (const auto& kv : dst->counters) dst_keys.push_back(kv.Key.str());
    EXPECT_EQ(dst_keys, src_keys);
    EXPECT_FALSE(dst->counters[String("a")].same(src->counters[String("a")])) << "list values are new lists";
    EXPECT_NE(dst->named[String("boss")].get(), src->named[String("boss")].get());
}

TEST_F(DeepCopy, ConcreteBaseDispatchesBySourceClass) {
    auto level_with = [](Ptr<Body> b) {
        auto l = make<LevelState>();
        l->focus = std::move(b);
        return l;
    };
    struct Case {
        const char* what;
        Ptr<Body> source;
        Ptr<Body> destination;
        bool reused;
    };
    const Case cases[] = {
        {"subtype over the same subtype", make_character(1, nullptr), make_character(2, nullptr), true},
        {"subtype over another subtype", make_character(1, nullptr), make<Destroyable>(), false},
        {"subtype over the base", make<Destroyable>(), make<Body>(), false},
        {"base over a subtype", make<Body>(), make<Destroyable>(), false},
        {"base over the base", make<Body>(), make<Body>(), true},
    };
    for (const Case& c : cases) {
        auto dst = level_with(c.destination);
        deep_copy<LevelState>(level_with(c.source), dst);
        EXPECT_EQ(typeid(*dst->focus), typeid(*c.source)) << c.what;
        EXPECT_EQ(dst->focus.get() == c.destination.get(), c.reused) << c.what;
    }
}

TEST_F(DeepCopy, AbstractBaseDispatchesBySourceClass) {
    auto jump = state_at<Jump>(4);
    jump->height = 12;
    auto src = make_character(1, jump);
    auto same = make_character(1, state_at<Jump>(0));
    const Ptr<CharacterState> kept = same->state;
    deep_copy<Body>(src, same);
    EXPECT_EQ(same->state.get(), kept.get());
    EXPECT_EQ(std::static_pointer_cast<Jump>(same->state)->height, 12);

    auto other = make_character(1, state_at<StandWalk>(0));
    const Ptr<CharacterState> dropped = other->state;  // held, so its address is not reused
    deep_copy<Body>(src, other);
    EXPECT_NE(other->state.get(), dropped.get());
    EXPECT_EQ(typeid(*other->state), typeid(Jump));
}

TEST_F(DeepCopy, UnregisteredSubtypeStopsWithKeyNotFoundAfterEarlierMembers) {
    auto src = make_level();
    src->focus = make<LooseBody>();
    auto dst = make<LevelState>();
    try {
        deep_copy<LevelState>(src, dst);
        FAIL() << "no error";
    } catch (const CommonLib::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The given key 'StoneFinchGames.TheGame.CopyFixtures+LooseBody' was not present in the "
                  "dictionary.");
    }
    EXPECT_EQ(dst->get_Level(), 4);
    EXPECT_EQ(dst->frame, 120);
    EXPECT_EQ(dst->title, String("cave"));
    EXPECT_EQ(dst->bodies.Count(), 0) << "members after the failing one stay as they were";
}

TEST_F(DeepCopy, ValueRecordsAreRebuilt) {
    auto src = make_level();
    auto dst = deep_copy<LevelState>(src, nullptr);
    const auto function = dst->saved[0].function;
    const auto marks = dst->saved[0].marks;
    deep_copy<LevelState>(src, dst);
    EXPECT_NE(dst->saved[0].function.get(), function.get())
        << "objects inside a value record are new every copy";
    EXPECT_FALSE(dst->saved[0].marks.same(marks));
    EXPECT_EQ(dst->saved[0].displayText.identity(), src->saved[0].displayText.identity())
        << "texts are shared";
}

TEST_F(DeepCopy, AssetReferenceKeepsOnlyItsPath) {
    auto src = make<LevelState>();
    src->music.path = String("music/a");
    src->music.strongRef = state_at<Jump>(1);
    src->music.version = 7;
    auto dst = make<LevelState>();
    dst->music.path = String("music/a");
    dst->music.strongRef = state_at<Jump>(2);
    dst->music.version = 3;
    deep_copy<LevelState>(src, dst);
    EXPECT_EQ(dst->music.path, String("music/a"));
    EXPECT_EQ(dst->music.strongRef, nullptr);
    EXPECT_EQ(dst->music.version, 0);

    src->music.path = String();
    deep_copy<LevelState>(src, dst);
    EXPECT_FALSE(dst->music.path.IsNull());
    EXPECT_EQ(dst->music.path, String(""));
}

TEST_F(DeepCopy, MembersOutsideTheCopyKeepTheDestinationValues) {
    auto src = make_level();
    src->kept = 5;
    src->_scratch = 6;
    auto dst = make<LevelState>();
    dst->kept = 1;
    dst->_scratch = 2;
    deep_copy<LevelState>(src, dst);
    EXPECT_EQ(dst->kept, 1);
    EXPECT_EQ(dst->_scratch, 2);
    EXPECT_EQ(dst->get_Level(), 4) << "a property is copied through its accessors";
}

TEST_F(DeepCopy, ObjectReachedTwiceIsCopiedTwice) {
    auto src = make<LevelState>();
    auto shared = make_character(1, nullptr);
    src->focus = shared;
    src->bodies.Add(shared);
    auto dst = deep_copy<LevelState>(src, nullptr);
    EXPECT_NE(dst->focus.get(), dst->bodies[0].get());
}

TEST_F(DeepCopy, DicoListKeepsItsObjectAndTakesTheSourcePairs) {
    auto src = make<Catalog>();
    src->counts = make<DicoList<String, int32_t>>();
    src->counts->Add(String("x"), 1);
    src->counts->Add(String("y"), 2);
    src->entries = make<DicoList<String, Ptr<Body>>>();
    src->entries->Add(String("k"), make_character(1, nullptr));

    auto dst = make<Catalog>();
    dst->counts = make<DicoList<String, int32_t>>();
    for (const char* k : {"a", "b", "c"}) dst->counts->Add(String(k), 0);
    EXPECT_EQ(dst->counts->index_of_key(String("c")), 2);  // builds the key index
    dst->entries = make<DicoList<String, Ptr<Body>>>();
    dst->entries->Add(String("k"), make_character(1, nullptr));
    const auto counts = dst->counts;
    const Body* old_value = dst->entries->_list[0].value.get();

    deep_copy<Catalog>(src, dst);
    EXPECT_EQ(dst->counts.get(), counts.get());
    ASSERT_EQ(dst->counts->Count(), 2);
    EXPECT_EQ(dst->counts->_list[0].key, String("x"));
    EXPECT_EQ(dst->counts->_list[1].key, String("y"));
    EXPECT_EQ(dst->counts->index_of_key(String("c")), -1) << "the key index is rebuilt from the new pairs";
    EXPECT_EQ(dst->counts->index_of_key(String("y")), 1);
    EXPECT_NE(dst->entries->_list[0].value.get(), old_value) << "object values are new on every copy";
    EXPECT_TRUE(deep_equals<Catalog>(src, dst));
    testing::expect_copy_property<Catalog>(src, make<Catalog>(),
                                           [](Catalog& c) { c.entries->_list[0].value->uid = 77; });

    src->counts = nullptr;
    deep_copy<Catalog>(src, dst);
    EXPECT_EQ(dst->counts, nullptr);
}

#if KELVARN_COPY_CYCLE_CHECK
TEST_F(DeepCopy, CycleInTheSourceIsAnErrorNotEndlessRecursion) {
    auto a = make<Link>();
    auto b = make<Link>();
    a->next = b;
    b->next = a;
    EXPECT_THROW(deep_copy<Link>(a, nullptr), CommonLib::InvalidOperationException);
    EXPECT_THROW(deep_equals<Link>(a, a), CommonLib::InvalidOperationException);
    b->next = nullptr;
    EXPECT_NO_THROW(deep_copy<Link>(a, nullptr)) << "the guard unwinds after an error";
}
#endif

}  // namespace
}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::TheGame {
namespace {

TEST(DeepCopyLibrary, RandomGeneratorCopyDrawsTheSameNumbersAndKeepsItsTable) {
    copy_fixtures::ensure_registries_loaded();
    auto src = CommonLib::make<CommonLib::RandomGenerator>();
    src->init(1234);
    for (int32_t i = 0; i < 7; ++i) src->get_int();
    auto dst = CommonLib::make<CommonLib::RandomGenerator>();
    dst->init(99);
    const auto table = dst->seedArray;
    // Through the registry, as a whole-state copy reaches it.
    reflection::deep_copy<CommonLib::RandomGenerator>(src, dst);
    EXPECT_TRUE(dst->seedArray.same(table)) << "a table of the same length is reused";
    for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(dst->get_int(), src->get_int()) << i;
    testing::expect_copy_property<CommonLib::RandomGenerator>(
        src, CommonLib::make<CommonLib::RandomGenerator>(),
        [](CommonLib::RandomGenerator& g) { g.get_int(); });
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
