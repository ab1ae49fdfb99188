// The save, replay, profiler session, audio configuration and game dump records: their reads, narrow
// members, copies and equality rules, and the copy property of every type.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/profiler.h"
#include "level/decor_instance.h"
#include "level/survival_campaign.h"
#include "shell/audio_config_data.h"
#include "shell/configuration.h"
#include "shell/game_dump.h"
#include "shell/global_state.h"
#include "shell/online_records.h"
#include "shell/profiler_session_record.h"
#include "shell/save_game.h"
#include "shell/shell_record_support.h"
#include "sim/game_state.h"
#include "model/type_info.h"
#include "support/generated_code.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::make;
using CommonLib::online::OnlineFrame_s;
using CommonLib::online::PlayerSlot;
using CommonLib::online::ReplayData;
using CommonLib::profiler::Entry_s;
using CommonLib::profiler::ProfilerSession;
using RecordMap = ProfilerSession::RecordMap;

class SaveAndDumpRecords : public ::testing::Test {
protected:
    void SetUp() override { ensure_generated_code_loaded(); }
};

TEST_F(SaveAndDumpRecords, SaveSlotsAndArraysFollowTheMessage) {
    // No field 9: the three constructed story slots stay; two fields 9: exactly two.
    Ptr<SaveGame> save = make<SaveGame>();
    read_class_record<SaveGame>(wire_bytes({0x30, 0x01}), save);
    ASSERT_EQ(save->storySaveSlotArray.Length(), 3);
    EXPECT_EQ(save->storySaveSlotArray[2]->difficultyId, -1);
    EXPECT_EQ(save->storySaveSlotArray[2]->stageId, -1);
    Ptr<SaveGame> two = read_class_record<SaveGame>(wire_bytes({0x4A, 0x02, 0x08, 0x01, 0x4A, 0x00}));
    ASSERT_EQ(two->storySaveSlotArray.Length(), 2);
    EXPECT_EQ(two->storySaveSlotArray[0]->difficultyId, 1);
    EXPECT_EQ(two->storySaveSlotArray[1]->difficultyId, -1);

    // -1 slots take ten-byte varints; a best result without field 3 has the largest time.
    const WireBytes slot = class_record_bytes(SaveGame::StorySaveSlot{});
    EXPECT_EQ(slot.size(), 22u);
    EXPECT_EQ(read_class_record<SaveGame::CharacterOrMultiplayerBestResults>(wire_bytes({0x10, 0x05}))->time,
              2147483647);

    // An adventure slot without field 4 keeps two empty modifiers; one field 4 gives one; null players are
    // not written, so the ones behind them move down.
    Ptr<SaveGame::AdventureSaveSlot> adventure = read_class_record<SaveGame::AdventureSaveSlot>({});
    EXPECT_EQ(adventure->assistModeModifier.Length(), 2);
    EXPECT_FALSE(adventure->assistModeModifier[0]);
    adventure->playerArray = Array<Ptr<PlayerState>>{nullptr, make<PlayerState>()};
    adventure->assistModeModifier = Array<Ptr<Configuration::AssistModeModifier>>{
        nullptr, make<Configuration::AssistModeModifier>()};
    Ptr<SaveGame::AdventureSaveSlot> back = read_class_record<SaveGame::AdventureSaveSlot>(
        class_record_bytes(*adventure));
    EXPECT_EQ(back->playerArray.Length(), 1);
    EXPECT_EQ(back->assistModeModifier.Length(), 1);
    EXPECT_EQ(back->assistModeModifier[0]->damageReceivedMultiplier, 100);
}

