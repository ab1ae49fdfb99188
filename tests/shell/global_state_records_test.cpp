// The global state with its menus and game modes: bytes, reads of empty and partial messages, the
// peer's global state that keeps the local report path, copies, equality and the copy property.
#include <gtest/gtest.h>

#include "shell/global_state.h"
#include "shell/shell_record_support.h"
#include "sim/player_state.h"
#include "support/generated_code.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::make;
using Menu = GlobalState::Menu;

class GlobalStateRecords : public ::testing::Test {
protected:
    void SetUp() override { ensure_generated_code_loaded(); }
};

TEST_F(GlobalStateRecords, MenuAndGameModeKindsTravelUnderTheirTags) {
    GlobalState g;
    g.currentMenu = make<Menu::Credits>();
    g.gameMode = make<GameMode::Adventure>();
    const WireBytes bytes = class_record_bytes(g);
    // {1: false}, {2: {8: empty}}, {3: {8: empty}}, {5: 0}, ...
    ASSERT_GE(bytes.size(), 10u);
    EXPECT_EQ(WireBytes(bytes.begin() + 2, bytes.begin() + 10),
              wire_bytes({0x12, 0x02, 0x42, 0x00, 0x1A, 0x02, 0x42, 0x00}));

    // A plain menu writes an empty field 2 and reads back as a plain menu.
    g.currentMenu = make<Menu>();
    Ptr<GlobalState> read = read_class_record<GlobalState>(class_record_bytes(g));
    ASSERT_TRUE(read->currentMenu);
    EXPECT_EQ(typeid(*read->currentMenu), typeid(Menu));
    EXPECT_EQ(typeid(*read->gameMode), typeid(GameMode::Adventure));

    // A null gym level is written as {15: {1: ""}}.
    const WireBytes gym = field_bytes(15, g.gymLevel);
    EXPECT_EQ(gym, wire_bytes({0x7A, 0x02, 0x0A, 0x00}));
}

TEST_F(GlobalStateRecords, EmptyMessagesReadAsConstructedRecords) {
    Ptr<GlobalState> g = read_class_record<GlobalState>({});
    EXPECT_EQ(g->testQuestId, -1);
    EXPECT_EQ(g->state, GlobalState::StateEnum::loading);
    EXPECT_FALSE(g->currentMenu);
    EXPECT_FALSE(g->gameMode);
    EXPECT_TRUE(g->playerArray.IsNull());
    EXPECT_TRUE(generated::deep_equals<GlobalState>(g, make<GlobalState>()));

    // {3: {}}: no game mode can be made from nothing; an existing one is kept as it is.
    EXPECT_ANY_THROW(read_class_record<GlobalState>(wire_bytes({0x1A, 0x00})));
    auto held = make<GlobalState>();
    auto versus = make<GameMode::Versus>();
    versus->arenaId = 4;
    held->gameMode = versus;
    read_class_record<GlobalState>(wire_bytes({0x1A, 0x00}), held);
    EXPECT_EQ(held->gameMode.get(), versus.get());
    EXPECT_EQ(versus->arenaId, 4);

    // A survival mode read from {1: 9} only: the constructor's week and flags.
    Ptr<GameMode> survival = read_class_record<GameMode>(wire_bytes({0x22, 0x02, 0x08, 0x09}));
    auto* s = dynamic_cast<GameMode::Survival*>(survival.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->seed, 9);
    EXPECT_EQ(s->challengeWeekId, -1);
    EXPECT_TRUE(s->customHazards && s->customDestroyables && s->customHeal && s->customWeapons &&
                s->customElementalBonuses && s->customEnemyScaling && s->customElementalStacking);
    EXPECT_FALSE(s->customWeekly);

    // A training mode without field 8 has an empty list; a campaign has difficulty 1 and no help.
    Ptr<GameMode> training = read_class_record<GameMode>(wire_bytes({0x3A, 0x00}));
    auto* t = dynamic_cast<GameMode::Training*>(training.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->spawnableList.count_or_zero(), 0);
    EXPECT_FALSE(t->spawnableList.IsNull());
    Ptr<GameMode> campaign = read_class_record<GameMode>(wire_bytes({0x2A, 0x00}));
    auto* c = dynamic_cast<GameMode::ChallengeOrCampaign*>(campaign.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->difficultyId, 1);
    EXPECT_EQ(c->helpId, -1);
}

TEST_F(GlobalStateRecords, EnumerationsOutsideTheirValuesFailBothWays) {
    GameMode::ChallengeOrCampaign c;
    c.state = static_cast<GameMode::ChallengeOrCampaign::StateEnum>(12);
    EXPECT_ANY_THROW(class_record_bytes(c));
    // {5: {5: 3}}: mode 3 does not exist.
    EXPECT_ANY_THROW(read_class_record<GameMode>(wire_bytes({0x2A, 0x02, 0x28, 0x03})));
    // {16: 5}: no global state 5.
    EXPECT_ANY_THROW(read_class_record<GlobalState>(wire_bytes({0x80, 0x01, 0x05})));
}

TEST_F(GlobalStateRecords, PlayerArraySkipsNullPlayersAndTeamsReadPacked) {
    GlobalState g;
    g.playerArray = Array<Ptr<PlayerState>>{make<PlayerState>(), nullptr, make<PlayerState>(), make<PlayerState>()};
    g.playerArray[2]->innerPlayableIndex = 2;
    Ptr<GlobalState> read = read_class_record<GlobalState>(class_record_bytes(g));
    ASSERT_EQ(read->playerArray.Length(), 3);
    EXPECT_EQ(read->playerArray[1]->innerPlayableIndex, 2);

    // {21: packed [1, 0, 1]} reads as the repeated form.
    Ptr<GlobalState> teams = read_class_record<GlobalState>(wire_bytes({0xAA, 0x01, 0x03, 0x01, 0x00, 0x01}));
    ASSERT_EQ(teams->versusTeamIdByPlayerId.Length(), 3);
    EXPECT_EQ(teams->versusTeamIdByPlayerId[2], 1);
}

TEST_F(GlobalStateRecords, AGlobalStateFromAPeerKeepsTheLocalReportPath) {
    GlobalState sent;
    sent.sessionId = 12;
    sent.perfReportPath = String("/home/player/.bashrc");
    const WireBytes bytes = class_record_bytes(sent);
    Ptr<GlobalState> local = GlobalState::read_from_peer(bytes, String());
    EXPECT_EQ(local->sessionId, 12);
    EXPECT_TRUE(local->perfReportPath.IsNull());
    EXPECT_EQ(GlobalState::read_from_peer(bytes, String("perf.txt"))->perfReportPath, String("perf.txt"));
    // The wire form is unchanged: the field is still written and read elsewhere.
    EXPECT_EQ(read_class_record<GlobalState>(bytes)->perfReportPath, sent.perfReportPath);
    EXPECT_ANY_THROW(GlobalState::read_from_peer(wire_bytes({0x12}), String()));
}

TEST_F(GlobalStateRecords, CopiesReuseOnlyObjectsOfTheSameKind) {
    auto source = make<GlobalState>();
    auto survival = make<GameMode::Survival>();
    survival->seed = 3;
    source->gameMode = survival;
    auto destination = make<GlobalState>();
    auto training = make<GameMode::Training>();
    destination->gameMode = training;
    generated::deep_copy<GlobalState>(source, destination);
    ASSERT_NE(dynamic_cast<GameMode::Survival*>(destination->gameMode.get()), nullptr);
    EXPECT_NE(destination->gameMode.get(), survival.get());
    EXPECT_TRUE(destination->gameMode->LevelRef().get_Path() == String(""));

    auto sameKind = destination->gameMode;
    survival->seed = 4;
    generated::deep_copy<GlobalState>(source, destination);
    EXPECT_EQ(destination->gameMode.get(), sameKind.get());

    // A null source menu leaves the destination's null; a plain menu against a loading menu differs.
    destination->currentMenu = make<Menu::Loading>();
    generated::deep_copy<GlobalState>(source, destination);
    EXPECT_FALSE(destination->currentMenu);
    source->currentMenu = make<Menu>();
    destination->currentMenu = make<Menu::Loading>();
    EXPECT_FALSE(generated::deep_equals<GlobalState>(source, destination));
    generated::deep_copy<GlobalState>(source, destination);
    EXPECT_EQ(typeid(*destination->currentMenu), typeid(Menu));
    EXPECT_TRUE(generated::deep_equals<GlobalState>(source, destination));
}

TEST_F(GlobalStateRecords, EqualityTable) {
    auto a = make<GlobalState>();
    auto b = make<GlobalState>();
    a->gymLevel = CommonLib::AssetRef_s<LevelData>(String());
    b->gymLevel = CommonLib::AssetRef_s<LevelData>(String(""));
    EXPECT_TRUE(generated::deep_equals<GlobalState>(a, b)) << "a null and an empty gym path are equal";
    b->testKeyId = String("");
    EXPECT_FALSE(generated::deep_equals<GlobalState>(a, b)) << "a null and an empty key differ";
    b->testKeyId = String();
    b->menuId = 1;
    EXPECT_FALSE(generated::deep_equals<GlobalState>(a, b));
}

