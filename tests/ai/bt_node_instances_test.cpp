// Behaviour-tree instance records: the node message (subtype part, then collidingFrames), trees of children,
// reader defaults, copy into trees of the same or another shape, equality, and the copy property of every
// node type.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ai/ai_character_controller.h"
#include "ai/bt_node_instances.h"
#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "model/record_io.h"
#include "model/record_test_util.h"
#include "support/generated_code.h"
#include "support/record_fill.h"

namespace StoneFinchGames::TheGame {
namespace {

using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
using Node = Ptr<BtNodeInstance>;
using Children = Array<Node>;
using ResultEnum = BtNodeInstance::ResultEnum;

class BtNodeInstances : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
Ptr<T> node(int32_t collidingFrames = 0) {
    auto n = CommonLib::make<T>();
    n->collidingFrames = collidingFrames;
    return n;
}

Children children(std::initializer_list<Node> nodes) {
    return Children::from(nodes.begin(), nodes.end());
}

std::string read_error(const Bytes& bytes, Node into = nullptr) {
    try {
        from_bytes<BtNodeInstance>(bytes, std::move(into));
    } catch (const CommonLib::Exception& e) {
        return e.Message().str();
    }
    return "no error";
}

TEST_F(BtNodeInstances, NodeMessageHoldsTheSubtypePartThenCollidingFrames) {
    // Tag 22 with an empty part, then field 1.
    EXPECT_EQ(to_bytes<BtNodeInstance>(node<BtWaitForInstance>()), (Bytes{0xB2, 0x01, 0x00, 0x08, 0x00}));

    auto wait = node<BtWaitInstance>(2);
    wait->timer = 7;
    EXPECT_EQ(to_bytes<BtNodeInstance>(wait), (Bytes{0x12, 0x02, 0x08, 0x07, 0x08, 0x02}));

    // A node with children writes them as field 1 of its own part, before its own fields.
    auto seq = node<BtSequenceInstance>(1);
    seq->childIndex = 4;
    seq->ChildArray = children({node<BtWaitForInstance>()});
    EXPECT_EQ(to_bytes<BtNodeInstance>(seq),
              (Bytes{0x1A, 0x09, 0x0A, 0x05, 0xB2, 0x01, 0x00, 0x08, 0x00, 0x10, 0x04, 0x08, 0x01}));

    // BtGrabInstance writes step before timer; BtAvoidTargetDiagonallyInstance skips a field 3.
    auto grab = node<BtGrabInstance>();
    grab->step = 1;
    grab->timer = 9;
    EXPECT_EQ(to_bytes<BtNodeInstance>(grab), (Bytes{0x9A, 0x01, 0x04, 0x08, 0x01, 0x10, 0x09, 0x08, 0x00}));
    const Bytes with_field_3 = {0xAA, 0x01, 0x08, 0x0A, 0x00, 0x18, 0x05, 0x12, 0x00, 0x22, 0x00, 0x08, 0x03};
    auto read =
        std::dynamic_pointer_cast<BtAvoidTargetDiagonallyInstance>(from_bytes<BtNodeInstance>(with_field_3));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->collidingFrames, 3);
}

TEST_F(BtNodeInstances, ModelKeysAndCopyIndexesNameTheFamily) {
    EXPECT_EQ(type_info_of<BtNodeInstance>()->own_key(), 982);
    EXPECT_EQ(type_info_of<BtAttackInstance>()->own_key(), 640);
    EXPECT_EQ(type_info_of<BtTokenDecoratorInstance>()->own_key(), 680);
    EXPECT_EQ(type_info_of<BtCheckStateDecoratorInstance>()->subtypes().size(), 0u);
    // Instance tags are not asset tags: the state decorator's instance is 63.
    bool found = false;
    for (const auto& [tag, info] : type_info_of<BtNodeInstance>()->subtypes())
        if (info == type_info_of<BtCheckStateDecoratorInstance>()) found = (tag == 63);
    EXPECT_TRUE(found);
    EXPECT_EQ(type_info_of<BtNodeInstance>()->subtypes().size(), 41u);
}

TEST_F(BtNodeInstances, ReadingNeedsTheSubtypeFirstUnlessAnObjectIsGiven) {
    const Bytes field1_first = {0x08, 0x05, 0xB2, 0x01, 0x00};
    EXPECT_EQ(read_error(field1_first), "No parameterless constructor found for BtNodeInstance");
    EXPECT_EQ(read_error({}), "No parameterless constructor found for BtNodeInstance");
    EXPECT_EQ(read_error({0x78, 0x01}), "No parameterless constructor found for BtNodeInstance");

    auto existing = node<BtWaitForInstance>();
    Node read = from_bytes<BtNodeInstance>(field1_first, existing);
    EXPECT_EQ(read.get(), existing.get());
    EXPECT_EQ(existing->collidingFrames, 5);

    // An empty message read into an existing node returns it unchanged.
    EXPECT_EQ(from_bytes<BtNodeInstance>({}, existing).get(), existing.get());
}

TEST_F(BtNodeInstances, ChildrenSkipNullSlotsAndAreAlwaysReadAsNewObjects) {
    auto a = node<BtWaitInstance>(1);
    a->timer = 11;
    auto b = node<BtGrabInstance>(2);
    b->timer = 22;
    auto root = node<BtSelectorInstance>(3);
    root->childId = 1;
    root->ChildArray = children({a, nullptr, b});

    const Bytes bytes = to_bytes<BtNodeInstance>(root);
    auto fresh = std::dynamic_pointer_cast<BtSelectorInstance>(from_bytes<BtNodeInstance>(bytes));
    ASSERT_TRUE(fresh);
    ASSERT_EQ(fresh->ChildArray.Length(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<BtWaitInstance>(fresh->ChildArray[0])->timer, 11);
    EXPECT_EQ(std::dynamic_pointer_cast<BtGrabInstance>(fresh->ChildArray[1])->timer, 22);

    // Into an existing root of the tagged type: the root is kept, every child is new.
    auto old_child = fresh->ChildArray[0];
    Node again = from_bytes<BtNodeInstance>(bytes, fresh);
    EXPECT_EQ(again.get(), fresh.get());
    EXPECT_NE(fresh->ChildArray[0].get(), old_child.get());

    // A root of another type gives way to a new node of the tagged type, which keeps collidingFrames.
    auto other = node<BtSequenceInstance>(9);
    Node replaced = from_bytes<BtNodeInstance>({0x12, 0x02, 0x08, 0x04}, other);
    EXPECT_NE(replaced.get(), other.get());
    auto wait = std::dynamic_pointer_cast<BtWaitInstance>(replaced);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->timer, 4);
    EXPECT_EQ(wait->collidingFrames, 9);

    // No children: no field 1, and the existing node keeps its array.
    auto empty = node<BtSelectorInstance>();
    empty->ChildArray = Children::New(0);
    const Bytes no_children = to_bytes<BtNodeInstance>(empty);
    EXPECT_EQ(no_children, (Bytes{0x52, 0x02, 0x10, 0x00, 0x08, 0x00}));
    auto keep = node<BtSelectorInstance>();
    keep->ChildArray = children({node<BtWaitInstance>()});
    from_bytes<BtNodeInstance>(no_children, keep);
    EXPECT_EQ(keep->ChildArray.Length(), 1);
}

TEST_F(BtNodeInstances, ResultAndDeckArraysAcceptThePackedForm) {
    // BtParallelInstance (tag 11): childResultArray as field 2, per element or packed.
    const Bytes unpacked = {0x5A, 0x06, 0x10, 0x01, 0x10, 0x03, 0x10, 0x00, 0x08, 0x00};
    const Bytes packed = {0x5A, 0x05, 0x12, 0x03, 0x01, 0x03, 0x00, 0x08, 0x00};
    for (const Bytes& b : {unpacked, packed}) {
        auto p = std::dynamic_pointer_cast<BtParallelInstance>(from_bytes<BtNodeInstance>(b));
        ASSERT_TRUE(p);
        ASSERT_EQ(p->childResultArray.Length(), 3);
        EXPECT_EQ(p->childResultArray[1], ResultEnum::failed);
        EXPECT_EQ(to_bytes<BtNodeInstance>(p), unpacked);
    }
    // BtRandomSelectorInstance (tag 5): deckArray as field 3.
    const Bytes deck_packed = {0x2A, 0x04, 0x1A, 0x02, 0x01, 0x00, 0x08, 0x00};
    auto r = std::dynamic_pointer_cast<BtRandomSelectorInstance>(from_bytes<BtNodeInstance>(deck_packed));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->deckArray.Length(), 2);
    EXPECT_TRUE(r->deckArray[0]);
    EXPECT_FALSE(r->deckArray[1]);

