// Behaviour-tree node assets: the node message (kind part, weight, name), the reader's rules for absent,
// replaced and repeated kinds, children, the constructed defaults of every kind, enumeration bounds, deep
// and hostile trees, equality, model keys and the copy property of every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "ai/bt_node_data.h"
#include "copy/copy_property.h"
#include "copy/copy_registry.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "model/record_model.h"
#include "model/record_test_util.h"
#include "script/functions_flow.h"

namespace StoneFinchGames::TheGame {
namespace {

using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
using Node = Ptr<BtNodeData>;
using Children = Array<Node>;

class BtNodeDataRecords : public ::testing::Test {
protected:
    void SetUp() override {
        static std::once_flag once;
        std::call_once(once, [] {
            if (reflection::generatedDeepCopyByType().Count() == 0) generated::load_generated_code();
        });
    }
};

template <class T>
Ptr<T> node(const char* name = nullptr) {
    auto n = CommonLib::make<T>();
    if (name) n->name = String(name);
    return n;
}

Children children(std::initializer_list<Node> nodes) { return Children::from(nodes.begin(), nodes.end()); }
template <class E>
Array<E> array_of(std::initializer_list<E> items) {
    return Array<E>::from(items.begin(), items.end());
}

std::string read_error(const Bytes& bytes, Node into = nullptr) {
    try {
        from_bytes<BtNodeData>(bytes, std::move(into));
    } catch (const CommonLib::Exception& e) {
        return e.Message().str();
    }
    return "no error";
}

std::string write_error(const Node& o) {
    try {
        to_bytes<BtNodeData>(o);
    } catch (const CommonLib::Exception& e) {
        return e.Message().str();
    }
    return "no error";
}

bool equal(const Node& a, const Node& b) { return generated::deep_equals<BtNodeData>(a, b); }
Node round_trip(const Node& n) { return from_bytes<BtNodeData>(to_bytes<BtNodeData>(n)); }
bool contains(const Bytes& hay, const Bytes& needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

// One length-delimited field holding `content`.
Bytes field(int32_t number, const Bytes& content) {
    Bytes out;
    auto varint = [&](uint32_t v) {
        while (v >= 0x80) {
            out.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        out.push_back(static_cast<uint8_t>(v));
    };
    varint(static_cast<uint32_t>(number) << 3 | 2);
    varint(static_cast<uint32_t>(content.size()));
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const Bytes kWeightOne{0xA2, 0x06, 0x04, 0x08, 0x80, 0x80, 0x04};

TEST_F(BtNodeDataRecords, AttackNodeGoldenBytesAndBack) {
    const Bytes bytes{0x42, 0x00, 0xA2, 0x06, 0x04, 0x08, 0x80, 0x80, 0x04, 0xB2, 0x06, 0x01, 0x61};
    EXPECT_EQ(to_bytes<BtNodeData>(node<BtAttack>("a")), bytes);
    Node back = from_bytes<BtNodeData>(bytes);
    ASSERT_EQ(typeid(*back), typeid(BtAttack));
    EXPECT_EQ(back->name, String("a"));
    EXPECT_EQ(back->weight.raw, 0x10000);

    // A null name writes no field 102 and reads back null; an empty one travels with length zero.
    EXPECT_EQ(to_bytes<BtNodeData>(node<BtAttack>()), concat({Bytes{0x42, 0x00}, kWeightOne}));
    EXPECT_TRUE(round_trip(node<BtAttack>())->name.IsNull());
    const Node empty_back = round_trip(node<BtAttack>(""));
    EXPECT_FALSE(empty_back->name.IsNull());
    EXPECT_EQ(empty_back->name, String(""));

    // Fields inside an attack's part are skipped, as are numbers no node uses (15, 63, 101).
    const Bytes noisy = concat({field(8, Bytes{0x08, 0x05}), field(15, {}), field(63, {}), field(101, {})});
    Node skipped = from_bytes<BtNodeData>(noisy);
    EXPECT_EQ(typeid(*skipped), typeid(BtAttack));
    EXPECT_TRUE(equal(skipped, node<BtAttack>()));
}

TEST_F(BtNodeDataRecords, BaseFieldsWithoutAKindNeedAnExistingNode) {
    const Bytes weight_two{0xA2, 0x06, 0x04, 0x08, 0x80, 0x80, 0x08};
    EXPECT_EQ(read_error(weight_two), "No parameterless constructor found for BtNodeData");
    EXPECT_EQ(read_error(Bytes{}), "No parameterless constructor found for BtNodeData");

    auto wait = node<BtWait>();
    wait->duration = 7;
    Node read = from_bytes<BtNodeData>(weight_two, Node(wait));
    EXPECT_EQ(read.get(), wait.get());
    EXPECT_EQ(wait->weight.raw, 0x20000);
    EXPECT_EQ(wait->duration, 7);
    EXPECT_EQ(from_bytes<BtNodeData>(Bytes{}, Node(wait)).get(), wait.get());

    // The weight before the kind field: both are read into the node held.
    auto other = node<BtWait>();
    from_bytes<BtNodeData>(concat({weight_two, field(2, Bytes{0x08, 0x1E})}), Node(other));
    EXPECT_EQ(other->weight.raw, 0x20000);
    EXPECT_EQ(other->duration, 30);
}

TEST_F(BtNodeDataRecords, AKindTagWhileHoldingAnotherKindMakesANodeOfThatKindKeepingNameAndWeight) {
    auto held = node<BtWait>("held");
    held->weight = Fix::from_int(3);
    held->duration = 99;
    Node read = from_bytes<BtNodeData>(field(19, Bytes{0x08, 0x05}), Node(held));
    ASSERT_EQ(typeid(*read), typeid(BtGrab));
    EXPECT_EQ(std::static_pointer_cast<BtGrab>(read)->duration, 5);
    EXPECT_EQ(read->name, String("held"));
    EXPECT_EQ(read->weight.raw, 0x30000);
    EXPECT_EQ(held->duration, 99) << "the replaced node is left as it was";

    // Two different kinds in one message: a node of the last kind, filled from its part.
    Node last = from_bytes<BtNodeData>(concat({field(2, Bytes{0x08, 0x1E}), field(19, Bytes{0x08, 0x05})}));
    ASSERT_EQ(typeid(*last), typeid(BtGrab));
    EXPECT_EQ(std::static_pointer_cast<BtGrab>(last)->duration, 5);

    // The same kind twice fills one node, later values winning.
    auto twice = std::static_pointer_cast<BtWait>(
        from_bytes<BtNodeData>(concat({field(2, Bytes{0x08, 0x1E, 0x10, 0x05}), field(2, Bytes{0x08, 0x0A})})));
    EXPECT_EQ(twice->duration, 10);
    EXPECT_EQ(twice->durationAddedRandom, 5);
}

TEST_F(BtNodeDataRecords, ChildrenSkipNullsAndComeBackAsNewNodesOfTheirKinds) {
    auto seq = node<BtSequence>("root");
    auto a = node<BtWait>("A");
    a->duration = 12;
    auto b = node<BtSelector>("B");
    b->set_ChildArray(children({node<BtAttack>("C")}));
    seq->set_ChildArray(children({a, nullptr, b}));

    const Bytes bytes = to_bytes<BtNodeData>(seq);
    auto back = std::static_pointer_cast<BtSequence>(from_bytes<BtNodeData>(bytes));
    ASSERT_EQ(back->ChildArray().Length(), 2);
    EXPECT_EQ(typeid(*back->ChildArray()[0]), typeid(BtWait));
    EXPECT_EQ(typeid(*back->ChildArray()[1]), typeid(BtSelector));
    EXPECT_NE(back->ChildArray()[0].get(), a.get());
    EXPECT_TRUE(equal(back->ChildArray()[0], a));
    EXPECT_TRUE(equal(back->ChildArray()[1], b));
    EXPECT_EQ(to_bytes<BtNodeData>(back), bytes);

    // Field 1 per child first, then fields 2, 3, 4 of the sequence.
    auto pair = node<BtSequence>();
    pair->set_ChildArray(children({node<BtAttack>(), node<BtAttack>()}));
    const Bytes attack_node = concat({Bytes{0x42, 0x00}, kWeightOne});
    const Bytes part =
        concat({field(1, attack_node), field(1, attack_node), Bytes{0x10, 0x00, 0x18, 0x00, 0x20, 0x00}});
    EXPECT_EQ(to_bytes<BtNodeData>(pair), concat({field(3, part), kWeightOne}));

    // An empty array writes nothing and reads back null, which equals empty.
    auto selector = node<BtSelector>();
    selector->set_ChildArray(Children::New(0));
    auto selector_back = std::static_pointer_cast<BtSelector>(round_trip(selector));
    EXPECT_TRUE(selector_back->ChildArray().IsNull());
    EXPECT_TRUE(equal(selector, selector_back));
}

TEST_F(BtNodeDataRecords, OnlyTheLastRunOfChildrenSurvives) {
    const Bytes attack_node{0x42, 0x00};
    const Bytes wait_node = field(2, Bytes{});
    const Bytes part =
        concat({field(1, attack_node), field(1, attack_node), Bytes{0x10, 0x01}, field(1, wait_node)});
    auto seq = std::static_pointer_cast<BtSequence>(from_bytes<BtNodeData>(field(3, part)));
    ASSERT_EQ(seq->ChildArray().Length(), 1);
    EXPECT_EQ(typeid(*seq->ChildArray()[0]), typeid(BtWait));
    EXPECT_TRUE(seq->continueOnFailure);

    // Reading into a node replaces its children; the old array is neither reused nor appended to.
    auto held = node<BtSequence>();
    const Children old = children({node<BtAttack>(), node<BtAttack>(), node<BtAttack>()});
    held->set_ChildArray(old);
    from_bytes<BtNodeData>(field(3, field(1, wait_node)), Node(held));
    ASSERT_EQ(held->ChildArray().Length(), 1);
    EXPECT_EQ(old.Length(), 3);
    EXPECT_EQ(typeid(*old[0]), typeid(BtAttack));
}

TEST_F(BtNodeDataRecords, EmptyKindMessageReadsAsTheConstructedNodeForEveryKind) {
    int32_t kinds = 0;
    CommonLib::for_each_subtype<BtNodeData>([&](const auto& s) {
        using K = typename std::remove_cvref_t<decltype(s)>::type;
        ++kinds;
        const Node fresh = CommonLib::make<K>();
        const Node read = from_bytes<BtNodeData>(field(s.tag, Bytes{}));
        EXPECT_EQ(typeid(*read), typeid(K)) << s.tag;
        EXPECT_TRUE(equal(read, fresh)) << s.tag;
        const Node back = round_trip(fresh);
        EXPECT_TRUE(equal(back, fresh)) << s.tag;
        EXPECT_EQ(to_bytes<BtNodeData>(back), to_bytes<BtNodeData>(fresh)) << s.tag;
    });
    EXPECT_EQ(kinds, 41);

    auto wait = CommonLib::make<BtWait>();
    EXPECT_EQ(wait->durationAddedRandom, 60);
    EXPECT_TRUE(wait->lookAtTarget && wait->cannotWaitOutsideArena);
    EXPECT_EQ(CommonLib::make<BtKeepDistanceFromTarget>()->tolerance.x.raw, 655);
    EXPECT_EQ(CommonLib::make<BtFollowTag>()->tolerance.y.raw, 6554);
    EXPECT_EQ(CommonLib::make<BtAvoidTargetDiagonally>()->getAround.raw, 0x8000);
    EXPECT_EQ(CommonLib::make<BtCheckStateDecorator>()->moveName, String(""));
    EXPECT_EQ(CommonLib::make<BtGetPickup>()->specificPickupsList.Count(), 0);
    EXPECT_TRUE(CommonLib::make<BtSequence>()->ChildArray().IsNull());
}

TEST_F(BtNodeDataRecords, KindDefaultsSurviveAPartialMessage) {
    auto wait = std::static_pointer_cast<BtWait>(from_bytes<BtNodeData>(field(2, Bytes{0x08, 0x1E})));
    EXPECT_EQ(wait->duration, 30);
    EXPECT_EQ(wait->durationAddedRandom, 60);
    EXPECT_TRUE(wait->lookAtTarget);
    EXPECT_TRUE(wait->cannotWaitOutsideArena);
    EXPECT_EQ(wait->weight.raw, 0x10000);

    auto detect = std::static_pointer_cast<BtDetectAttack>(
        from_bytes<BtNodeData>(field(67, field(3, Bytes{0x08, 0x05}))));
    EXPECT_EQ(detect->frameToReactBeforeHit.x, 5);
    EXPECT_EQ(detect->frameToReactBeforeHit.y, 10);
    EXPECT_EQ(detect->reactionTime.x, 0);

    auto distance = std::static_pointer_cast<BtCheckForOtherCharactersDistance>(
        from_bytes<BtNodeData>(field(20, Bytes{0x20, 0x01})));
    EXPECT_TRUE(distance->checkOnce);
    EXPECT_EQ(distance->distanceX.raw, 4 << 16);
    EXPECT_EQ(distance->distanceZ.raw, 99 << 16);

    auto state = node<BtCheckStateDecorator>();
    state->moveName = String();
    EXPECT_EQ(std::static_pointer_cast<BtCheckStateDecorator>(round_trip(state))->moveName, String(""));
}

TEST_F(BtNodeDataRecords, NumbersArraysListsAndReferencesTravelByTheirRules) {
    auto follow = node<BtFollowAlliesUntil>();
    EXPECT_TRUE(contains(to_bytes<BtNodeData>(follow),
                         Bytes{0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    EXPECT_EQ(std::static_pointer_cast<BtFollowAlliesUntil>(round_trip(follow))->forcedFollowTimer, -1);

    auto jump = node<BtJumpTo>();
    jump->validIndexArray = array_of<int32_t>({3, 1});
    EXPECT_TRUE(contains(to_bytes<BtNodeData>(jump), Bytes{0x40, 0x03, 0x40, 0x01}));
    auto packed = std::static_pointer_cast<BtJumpTo>(from_bytes<BtNodeData>(field(27, field(8, Bytes{0x03, 0x01}))));
    ASSERT_EQ(packed->validIndexArray.Length(), 2);
    EXPECT_EQ(packed->validIndexArray[0], 3);
    EXPECT_EQ(packed->validIndexArray[1], 1);
    EXPECT_EQ(packed->maxDistance.x.raw, 100 << 16);
    EXPECT_EQ(packed->moveDamping.raw, -65536);

    auto pickup = std::static_pointer_cast<BtGetPickup>(from_bytes<BtNodeData>(field(61, Bytes{0x08, 0x01})));
    EXPECT_FALSE(pickup->specificPickupsList.IsNull());
    EXPECT_EQ(pickup->specificPickupsList.Count(), 0);
    auto listed = std::static_pointer_cast<BtGetPickup>(from_bytes<BtNodeData>(
        field(61, concat({field(6, field(1, Bytes{'A'})), field(6, field(1, Bytes{'B'}))}))));
    ASSERT_EQ(listed->specificPickupsList.Count(), 2);
    EXPECT_EQ(listed->specificPickupsList[1].get_Path(), String("B"));

    auto tags = node<BtGetPickup>();
    tags->acceptablePickupTagsArray = Array<DataEnum_s>::New(1);
    EXPECT_TRUE(contains(to_bytes<BtNodeData>(tags), field(9, Bytes{})));
    auto tags_back = std::static_pointer_cast<BtGetPickup>(round_trip(tags));
    ASSERT_EQ(tags_back->acceptablePickupTagsArray.Length(), 1);
    EXPECT_TRUE(tags_back->acceptablePickupTagsArray[0].value.IsNull());

    auto ready = std::static_pointer_cast<BtFollowerReady>(round_trip(node<BtFollowerReady>()));
    EXPECT_FALSE(ready->followerRef.path.IsNull());
    EXPECT_EQ(ready->followerRef.path, String(""));

    auto move = node<BtDoMove>();
    EXPECT_TRUE(contains(to_bytes<BtNodeData>(move), Bytes{0x92, 0x01, 0x18, 0x0A, 0x00}));
    EXPECT_TRUE(std::static_pointer_cast<BtDoMove>(round_trip(move))->moveName.value.IsNull());
}

TEST_F(BtNodeDataRecords, EnumerationsAcceptTheirDeclaredValuesOnly) {
    struct Case {
        std::function<Node(int32_t)> make;
        int32_t tag;
        int32_t field;
        int32_t last;
    };
    const std::vector<Case> cases = {
        {[](int32_t v) {
             auto n = node<BtCheckStateDecorator>();
             n->state = static_cast<CharacterStateEnum>(v);
             return Node(n);
         },
         64, 2, 9},
        {[](int32_t v) {
             auto n = node<BtTokenDecorator>();
             n->token = static_cast<AiTokenEnum>(v);
             return Node(n);
         },
         17, 2, 7},
        {[](int32_t v) {
             auto n = node<BtDoInput>();
             n->attackButton = static_cast<MoveConditionEnum>(v);
             return Node(n);
         },
         60, 1, 56},
        {[](int32_t v) {
             auto n = node<BtParallel>();
             n->type = static_cast<BtParallel::TypeEnum>(v);
             return Node(n);
         },
         11, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(equal(round_trip(c.make(c.last)), c.make(c.last))) << c.tag;
        EXPECT_NE(write_error(c.make(c.last + 1)).find("No wire-value is mapped to the enum "), std::string::npos)
            << c.tag;
        const Bytes bad = field(c.tag, Bytes{static_cast<uint8_t>(c.field << 3), static_cast<uint8_t>(c.last + 1)});
        EXPECT_NE(read_error(bad).find(" enum is mapped to the wire-value "), std::string::npos) << c.tag;
    }
    EXPECT_EQ(read_error(field(11, Bytes{0x18, 0x02})), "Unexpected boolean value");
}

TEST_F(BtNodeDataRecords, DeepDistinctTreesRoundTripAndHostileNestingFailsCleanly) {
    Node root = node<BtAttack>("leaf");
    for (int32_t i = 0; i < 40; ++i) {
        auto seq = node<BtSequence>();
        seq->synchronisePeriod = i;
        seq->set_ChildArray(children({root}));
        root = seq;
    }
    EXPECT_TRUE(equal(round_trip(root), root));

    Bytes nested = field(8, Bytes{});
    for (int32_t i = 0; i < 2000; ++i) nested = field(3, field(1, nested));
    EXPECT_NE(read_error(nested).find("Maximum nesting depth exceeded"), std::string::npos);
}

class StrayNode : public BtWait {};

TEST_F(BtNodeDataRecords, NodeTypesOutsideTheFamilyFailBothEngines) {
    auto stray = CommonLib::make<StrayNode>();
    EXPECT_NE(write_error(stray).find("Unexpected sub-type: "), std::string::npos);
    EXPECT_THROW(generated::deep_equals<BtNodeData>(stray, CommonLib::make<StrayNode>()), CommonLib::Exception);
}

TEST_F(BtNodeDataRecords, EqualityComparesTreesInOrderAndMembersByTheirKinds) {
    auto first = node<BtSelector>();
    first->set_ChildArray(children({node<BtWait>("a"), node<BtGrab>("b")}));
    auto swapped = node<BtSelector>();
    swapped->set_ChildArray(children({node<BtGrab>("b"), node<BtWait>("a")}));
    EXPECT_FALSE(equal(first, swapped));
    auto same = node<BtSelector>();
    same->set_ChildArray(children({node<BtWait>("a"), node<BtGrab>("b")}));
    EXPECT_TRUE(equal(first, same));
    std::static_pointer_cast<BtGrab>(same->ChildArray()[1])->duration = 1;
    EXPECT_FALSE(equal(first, same));

    auto ready_empty = node<BtFollowerReady>();
    ready_empty->followerRef.path = String("");
    EXPECT_TRUE(equal(node<BtFollowerReady>(), ready_empty));
    auto move_empty = node<BtDoMove>();
    move_empty->moveName.value = String("");
    EXPECT_FALSE(equal(node<BtDoMove>(), move_empty));
    EXPECT_FALSE(equal(node<BtWait>(), node<BtWaitFor>()));
    EXPECT_FALSE(equal(node<BtWait>(), nullptr));
    EXPECT_TRUE(equal(nullptr, nullptr));
}

TEST_F(BtNodeDataRecords, EveryTypeHasItsModelKeyAndRegistryEntry) {
    EXPECT_EQ(type_info_of<BtNodeData>()->own_key(), 847);
    EXPECT_EQ(type_info_of<BtAttack>()->own_key(), 340);
    EXPECT_EQ(type_info_of<BtWait>()->own_key(), 366);
    EXPECT_EQ(type_info_of<BtTokenDecorator>()->own_key(), 380);
    EXPECT_TRUE(type_info_of<BtNodeData>()->is_abstract);
    EXPECT_EQ(type_info_of<BtNodeData>()->subtypes().size(), 41u);
    CommonLib::for_each_subtype<BtNodeData>([&](const auto& s) {
        using K = typename std::remove_cvref_t<decltype(s)>::type;
        const TypeInfo* info = type_info_of<K>();
        EXPECT_GE(info->own_key(), 340) << info->full_name.str();
        EXPECT_LE(info->own_key(), 380) << info->full_name.str();
        EXPECT_EQ(info->base(), type_info_of<BtNodeData>());
    });
}

TEST_F(BtNodeDataRecords, EveryKindHasTheCopyProperty) {
    int32_t seed = 0;
    CommonLib::for_each_subtype<BtNodeData>([&](const auto& s) {
        using K = typename std::remove_cvref_t<decltype(s)>::type;
        auto source = CommonLib::make<K>();
        source->name = String("node" + std::to_string(++seed));
        source->weight = Fix::from_raw(seed * 4099);
        if constexpr (std::is_base_of_v<IBtNodeDataChildren, K>) {
            auto child = node<BtWait>("child");
            child->duration = seed;
            source->set_ChildArray(children({child, node<BtAttack>()}));
        }
        Node previous;
        if (seed % 3 == 0) previous = CommonLib::make<K>();
        if (seed % 3 == 1) previous = node<BtAttack>();
        testing::expect_copy_property<BtNodeData>(source, previous, [](BtNodeData& n) { n.weight.raw += 1; });
        const Bytes bytes = to_bytes<BtNodeData>(source);
        const Node back = from_bytes<BtNodeData>(bytes);
        EXPECT_TRUE(equal(back, source)) << s.tag;
        EXPECT_EQ(to_bytes<BtNodeData>(back), bytes) << s.tag;
    });

    auto jump = node<BtJumpTo>("jump");
    jump->validIndexArray = array_of<int32_t>({4, 5});
    jump->characterFilterRef.path = String("chars/a.chr");
    jump->sortingMethod = BtJumpTo::MethodEnum::farthestY;
    testing::expect_copy_property<BtNodeData>(
        jump, nullptr, [](BtNodeData& n) { static_cast<BtJumpTo&>(n).validIndexArray[1] = 6; });
    auto pickup = node<BtGetPickup>();
    pickup->specificPickupsList.Add(AssetRef_s<PickupData>(String("p/x")));
    pickup->acceptablePickupTagsArray = array_of<DataEnum_s>({DataEnum_s(String("t"))});
    testing::expect_copy_property<BtNodeData>(pickup, node<BtGetPickup>(), [](BtNodeData& n) {
        static_cast<BtGetPickup&>(n).specificPickupsList[0] = AssetRef_s<PickupData>(String("p/y"));
    });
}


TEST_F(BtNodeDataRecords, AFunctionDecoratorCarriesItsScriptFunctionByKind) {
    // not(boolean true) under the decorator: the function travels as its own dispatched sub-message.
    auto inner = CommonLib::make<FunctionData::boolean>();
    inner->value = true;
    auto negation = CommonLib::make<FunctionData::not_>();
    negation->function = inner;
    auto deco = node<BtFunctionDecorator>("fd");
    deco->function = negation;
    deco->checkContinuously = true;
    deco->set_ChildArray(children({node<BtWait>("w")}));

    const Bytes bytes = to_bytes<BtNodeData>(deco);
    const Node back = from_bytes<BtNodeData>(bytes);
    ASSERT_TRUE(back);
    auto typed = std::dynamic_pointer_cast<BtFunctionDecorator>(back);
    ASSERT_TRUE(typed);
    auto back_not = std::dynamic_pointer_cast<FunctionData::not_>(typed->function);
    ASSERT_TRUE(back_not);
    auto back_bool = std::dynamic_pointer_cast<FunctionData::boolean>(back_not->function);
    ASSERT_TRUE(back_bool);
    EXPECT_TRUE(back_bool->value);
    EXPECT_TRUE(equal(back, deco));
    EXPECT_EQ(to_bytes<BtNodeData>(back), bytes);

    // A null function writes nothing and reads back null.
    auto bare = node<BtFunctionDecorator>("fd");
    auto bare_back = std::dynamic_pointer_cast<BtFunctionDecorator>(round_trip(bare));
    ASSERT_TRUE(bare_back);
    EXPECT_FALSE(bare_back->function);

    // The copy holds new function objects; functions of another kind or value make the nodes unequal.
    const Node copy = generated::deep_copy<BtNodeData>(deco, nullptr);
    auto copied = std::static_pointer_cast<BtFunctionDecorator>(copy);
    ASSERT_TRUE(copied->function);
    EXPECT_NE(copied->function.get(), deco->function.get());
    EXPECT_TRUE(equal(copy, deco));
    std::static_pointer_cast<FunctionData::boolean>(
        std::static_pointer_cast<FunctionData::not_>(copied->function)->function)->value = false;
    EXPECT_FALSE(equal(copy, deco));
    EXPECT_TRUE(back_bool->value);
    copied->function = inner;
    EXPECT_FALSE(equal(copy, deco));
    copied->function = nullptr;
    EXPECT_FALSE(equal(copy, deco));

    testing::expect_copy_property<BtNodeData>(deco, bare, [](BtNodeData& n) {
        static_cast<BtFunctionDecorator&>(n).checkContinuously = false;
    });
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
