#pragma once
// The survival run records: a run (`SurvivalCampaign`) keeps its generated plan and its progress — the
// levels with their waves of scripted events, the upcoming biomes, the rank reserve, the star-item
// accumulator, the enemies spawned per category and the spawn counts per bonus.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/dictionary.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/random_generator.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/survival_enemy_id.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::Dictionary;
using CommonLib::Fix;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

class CharacterData;
class DestroyableData;
class FeedbackData;
class PickupData;

class SurvivalDestroyableInstance {
public:
    AssetRef_s<DestroyableData> destroyableRef;
    int32_t positionId = 0;
    AssetRef_s<PickupData> pickupDataRef;
};

// One scripted event of a wave; an object of exactly this class is an event of no particular kind.
class SurvivalEventInstance {
public:
    virtual ~SurvivalEventInstance() = default;
};

class SEvInstSpawnEnemy : public SurvivalEventInstance {
public:
    SurvivalEnemyId_s enemyId;
    int32_t timeBeforeNext = 0;
    String soundEvent;
    int32_t positionId = 0;
};
class SEvInstCountEnemies : public SurvivalEventInstance {
public:
    int32_t lesserOrEqualTo = 0;
    int32_t timeBeforeNext = 10;
};
class SEvInstCheckEnemyLife : public SurvivalEventInstance {
public:
    Fix referenceFactor;
    Array<AssetRef_s<CharacterData>> characterFilterArray;
    bool oneIsEnough = false;
};
class SEvInstSpawnBonusTvs : public SurvivalEventInstance {
public:
    Array<int32_t> bonusIdArray;
    int32_t bonusCount = 0;
};
class SEvInstWaitForBonus : public SurvivalEventInstance {};
class SEvInstSpawnPlayers : public SurvivalEventInstance {};
class SEvInstSpawnDestroyables : public SurvivalEventInstance {
public:
    List<Ptr<SurvivalDestroyableInstance>> destroyableList = List<Ptr<SurvivalDestroyableInstance>>::New();
};
class SEvInstSetSimulationSpeedFactor : public SurvivalEventInstance {
public:
    Fix speedFactor;
    int32_t timeBeforeNext = 0;
};
class SEvInstSpawnPortal : public SurvivalEventInstance {};
class SEvInstWaitForPortal : public SurvivalEventInstance {};
class SEvInstPlayFeedback : public SurvivalEventInstance {
public:
    AssetRef_s<FeedbackData> feedbackDataRef;
    int32_t timeBeforeNext = 0;
};
class SEvInstFocusOnEnemies : public SurvivalEventInstance {
public:
    bool active = false;
    int32_t timeBeforeNext = 0;
};

struct SurvivalDynamicEvent_s {
    int32_t eventId = 0;
    int32_t waitDurationBefore = 0;
    bool operator==(const SurvivalDynamicEvent_s& o) const = default;
};

class SurvivalWaveInstance {
public:
    int32_t waveId = 0;
    List<Ptr<SurvivalEventInstance>> eventList = List<Ptr<SurvivalEventInstance>>::New();
    List<SurvivalDynamicEvent_s> dynamicEventList = List<SurvivalDynamicEvent_s>::New();
};

class SurvivalLevel {
public:
    int32_t levelId = 0;
    List<Ptr<SurvivalWaveInstance>> waveList = List<Ptr<SurvivalWaveInstance>>::New();
    int32_t biomeId = 0;
    int32_t biomeLevelId = 0;
    int32_t decorStateStep = 0;
    bool isBoss = false;
    int32_t leftoverRank = 0;
    bool isAtLeastSecondLevelOfBiome = false;
    int32_t activeGroupId = -1;
    int32_t bonusRandom = 0;
    bool altMusic = false;
};

class SurvivalEnemyIdList {
public:
    List<int32_t> idList = List<int32_t>::New();
};

class SurvivalBiomeInstance {
public:
    struct BiomeBackground_s {
        int32_t levelId = 0;
        int32_t decorStep = 0;
        bool operator==(const BiomeBackground_s& o) const = default;
    };
    List<BiomeBackground_s> nextBackgroundList = List<BiomeBackground_s>::New();
};