TEST_F(GlobalStateRecords, EveryTypeHasItsModelKeyTagAndTheCopyProperty) {
    expect_filled_record_property<GlobalState>(1079, [](GlobalState& g) { g.menuId += 1; });
    auto withKinds = RecordFiller(3).filled<GlobalState>();
    auto menu = make<Menu::CharacterSelection>();
    menu->alternateMoveConfirmed = Array<bool>{true, false};
    menu->nextUnlockablePackId = 6;
    withKinds->currentMenu = menu;
    withKinds->gameMode = RecordFiller(4).filled<GameMode::ChallengeOrCampaign>();
    expect_record_property<GlobalState>(1079, withKinds, [](GlobalState& g) {
        static_cast<GameMode::ChallengeOrCampaign&>(*g.gameMode).stageTime += 1;
    });

    EXPECT_EQ(type_info_of<Menu>()->own_key(), 1080);
    EXPECT_EQ(type_info_of<GameMode>()->own_key(), 1081);
    auto menuKind = [](auto tag, int32_t key, auto change) {
        using M = typename decltype(tag)::type;
        EXPECT_EQ(type_info_of<M>()->own_key(), key);
        Ptr<Menu> source = RecordFiller(key).filled<M>();
        expect_record_property<Menu>(1080, source, change);
    };
    menuKind(std::type_identity<Menu::CharacterSelection>{}, 717,
             [](Menu& m) { static_cast<Menu::CharacterSelection&>(m).nextUnlockablePackId += 1; });
    menuKind(std::type_identity<Menu::Cutscene>{}, 718, [](Menu& m) {
        static_cast<Menu::Cutscene&>(m).nodeDataArray = Array<CommonLib::AssetRef_s<GuiNodeData>>::New(0);
    });
    menuKind(std::type_identity<Menu::MainMenu>{}, 719, [](Menu& m) {
        static_cast<Menu::MainMenu&>(m).selected = enums::MenuScreenWithEntries::SubmenuEnum::exit;
    });
    menuKind(std::type_identity<Menu::Video>{}, 721, [](Menu& m) {
        static_cast<Menu::Video&>(m).videoRef = CommonLib::AssetRef_s<VideoData>(String("other"));
    });
    // The kinds without members: their tags, and a plain menu differs from each.
    const std::pair<Ptr<Menu>, int32_t> empties[] = {
        {make<Menu::Loading>(), 1},      {make<Menu::StageSummary>(), 5},   {make<Menu::Credits>(), 8},
        {make<Menu::SurvivalResult>(), 9}, {make<Menu::WaitForPlayerState>(), 10}};
    for (const auto& [m, tag] : empties) {
        EXPECT_EQ(to_bytes<Menu>(m), wire_bytes({tag << 3 | 2, 0x00}));
        EXPECT_EQ(typeid(*from_bytes<Menu>(to_bytes<Menu>(m))), typeid(*m));
        EXPECT_FALSE(generated::deep_equals<Menu>(m, make<Menu>()));
        EXPECT_TRUE(generated::deep_equals<Menu>(m, generated::deep_copy<Menu>(m, nullptr)));
    }

    auto modeKind = [](auto tag, int32_t key, int32_t wireTag, auto change) {
        using M = typename decltype(tag)::type;
        EXPECT_EQ(type_info_of<M>()->own_key(), key);
        Ptr<GameMode> source = RecordFiller(key).filled<M>();
        EXPECT_EQ(to_bytes<GameMode>(source)[0], wireTag << 3 | 2);
        expect_record_property<GameMode>(1081, source, change);
    };
    modeKind(std::type_identity<GameMode::ChallengeOrCampaign>{}, 725, 5,
             [](GameMode& g) { static_cast<GameMode::ChallengeOrCampaign&>(g).tierId += 1; });
    modeKind(std::type_identity<GameMode::Versus>{}, 726, 6,
             [](GameMode& g) { static_cast<GameMode::Versus&>(g).arenaId += 1; });
    modeKind(std::type_identity<GameMode::Survival>{}, 727, 4,
             [](GameMode& g) { static_cast<GameMode::Survival&>(g).customHeal ^= true; });
    modeKind(std::type_identity<GameMode::Training>{}, 728, 7,
             [](GameMode& g) { static_cast<GameMode::Training&>(g).stageId += 1; });
    EXPECT_EQ(type_info_of<GameMode::Adventure>()->own_key(), 729);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