    // A result outside 0-3 fails both ways.
    EXPECT_NE(read_error({0x5A, 0x02, 0x10, 0x04, 0x08, 0x00}), "no error");
    auto bad = node<BtParallelInstance>();
    bad->childResultArray = Array<ResultEnum>::New(1);
    bad->childResultArray[0] = static_cast<ResultEnum>(4);
    EXPECT_THROW(to_bytes<BtNodeInstance>(bad), CommonLib::Exception);
}

TEST_F(BtNodeInstances, ReaderStartsFromTheConstructorsDefaults) {
    auto jump = std::dynamic_pointer_cast<BtJumpToInstance>(from_bytes<BtNodeInstance>({0xDA, 0x01, 0x00}));
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->timeout, 10);

    auto side = node<BtMoveToOtherSideOfTargetInstance>();
    side->toScreen = FixVec2(Fix::from_raw(1), Fix::from_raw(2));
    const Bytes bytes = to_bytes<BtNodeInstance>(side);
    auto fresh =
        std::dynamic_pointer_cast<BtMoveToOtherSideOfTargetInstance>(from_bytes<BtNodeInstance>(bytes));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->toScreen.x.raw, 131072);
    EXPECT_EQ(fresh->toScreen.y.raw, 49152);
    EXPECT_EQ(fresh->toField.x.raw, 32768);
    EXPECT_EQ(fresh->toField.y.raw, 87381);
    // Into an existing node: its own two vectors stay.
    from_bytes<BtNodeInstance>(bytes, side);
    EXPECT_EQ(side->toScreen.x.raw, 1);
    // They are outside the record: neither compared nor copied.
    EXPECT_TRUE(generated::deep_equals<BtNodeInstance>(side, fresh));
    Node copy = generated::deep_copy<BtNodeInstance>(side, fresh);
    EXPECT_EQ(fresh->toScreen.x.raw, 131072);
    EXPECT_EQ(copy.get(), fresh.get());
}