TEST_F(SaveAndDumpRecords, NarrowMembersOverflowOnRead) {
    struct Case {
        const char* what;
        WireBytes bytes;
        bool fails;
    };
    const Case cases[] = {
        {"levelIdAttained 65535", wire_bytes({0x10, 0xFF, 0xFF, 0x03}), false},
        {"levelIdAttained 65536", wire_bytes({0x10, 0x80, 0x80, 0x04}), true},
        {"challengeWeekId -32768", wire_bytes({0x30, 0x80, 0x80, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
         false},
        {"challengeWeekId 32768", wire_bytes({0x30, 0x80, 0x80, 0x02}), true},
        // {5: {1: 256}}: a player's character id.
        {"playableCharacterId 256", wire_bytes({0x2A, 0x03, 0x08, 0x80, 0x02}), true},
        // {4: {1: {1: 255, 2: 65535}}} and {4: {1: {1: 256}}}.
        {"enemy id 255/65535", wire_bytes({0x22, 0x09, 0x0A, 0x07, 0x08, 0xFF, 0x01, 0x10, 0xFF, 0xFF, 0x03}),
         false},
        {"category 256", wire_bytes({0x22, 0x05, 0x0A, 0x03, 0x08, 0x80, 0x02}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fails)
            EXPECT_ANY_THROW(read_class_record<SurvivalResult>(c.bytes));
        else
            EXPECT_NO_THROW(read_class_record<SurvivalResult>(c.bytes));
    }
    Ptr<SurvivalResult> r = read_class_record<SurvivalResult>(cases[5].bytes);
    EXPECT_EQ(r->killCountArray[0].enemyId, SurvivalEnemyId_s::Invalid());
    EXPECT_EQ(read_class_record<SurvivalResult>({})->challengeWeekId, -1);

    // {5: {2: bytes}}: the bytes replace the array, an empty field gives an empty array.
    Ptr<SurvivalResult> bonus = read_class_record<SurvivalResult>(wire_bytes({0x2A, 0x04, 0x12, 0x02, 0x07, 0x09}));
    ASSERT_EQ(bonus->playerArray[0].bonusIdArray.Length(), 2);
    EXPECT_EQ(bonus->playerArray[0].bonusIdArray[1], 9);
    EXPECT_EQ(class_record_bytes(*bonus), wire_bytes({0x08, 0x00, 0x10, 0x00, 0x18, 0x00, 0x2A, 0x0A, 0x08, 0x00,
                                                      0x12, 0x02, 0x07, 0x09, 0x20, 0x00, 0x28, 0x00, 0x30,
                                                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                      0x01, 0x38, 0x00}));
    Ptr<SurvivalResult> empty = read_class_record<SurvivalResult>(wire_bytes({0x2A, 0x02, 0x12, 0x00}));
    EXPECT_FALSE(empty->playerArray[0].bonusIdArray.IsNull());
    EXPECT_EQ(empty->playerArray[0].bonusIdArray.Length(), 0);
}

TEST_F(SaveAndDumpRecords, AlternateMoveConfigurationsKeepOnlyTheirNumber) {
    auto save = make<SaveGame>();
    SaveGame::PlayableCharacterInfo_s info;
    info.altMoveConfigByController = Array<SaveGame::AltMoveConfig_s>::New(3);
    info.altMoveConfigByController[0].altMoveByMoveId = Array<bool>{true};
    save->playableInfoByPlayableId = Array<SaveGame::PlayableCharacterInfo_s>{info};
    Ptr<SaveGame> read = read_class_record<SaveGame>(class_record_bytes(*save));
    ASSERT_EQ(read->playableInfoByPlayableId[0].altMoveConfigByController.Length(), 3);
    EXPECT_TRUE(read->playableInfoByPlayableId[0].altMoveConfigByController[0].altMoveByMoveId.IsNull());
    Ptr<SaveGame> copy = generated::deep_copy<SaveGame>(save, nullptr);
    EXPECT_TRUE(copy->playableInfoByPlayableId[0].altMoveConfigByController[0].altMoveByMoveId.IsNull());
    EXPECT_TRUE(generated::deep_equals<SaveGame>(save, copy)) << "equal lengths are equal";
    copy->playableInfoByPlayableId[0].altMoveConfigByController = Array<SaveGame::AltMoveConfig_s>::New(2);
    EXPECT_FALSE(generated::deep_equals<SaveGame>(save, copy));
}

TEST_F(SaveAndDumpRecords, AdventureSlotsCompareTheirIdentifierAsAPlainString) {
    auto a = make<SaveGame::AdventureSaveSlot>();
    auto b = make<SaveGame::AdventureSaveSlot>();
    b->uniqueGlobalIdentifier = String("");
    EXPECT_FALSE(generated::deep_equals<SaveGame::AdventureSaveSlot>(a, b));
}

TEST_F(SaveAndDumpRecords, ReplayReadsAndCopies) {
    // No field 5: the four constructed inputs; two fields 5: exactly two.
    Ptr<ReplayData> four = read_class_record<ReplayData>({});
    EXPECT_EQ(four->playerInputs.Length(), 4);
    Ptr<ReplayData> two = read_class_record<ReplayData>(wire_bytes({0x2A, 0x00, 0x2A, 0x02, 0x10, 0x07}));
    ASSERT_EQ(two->playerInputs.Length(), 2);
    EXPECT_EQ(two->playerInputs[1]->checkSumList[0], 7);

    // {7: {12: 256}}: the target latency does not fit a byte.
    EXPECT_ANY_THROW(read_class_record<ReplayData>(wire_bytes({0x3A, 0x03, 0x60, 0x80, 0x02})));
    Ptr<ReplayData> latency = read_class_record<ReplayData>(wire_bytes({0x3A, 0x03, 0x60, 0xFF, 0x01}));
    EXPECT_EQ(latency->onlineFrameList[0].targetLatency, 255);

    // Two pairs of one frame both stay, in stream order; a pair without field 2 has no state.
    Ptr<ReplayData> frames = read_class_record<ReplayData>(
        wire_bytes({0x4A, 0x02, 0x08, 0x05, 0x4A, 0x04, 0x08, 0x05, 0x12, 0x00}));
    ASSERT_EQ(frames->previousGameStates->Count(), 2);
    EXPECT_FALSE(frames->previousGameStates->_list[0].value);
    EXPECT_TRUE(frames->previousGameStates->_list[1].value);

    // States 3 over 5: the first two pairs go, and every state is a new game state.
    auto source = make<ReplayData>();
    for (int32_t i = 0; i < 3; ++i) source->previousGameStates->Add({i, make<GameState>()});
    auto destination = make<ReplayData>();
    std::vector<Ptr<GameState>> old;
    for (int32_t i = 0; i < 5; ++i) {
        old.push_back(make<GameState>());
        destination->previousGameStates->Add({10 + i, old.back()});
    }
    const auto* dico = destination->previousGameStates.get();
    generated::deep_copy<ReplayData>(source, destination);
    EXPECT_EQ(destination->previousGameStates.get(), dico);
    ASSERT_EQ(destination->previousGameStates->Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(destination->previousGameStates->_list[i].key, i);
        for (const auto& o : old) EXPECT_NE(destination->previousGameStates->_list[i].value.get(), o.get());
        EXPECT_NE(destination->previousGameStates->_list[i].value.get(),
                  source->previousGameStates->_list[i].value.get());
    }

    // Replays that differ in one frame's latency byte are unequal.
    source->onlineFrameList.Add(OnlineFrame_s{});
    auto copy = generated::deep_copy<ReplayData>(source, nullptr);
    EXPECT_TRUE(generated::deep_equals<ReplayData>(source, copy));
    copy->onlineFrameList[0].targetLatency = 1;
    EXPECT_FALSE(generated::deep_equals<ReplayData>(source, copy));
}

RecordMap sample_marks() {
    auto tasks = CommonLib::Dictionary<String, List<Entry_s>>::New();
    tasks.Add(String("draw"), List<Entry_s>{Entry_s{10, String("a")}, Entry_s{-5, String()}});
    tasks.Add(String("empty"), List<Entry_s>());
    RecordMap map = RecordMap::New();
    map.Add(String("main"), tasks);
    map.Add(String("loader"), CommonLib::Dictionary<String, List<Entry_s>>());
    return map;
}

TEST_F(SaveAndDumpRecords, ProfilerSessionsTravelCopyAndCompareThroughTheirLockedAccessors) {
    auto session = make<ProfilerSession>();
    session->set_entryListByTaskNameByThreadName(sample_marks());
    Ptr<ProfilerSession> read = read_class_record<ProfilerSession>(class_record_bytes(*session));
    EXPECT_TRUE(generated::deep_equals<ProfilerSession>(session, read));
    RecordMap readMap = read->get_entryListByTaskNameByThreadName();
    EXPECT_TRUE(readMap.find(String("loader"))->IsNull());
    // -5 is an end mark at time 5, written as a ten-byte varint.
    const Entry_s end = (*readMap.find(String("main"))->find(String("draw")))[1];
    EXPECT_EQ(end.Type(), CommonLib::profiler::EntryTypeEnum::end);
    EXPECT_EQ(end.Time(), 5);

    // A task whose marks come as two runs split by its name joins them; a thread without a name or
    // twice the same thread fails.
    // {1: {1: "t", 2: {2: {1: 1}, 1: "k", 2: {1: 2}}}}
    Ptr<ProfilerSession> joined = read_class_record<ProfilerSession>(wire_bytes(
        {0x0A, 0x10, 0x0A, 0x01, 't', 0x12, 0x0B, 0x12, 0x02, 0x08, 0x01, 0x0A, 0x01, 'k', 0x12, 0x02, 0x08, 0x02}));
    RecordMap joinedMap = joined->get_entryListByTaskNameByThreadName();
    EXPECT_EQ(joinedMap.find(String("t"))->find(String("k"))->Count(), 2);
    EXPECT_ANY_THROW(read_class_record<ProfilerSession>(wire_bytes({0x0A, 0x00})));
    EXPECT_ANY_THROW(read_class_record<ProfilerSession>(
        wire_bytes({0x0A, 0x03, 0x0A, 0x01, 't', 0x0A, 0x03, 0x0A, 0x01, 't'})));

    // Copies are new maps; equality ignores the order of the threads; null and empty task maps differ.
    Ptr<ProfilerSession> copy = generated::deep_copy<ProfilerSession>(session, nullptr);
    EXPECT_TRUE(generated::deep_equals<ProfilerSession>(session, copy));
    RecordMap reordered = RecordMap::New();
    RecordMap original = sample_marks();
    reordered.Add(String("loader"), *original.find(String("loader")));
    reordered.Add(String("main"), *original.find(String("main")));
    copy->set_entryListByTaskNameByThreadName(reordered);
    EXPECT_TRUE(generated::deep_equals<ProfilerSession>(session, copy));
    reordered.find(String("main"))->Add(String("extra"), List<Entry_s>::New());
    copy->set_entryListByTaskNameByThreadName(reordered);
    EXPECT_FALSE(generated::deep_equals<ProfilerSession>(session, copy));
    *reordered.find(String("loader")) = CommonLib::Dictionary<String, List<Entry_s>>::New();
    reordered.find(String("main"))->Remove(String("extra"));
    copy->set_entryListByTaskNameByThreadName(reordered);
    EXPECT_FALSE(generated::deep_equals<ProfilerSession>(session, copy));

    // A session without a map copies as one without a map.
    session->set_entryListByTaskNameByThreadName(RecordMap());
    EXPECT_TRUE(generated::deep_copy<ProfilerSession>(session, nullptr)->get_entryListByTaskNameByThreadName().IsNull());
}

TEST_F(SaveAndDumpRecords, AudioConfigurationReadsAsConstructedAndWritesItsDefaults) {
    Ptr<AudioConfigData> empty = read_class_record<AudioConfigData>({});
    EXPECT_TRUE(generated::deep_equals<AudioConfigData>(empty, make<AudioConfigData>()));
    EXPECT_EQ(empty->listenerZposition, 13.0f);
    EXPECT_TRUE(empty->voOnBarks);
    EXPECT_EQ(empty->menuMusicMain, String("menu_main"));
    std::vector<int32_t> fields;
    const WireBytes bytes = class_record_bytes(AudioConfigData{});
    wire::ProtoReader r(bytes);
    for (int32_t f; (f = r.ReadFieldHeader()) > 0; r.SkipField()) fields.push_back(f);
    EXPECT_EQ(fields, (std::vector<int32_t>{2, 3, 4, 14, 15, 16, 17, 18, 19, 48, 49, 50, 53, 54, 71, 72, 73}));
}

TEST_F(SaveAndDumpRecords, GameDumpsReadFromNothingAndCopyTheirLists) {
    Ptr<GameDump> empty = read_class_record<GameDump>({});
    EXPECT_EQ(empty->platformEnum, CommonLib::PlatformEnum::Computer);
    EXPECT_TRUE(empty->logLineList.IsNull());
    EXPECT_FALSE(empty->textureToPushToGPUByteArrayList.IsNull());
    // Field 38 is an empty message read back as a new decor; any two decors are equal.
    auto dump = make<GameDump>();
    dump->decorInstance = make<DecorInstance>();
    const WireBytes dumpBytes = class_record_bytes(*dump);
    const WireBytes decorField = wire_bytes({0xB2, 0x02, 0x00});
    EXPECT_NE(std::search(dumpBytes.begin(), dumpBytes.end(), decorField.begin(), decorField.end()),
              dumpBytes.end());
    EXPECT_TRUE(read_class_record<GameDump>(class_record_bytes(*dump))->decorInstance);
    EXPECT_TRUE(generated::deep_equals<DecorInstance>(make<DecorInstance>(), make<DecorInstance>()));
    EXPECT_FALSE(generated::deep_equals<DecorInstance>(make<DecorInstance>(), nullptr));

    auto other = make<GameDump>();
    other->logLineList = List<String>::New();
    EXPECT_TRUE(generated::deep_equals<GameDump>(dump, other) == false) << "the decor differs";
    other->decorInstance = make<DecorInstance>();
    EXPECT_TRUE(generated::deep_equals<GameDump>(dump, other)) << "a null log equals an empty one";
    other->logLineList.Add(String("x"));
    EXPECT_FALSE(generated::deep_equals<GameDump>(dump, other));
}

template <class T>
int32_t model_key() {
    const TypeInfo* info = type_registry::find(typeid(T));
    return info ? info->own_key() : -1;
}

TEST_F(SaveAndDumpRecords, ValueRecordsAndMapEntriesHaveTheirModelKeys) {
    using CommonLib::DicoList;
    using CommonLib::Dictionary;
    using CommonLib::KeyValue_s;
    using CommonLib::KeyValuePair;
    EXPECT_EQ(model_key<SurvivalEnemyId_s>(), 1018);
    EXPECT_EQ(model_key<SurvivalResultKillCount_s>(), 1103);
    EXPECT_EQ(model_key<SurvivalResultPlayer_s>(), 1104);
    EXPECT_EQ(model_key<SaveGame::PlayableCharacterInfo_s>(), 1105);
    EXPECT_EQ(model_key<SaveGame::AltMoveConfig_s>(), 1106);
    EXPECT_EQ(model_key<OnlineFrame_s>(), 1094);
    EXPECT_EQ((model_key<KeyValue_s<int32_t, Ptr<GameState>>>()), 1095);
    EXPECT_EQ((model_key<DicoList<int32_t, Ptr<GameState>>>()), 1096);
    EXPECT_EQ(model_key<Entry_s>(), 1110);
    EXPECT_EQ((model_key<KeyValuePair<String, Dictionary<String, List<Entry_s>>>>()), 1108);
    EXPECT_EQ((model_key<KeyValuePair<String, List<Entry_s>>>()), 1109);
    EXPECT_EQ(model_key<CommonLib::LoadingTracking_s>(), 1111);
    EXPECT_EQ(model_key<MenuAudioEvent_s>(), 1066);
    EXPECT_EQ((model_key<KeyValue_s<String, MenuAudioEvent_s>>()), 1067);
    EXPECT_EQ((model_key<DicoList<String, MenuAudioEvent_s>>()), 1068);
    EXPECT_EQ(model_key<SurvivalDynamicEvent_s>(), 1085);
    EXPECT_EQ((model_key<KeyValuePair<String, Ptr<SurvivalEnemyIdList>>>()), 1086);
    EXPECT_EQ((model_key<KeyValuePair<int32_t, int32_t>>()), 1088);
    EXPECT_EQ(model_key<SurvivalBiomeInstance::BiomeBackground_s>(), 1090);
    EXPECT_EQ(model_key<SurvivalCampaign>(), 1082);
}

TEST_F(SaveAndDumpRecords, EveryTypeHasItsModelKeyAndTheCopyProperty) {
    expect_filled_record_property<SaveGame>(1097, [](SaveGame& s) { s.accumulatedXp += 1; });
    expect_filled_record_property<SaveGame::StorySaveSlot>(1098, [](SaveGame::StorySaveSlot& s) { s.stageId += 1; });
    expect_filled_record_property<SaveGame::AdventureSaveSlot>(
        1099, [](SaveGame::AdventureSaveSlot& s) { s.lastModificationDateTime += 1; });
    expect_filled_record_property<SaveGame::StageBestResults>(
        1100, [](SaveGame::StageBestResults& s) { s.leaderboardId = String("other"); });
    expect_filled_record_property<SaveGame::CharacterOrMultiplayerBestResults>(
        1101, [](SaveGame::CharacterOrMultiplayerBestResults& s) { s.time += 1; });
    expect_filled_record_property<SurvivalResult>(1102, [](SurvivalResult& s) {
        s.killCountArray[0].enemyId.categoryId += 1;
    });
    expect_filled_record_property<ReplayData>(1092, [](ReplayData& r) { r.stopwatchFrequency += 1; });
    expect_filled_record_property<ReplayData::PlayerInputs>(
        1093, [](ReplayData::PlayerInputs& p) { p.checkSumList.Add(1); });
    expect_filled_record_property<PlayerSlot>(1077, [](PlayerSlot& p) { p._noPacketReceivedDuration += 1; });
    expect_filled_record_property<PlayerClientInfo>(1078, [](PlayerClientInfo& p) { p.moveEntryId += 1; });
    expect_filled_record_property<AudioConfigData>(1064, [](AudioConfigData& a) { a.voOnBarks = !a.voOnBarks; });
    expect_filled_record_property<BusNameId>(1065, [](BusNameId& b) { b.id += 1; });
    expect_filled_record_property<PresenceTracker>(1069, [](PresenceTracker& p) { p.distanceRtpc = String(); });
    expect_filled_record_property<VoLanguage>(1070, [](VoLanguage& v) { v.Name = String("x"); });
    EXPECT_EQ(type_info_of<DecorInstance>()->own_key(), 1091);

    // The session's member is a copy made under its locks on every access, so the walk for shared objects
    // does not apply: the copy is checked for equality, bytes and independence.
    auto session = make<ProfilerSession>();
    session->set_entryListByTaskNameByThreadName(sample_marks());
    EXPECT_EQ(type_info_of<ProfilerSession>()->own_key(), 1107);
    auto previous = make<ProfilerSession>();
    previous->set_entryListByTaskNameByThreadName(RecordMap::New());
    Ptr<ProfilerSession> copy = generated::deep_copy<ProfilerSession>(session, previous);
    EXPECT_EQ(copy.get(), previous.get());
    EXPECT_TRUE(generated::deep_equals<ProfilerSession>(session, copy));
    EXPECT_EQ(class_record_bytes(*copy), class_record_bytes(*session));
    copy->get_entryListByTaskNameByThreadName();
    copy->set_entryListByTaskNameByThreadName(RecordMap::New());
    EXPECT_EQ(session->get_entryListByTaskNameByThreadName().Count(), 2);
    EXPECT_FALSE(generated::deep_equals<ProfilerSession>(session, copy));

    auto dump = RecordFiller(5).filled<GameDump>();
    dump->decorInstance = make<DecorInstance>();
    dump->profilerSession = nullptr;  // checked above
    expect_record_property<GameDump>(1076, dump, [](GameDump& d) { d.workingSet += 1; });
    dump->profilerSession = session;
    Ptr<GameDump> dumpCopy = generated::deep_copy<GameDump>(dump, nullptr);
    EXPECT_TRUE(generated::deep_equals<GameDump>(dump, dumpCopy));
    EXPECT_NE(dumpCopy->profilerSession.get(), session.get());
    EXPECT_EQ(class_record_bytes(*dumpCopy), class_record_bytes(*dump));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame
