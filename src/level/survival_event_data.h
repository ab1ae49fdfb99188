#pragma once
// SurvivalEventData: one event of a survival wave (spawn enemies of a category, wait until few enough or
// weak enough enemies are left, play a feedback, turn the focus on enemies on or off). A plain event has
// no members and travels as an empty message; an event of a kind carries the kind's part under its tag.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame {

class FeedbackData;
class SEvDataSpawnEnemy;
class SEvDataCountEnemies;
class SEvDataCheckEnemyLife;
class SEvDataPlayFeedback;
class SEvDataFocusOnEnemies;

class SurvivalEventData {
public:
    virtual ~SurvivalEventData() = default;
};

class SEvDataSpawnEnemy : public SurvivalEventData {
public:
    CommonLib::DataEnum_s categoryName;
    int32_t count = 1;
    int32_t groupId = 0;
    int32_t timeBeforeNext = 20;
};

class SEvDataCountEnemies : public SurvivalEventData {
public:
    int32_t lesserOrEqualTo = 0;
};

class SEvDataCheckEnemyLife : public SurvivalEventData {
public:
    CommonLib::Fix referenceFactor;
    CommonLib::String categoryFilter;
    int32_t groupIdFilter = 0;
    bool oneIsEnough = false;
};

class SEvDataPlayFeedback : public SurvivalEventData {
public:
    CommonLib::AssetRef_s<FeedbackData> feedbackDataRef;
    int32_t timeBeforeNext = 160;
};

class SEvDataFocusOnEnemies : public SurvivalEventData {
public:
    bool active = true;
    int32_t timeBeforeNext = 60;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::SurvivalEventData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalEventData";
    static constexpr int32_t copy_index = 294;
    static constexpr std::tuple<> members{};
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::SEvDataSpawnEnemy>(1), subtype<TheGame::SEvDataCountEnemies>(2),
        subtype<TheGame::SEvDataCheckEnemyLife>(3), subtype<TheGame::SEvDataPlayFeedback>(4),
        subtype<TheGame::SEvDataFocusOnEnemies>(5));
};

#define KELVARN_SURVIVAL_EVENT_KIND(Kind, index, ...)                               \
    template <>                                                                    \
    struct RecordTraits<TheGame::Kind> : RecordDefaults {                          \
        using T = TheGame::Kind;                                                   \
        using base = TheGame::SurvivalEventData;                                   \
        static constexpr const char* full_name = "StoneFinchGames.TheGame." #Kind; \
        static constexpr int32_t copy_index = index;                               \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);              \
    };

KELVARN_SURVIVAL_EVENT_KIND(SEvDataSpawnEnemy, 287, field(1, "categoryName", &T::categoryName),
                            field(2, "count", &T::count), field(3, "groupId", &T::groupId),
                            field(4, "timeBeforeNext", &T::timeBeforeNext))
KELVARN_SURVIVAL_EVENT_KIND(SEvDataCountEnemies, 288, field(1, "lesserOrEqualTo", &T::lesserOrEqualTo))
KELVARN_SURVIVAL_EVENT_KIND(SEvDataCheckEnemyLife, 289, field(1, "referenceFactor", &T::referenceFactor),
                            field(2, "categoryFilter", &T::categoryFilter),
                            field(3, "groupIdFilter", &T::groupIdFilter), field(4, "oneIsEnough", &T::oneIsEnough))
KELVARN_SURVIVAL_EVENT_KIND(SEvDataPlayFeedback, 290, field(1, "feedbackDataRef", &T::feedbackDataRef),
                            field(2, "timeBeforeNext", &T::timeBeforeNext))
KELVARN_SURVIVAL_EVENT_KIND(SEvDataFocusOnEnemies, 291, field(1, "active", &T::active),
                            field(2, "timeBeforeNext", &T::timeBeforeNext))

#undef KELVARN_SURVIVAL_EVENT_KIND

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalEventData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SEvDataSpawnEnemy)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SEvDataCountEnemies)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SEvDataCheckEnemyLife)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SEvDataPlayFeedback)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SEvDataFocusOnEnemies)