class SurvivalCampaign {
public:
    int32_t seed = 0;
    Ptr<CommonLib::RandomGenerator> randomGenerator = CommonLib::make<CommonLib::RandomGenerator>();
    List<Ptr<SurvivalLevel>> survivalLevelList = List<Ptr<SurvivalLevel>>::New();
    List<int32_t> nextBiomeIdList = List<int32_t>::New();
    int32_t totalRankReserve = 0;
    Fix starItemAccumulator;
    Dictionary<String, Ptr<SurvivalEnemyIdList>> spawnedEnemiesByCategory =
        Dictionary<String, Ptr<SurvivalEnemyIdList>>::New();
    Dictionary<int32_t, int32_t> spawnCountByBonusId = Dictionary<int32_t, int32_t>::New();
    List<Ptr<SurvivalBiomeInstance>> biomeById = List<Ptr<SurvivalBiomeInstance>>::New();
    List<int32_t> _tempIdList = List<int32_t>::New();  // scratch, not part of the record
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

#define KELVARN_SURVIVAL_EVENT(Kind, Index, ...)                                    \
    template <>                                                                     \
    struct RecordTraits<TheGame::Kind> : RecordDefaults {                           \
        using T = TheGame::Kind;                                                    \
        using base = TheGame::SurvivalEventInstance;                                \
        static constexpr const char* full_name = "StoneFinchGames.TheGame." #Kind; \
        static constexpr int32_t copy_index = Index;                                \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);               \
    };
KELVARN_SURVIVAL_EVENT(SEvInstSpawnEnemy, 274, field(1, "enemyId", &T::enemyId),
                       field(2, "timeBeforeNext", &T::timeBeforeNext), field(3, "soundEvent", &T::soundEvent),
                       field(4, "positionId", &T::positionId))
KELVARN_SURVIVAL_EVENT(SEvInstCountEnemies, 275, field(1, "lesserOrEqualTo", &T::lesserOrEqualTo),
                       field(2, "timeBeforeNext", &T::timeBeforeNext))
KELVARN_SURVIVAL_EVENT(SEvInstCheckEnemyLife, 276, field(1, "referenceFactor", &T::referenceFactor),
                       field(2, "characterFilterArray", &T::characterFilterArray),
                       field(3, "oneIsEnough", &T::oneIsEnough))
KELVARN_SURVIVAL_EVENT(SEvInstSpawnBonusTvs, 277, field(1, "bonusIdArray", &T::bonusIdArray),
                       field(2, "bonusCount", &T::bonusCount))
KELVARN_SURVIVAL_EVENT(SEvInstWaitForBonus, 278)
KELVARN_SURVIVAL_EVENT(SEvInstSpawnPortal, 279)
KELVARN_SURVIVAL_EVENT(SEvInstWaitForPortal, 280)
KELVARN_SURVIVAL_EVENT(SEvInstSpawnPlayers, 281)
KELVARN_SURVIVAL_EVENT(SEvInstSpawnDestroyables, 282, field(1, "destroyableList", &T::destroyableList))
KELVARN_SURVIVAL_EVENT(SEvInstSetSimulationSpeedFactor, 284, field(1, "speedFactor", &T::speedFactor),
                       field(2, "timeBeforeNext", &T::timeBeforeNext))
KELVARN_SURVIVAL_EVENT(SEvInstPlayFeedback, 285, field(1, "feedbackDataRef", &T::feedbackDataRef),
                       field(2, "timeBeforeNext", &T::timeBeforeNext))
KELVARN_SURVIVAL_EVENT(SEvInstFocusOnEnemies, 286, field(1, "active", &T::active),
                       field(3, "timeBeforeNext", &T::timeBeforeNext))
#undef KELVARN_SURVIVAL_EVENT