// A tree of fixed shape: a selector over a sequence (two leaves) and a parallel (one leaf).
Node make_tree(int32_t timer) {
    auto leaf1 = node<BtWaitInstance>();
    leaf1->timer = timer;
    auto leaf2 = node<BtGrabInstance>();
    auto leaf3 = node<BtAttackInstance>();
    auto seq = node<BtSequenceInstance>();
    seq->ChildArray = children({leaf1, leaf2});
    auto par = node<BtParallelInstance>();
    par->ChildArray = children({leaf3});
    par->childResultArray = Array<ResultEnum>::New(1);
    auto root = node<BtSelectorInstance>();
    root->ChildArray = children({seq, par});
    return root;
}

void collect_nodes(const Node& n, std::vector<const BtNodeInstance*>& out) {
    if (!n) return;
    out.push_back(n.get());
    Children kids;
    if (auto s = std::dynamic_pointer_cast<BtSequenceInstance>(n)) kids = s->ChildArray;
    if (auto s = std::dynamic_pointer_cast<BtSelectorInstance>(n)) kids = s->ChildArray;
    if (auto s = std::dynamic_pointer_cast<BtParallelInstance>(n)) kids = s->ChildArray;
    for (const auto& k : kids) collect_nodes(k, out);
}

TEST_F(BtNodeInstances, CopyKeepsEveryNodeOfATreeOfTheSameShape) {
    Node source = make_tree(5);
    Node dest = make_tree(9);
    std::vector<const BtNodeInstance*> before, after;
    collect_nodes(dest, before);
    Node result = generated::deep_copy<BtNodeInstance>(source, dest);
    collect_nodes(result, after);
    EXPECT_EQ(before, after);
    EXPECT_TRUE(generated::deep_equals<BtNodeInstance>(source, result));

    // Into nothing: a tree of the source's shape made of new nodes.
    Node fresh = generated::deep_copy<BtNodeInstance>(source, nullptr);
    std::vector<const BtNodeInstance*> in_source, in_fresh;
    collect_nodes(source, in_source);
    collect_nodes(fresh, in_fresh);
    ASSERT_EQ(in_fresh.size(), in_source.size());
    for (size_t i = 0; i < in_fresh.size(); ++i) {
        EXPECT_NE(in_fresh[i], in_source[i]);
        EXPECT_EQ(typeid(*in_fresh[i]), typeid(*in_source[i]));
    }
    EXPECT_EQ(generated::deep_copy<BtNodeInstance>(nullptr, fresh), nullptr);
}

TEST_F(BtNodeInstances, CopyReplacesChildrenWhereTheShapeDiffers) {
    // Three children over two: a new array of three new nodes.
    auto source = node<BtSequenceInstance>();
    source->ChildArray = children({node<BtWaitInstance>(), node<BtWaitInstance>(), node<BtWaitInstance>()});
    auto dest = node<BtSequenceInstance>();
    dest->ChildArray = children({node<BtWaitInstance>(), node<BtWaitInstance>()});
    const Children old_array = dest->ChildArray;
    std::vector<Node> old_children = {old_array[0], old_array[1]};
    generated::deep_copy<BtNodeInstance>(source, dest);
    ASSERT_EQ(dest->ChildArray.Length(), 3);
    EXPECT_NE(dest->ChildArray.identity(), old_array.identity());
    for (int32_t i = 0; i < 3; ++i)
        for (const auto& old : old_children) EXPECT_NE(dest->ChildArray[i].get(), old.get());

    // Same length, one slot of another runtime type: only that slot gets a new node.
    auto src2 = node<BtSequenceInstance>();
    src2->ChildArray = children({node<BtWaitInstance>(), node<BtGrabInstance>()});
    auto dst2 = node<BtSequenceInstance>();
    dst2->ChildArray = children({node<BtWaitInstance>(), node<BtWaitInstance>()});
    Node kept = dst2->ChildArray[0];
    Node swapped = dst2->ChildArray[1];
    generated::deep_copy<BtNodeInstance>(src2, dst2);
    EXPECT_EQ(dst2->ChildArray[0].get(), kept.get());
    EXPECT_NE(dst2->ChildArray[1].get(), swapped.get());
    EXPECT_TRUE(std::dynamic_pointer_cast<BtGrabInstance>(dst2->ChildArray[1]));
}

TEST_F(BtNodeInstances, AiControllerCopiesItsTreesWithTheirShape) {
    auto source = CommonLib::make<AiCharacterController>();
    source->btRootMain = make_tree(5);
    source->btRootAvoidGrab = make_tree(6);
    source->_setAvoidGrab = true;

    // Into nothing: trees of the source's shape, of new nodes; the flag outside the record starts false.
    auto fresh = std::dynamic_pointer_cast<AiCharacterController>(
        generated::deep_copy<CharacterController>(source, nullptr));
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->_setAvoidGrab);
    EXPECT_FALSE(fresh->btRootStart);
    std::vector<const BtNodeInstance*> in_source, in_fresh;
    collect_nodes(source->btRootMain, in_source);
    collect_nodes(fresh->btRootMain, in_fresh);
    ASSERT_EQ(in_fresh.size(), in_source.size());
    for (size_t i = 0; i < in_fresh.size(); ++i) {
        EXPECT_NE(in_fresh[i], in_source[i]);
        EXPECT_EQ(typeid(*in_fresh[i]), typeid(*in_source[i]));
    }
    EXPECT_TRUE(generated::deep_equals<CharacterController>(source, fresh));

    // Into a controller whose trees have the same shape: every node is kept.
    auto dest = CommonLib::make<AiCharacterController>();
    dest->btRootMain = make_tree(1);
    dest->btRootAvoidGrab = make_tree(2);
    std::vector<const BtNodeInstance*> before, after;
    collect_nodes(dest->btRootMain, before);
    collect_nodes(dest->btRootAvoidGrab, before);
    generated::deep_copy<CharacterController>(source, dest);
    collect_nodes(dest->btRootMain, after);
    collect_nodes(dest->btRootAvoidGrab, after);
    EXPECT_EQ(before, after);
    EXPECT_TRUE(generated::deep_equals<CharacterController>(source, dest));
}

TEST_F(BtNodeInstances, EqualityWalksBothTreesAndComparesRuntimeTypes) {
    EXPECT_TRUE(generated::deep_equals<BtNodeInstance>(make_tree(5), make_tree(5)));
    EXPECT_FALSE(generated::deep_equals<BtNodeInstance>(make_tree(5), make_tree(6)));  // a grandchild's timer

    // Parallel nodes whose second children differ only in runtime type.
    auto p1 = node<BtParallelInstance>();
    p1->ChildArray = children({node<BtWaitInstance>(), node<BtWaitInstance>()});
    auto p2 = node<BtParallelInstance>();
    p2->ChildArray = children({node<BtWaitInstance>(), node<BtGrabInstance>()});
    EXPECT_FALSE(generated::deep_equals<BtNodeInstance>(p1, p2));

    // A null children array equals an empty one.
    auto n1 = node<BtHasMountInstance>();
    auto n2 = node<BtHasMountInstance>();
    n2->ChildArray = Children::New(0);
    EXPECT_TRUE(generated::deep_equals<BtNodeInstance>(n1, n2));

    // Equal members, different types.
    EXPECT_FALSE(generated::deep_equals<BtNodeInstance>(node<BtWaitInstance>(), node<BtGetMountInstance>()));
}

// Every concrete node type: filled, copied into a previous copy, compared, written and read back.
template <class T>
void expect_node_property() {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    testing::RecordFiller filler(static_cast<int32_t>(CommonLib::RecordTraits<T>::copy_index));
    Ptr<T> typed = filler.template filled<T>();
    if constexpr (requires { typed->ChildArray; }) {
        typed->ChildArray = children({make_tree(3), nullptr, node<BtWaitForInstance>(4)});
    }
    Node source = typed;
    const Bytes bytes = to_bytes<BtNodeInstance>(source);
    Node read = from_bytes<BtNodeInstance>(bytes);
    if constexpr (requires { typed->ChildArray; }) {
        // The null slot is not written.
        typed->ChildArray = children({make_tree(3), node<BtWaitForInstance>(4)});
    }
    EXPECT_TRUE(generated::deep_equals<BtNodeInstance>(source, read));
    EXPECT_EQ(to_bytes<BtNodeInstance>(read), bytes);

    Node previous = generated::deep_copy<BtNodeInstance>(filler.template filled<T>(), nullptr);
    testing::expect_copy_property<BtNodeInstance>(source, previous,
                                                  [](BtNodeInstance& n) { n.collidingFrames += 1000; });
}

template <class... T>
void expect_node_properties() {
    (expect_node_property<T>(), ...);
}

TEST_F(BtNodeInstances, EveryNodeTypeHasTheCopyProperty) {
    expect_node_properties<
        BtWaitInstance, BtSequenceInstance, BtMoveTowardTargetInstance, BtRandomSelectorInstance,
        BtMoveAwayFromTargetLineInstance, BtParallelSelectorInstance, BtAttackInstance,
        BtKeepDistanceFromTargetInstance, BtSelectorInstance, BtParallelInstance, BtAvoidAlliesInstance,
        BtMoveToOtherSideOfTargetInstance, BtCheckAlliesOnTheOtherSideOfTargetInstance, BtSmallMoveInstance,
        BtTokenDecoratorInstance, BtDoMoveInstance, BtGrabInstance, BtCheckForOtherCharactersDistanceInstance,
        BtAvoidTargetDiagonallyInstance, BtWaitForInstance, BtMoveInsideCameraInstance, BtCheckTargetInstance,
        BtCheckPhaseInstance, BtGoPickupWeaponInstance, BtJumpToInstance, BtFunctionDecoratorInstance,
        BtCooldownDecoratorInstance, BtFollowAlliesUntilInstance, BtGetMountInstance, BtHasMountInstance,
        BtDoInputInstance, BtGetPickupInstance, BtFleeInstance, BtCheckStateDecoratorInstance,
        BtFollowTagInstance, BtSearchTagInstance, BtDetectAttackInstance, BtSearchTargetInstance,
        BtFollowerReadyInstance, BtDoRobotAnimationInstance, BtFormationOrbitInstance>();
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
