#pragma once
// The feedback asset: the sounds, particles, sprite effects and screen effects played together on a game
// event. Declared here with its record identity; its members come with the feedback records.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class FeedbackData {
public:
    virtual ~FeedbackData() = default;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::FeedbackData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FeedbackData";
    static constexpr int32_t copy_index = 526;
    static constexpr std::tuple<> members{};
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FeedbackData)