template <>
struct RecordTraits<TheGame::SurvivalEventInstance> : RecordDefaults {
    using G = TheGame::SurvivalEventInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalEventInstance";
    static constexpr int32_t copy_index = 481;
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::SEvInstSpawnEnemy>(1), subtype<TheGame::SEvInstCountEnemies>(2),
        subtype<TheGame::SEvInstCheckEnemyLife>(3), subtype<TheGame::SEvInstSpawnBonusTvs>(4),
        subtype<TheGame::SEvInstWaitForBonus>(5), subtype<TheGame::SEvInstSpawnPlayers>(6),
        subtype<TheGame::SEvInstSpawnDestroyables>(7), subtype<TheGame::SEvInstSetSimulationSpeedFactor>(8),
        subtype<TheGame::SEvInstSpawnPortal>(9), subtype<TheGame::SEvInstWaitForPortal>(10),
        subtype<TheGame::SEvInstPlayFeedback>(11), subtype<TheGame::SEvInstFocusOnEnemies>(12));
    static constexpr std::tuple<> members{};
};
template <>
struct RecordTraits<TheGame::SurvivalDestroyableInstance> : RecordDefaults {
    using T = TheGame::SurvivalDestroyableInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalDestroyableInstance";
    static constexpr int32_t copy_index = 283;
    static constexpr auto members =
        std::make_tuple(field(1, "destroyableRef", &T::destroyableRef), field(2, "positionId", &T::positionId),
                        field(3, "pickupDataRef", &T::pickupDataRef));
};
template <>
struct RecordTraits<TheGame::SurvivalDynamicEvent_s> : RecordDefaults {
    using T = TheGame::SurvivalDynamicEvent_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalDynamicEvent_s";
    static constexpr auto members =
        std::make_tuple(field(1, "eventId", &T::eventId), field(2, "waitDurationBefore", &T::waitDurationBefore));
};
template <>
struct RecordTraits<TheGame::SurvivalWaveInstance> : RecordDefaults {
    using T = TheGame::SurvivalWaveInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalWaveInstance";
    static constexpr int32_t copy_index = 480;
    static constexpr auto members =
        std::make_tuple(field(1, "waveId", &T::waveId), field(2, "eventList", &T::eventList),
                        field(3, "dynamicEventList", &T::dynamicEventList));
};
template <>
struct RecordTraits<TheGame::SurvivalLevel> : RecordDefaults {
    using T = TheGame::SurvivalLevel;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalLevel";
    static constexpr int32_t copy_index = 479;
    static constexpr auto members = std::make_tuple(
        field(9, "levelId", &T::levelId), field(1, "waveList", &T::waveList), field(2, "biomeId", &T::biomeId),
        field(3, "biomeLevelId", &T::biomeLevelId), field(8, "decorStateStep", &T::decorStateStep),
        field(4, "isBoss", &T::isBoss), field(5, "leftoverRank", &T::leftoverRank),
        field(6, "isAtLeastSecondLevelOfBiome", &T::isAtLeastSecondLevelOfBiome),
        field(7, "activeGroupId", &T::activeGroupId), field(10, "bonusRandom", &T::bonusRandom),
        field(11, "altMusic", &T::altMusic));
};
template <>
struct RecordTraits<TheGame::SurvivalEnemyIdList> : RecordDefaults {
    using T = TheGame::SurvivalEnemyIdList;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalEnemyIdList";
    static constexpr int32_t copy_index = 482;
    static constexpr auto members = std::make_tuple(field(1, "idList", &T::idList));
};
template <>
struct RecordTraits<TheGame::SurvivalBiomeInstance::BiomeBackground_s> : RecordDefaults {
    using T = TheGame::SurvivalBiomeInstance::BiomeBackground_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalBiomeInstance+BiomeBackground_s";
    static constexpr auto members =
        std::make_tuple(field(1, "levelId", &T::levelId), field(2, "decorStep", &T::decorStep));
};
template <>
struct RecordTraits<TheGame::SurvivalBiomeInstance> : RecordDefaults {
    using T = TheGame::SurvivalBiomeInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalBiomeInstance";
    static constexpr int32_t copy_index = 483;
    static constexpr auto members = std::make_tuple(field(1, "nextBackgroundList", &T::nextBackgroundList));
};
template <>
struct RecordTraits<TheGame::SurvivalCampaign> : RecordDefaults {
    using T = TheGame::SurvivalCampaign;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalCampaign";
    static constexpr int32_t copy_index = 478;
    static constexpr auto members = std::make_tuple(
        field(1, "seed", &T::seed), field(2, "randomGenerator", &T::randomGenerator),
        field(3, "survivalLevelList", &T::survivalLevelList), field(4, "nextBiomeIdList", &T::nextBiomeIdList),
        field(5, "totalRankReserve", &T::totalRankReserve),
        field(6, "starItemAccumulator", &T::starItemAccumulator),
        field(7, "spawnedEnemiesByCategory", &T::spawnedEnemiesByCategory),
        field(8, "spawnCountByBonusId", &T::spawnCountByBonusId), field(9, "biomeById", &T::biomeById));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalCampaign)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalLevel)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalWaveInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalEventInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalDestroyableInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalEnemyIdList)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalBiomeInstance)
