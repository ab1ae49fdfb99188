#pragma once
// StoryState: the runtime state of one running story (a scripted dialogue): its story asset, timers, the
// path taken through the story, the branch result and the dialog on screen. The game state holds one per
// story of the level and the run.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/story_enums.h"

namespace StoneFinchGames::TheGame {

class StoryData;

class StoryState {
public:
    CommonLib::AssetRef_s<StoryData> dataRef;
    int32_t timer = 0;
    int32_t noSkipTimer = 0;
    CommonLib::List<int32_t> currentPath = CommonLib::List<int32_t>::New();
    int32_t branchResult = -1;
    bool isFinished = true;
    BlurbCineModeEnum startedCineMode = BlurbCineModeEnum::inherit;
    int32_t scriptingContinue = 0;
    bool isBust = false;
    CommonLib::Array<CommonLib::String> dialogTextArray;
    CommonLib::Array<int32_t> dialogLengthArray;
    int32_t dialogTextId = 0;
    CommonLib::String dialogText;
    CommonLib::String dialogSoundId;
    CommonLib::String dialogChrName;
    EmoteEnum dialogEmote = EmoteEnum::neutral;
    int32_t selection = -1;
    int32_t talkingPlayerId = -1;
    bool isNewExchange = false;
    bool autoSkipText = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// Members in comparison order; the writer orders them by field number (10 is not used).
template <>
struct RecordTraits<TheGame::StoryState> : RecordDefaults {
    using S = TheGame::StoryState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StoryState";
    static constexpr int32_t copy_index = 80;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &S::dataRef), field(2, "timer", &S::timer), field(9, "noSkipTimer", &S::noSkipTimer),
        field(3, "currentPath", &S::currentPath), field(4, "branchResult", &S::branchResult),
        field(11, "isFinished", &S::isFinished), field(12, "startedCineMode", &S::startedCineMode),
        field(13, "scriptingContinue", &S::scriptingContinue), field(15, "isBust", &S::isBust),
        field(16, "dialogTextArray", &S::dialogTextArray), field(19, "dialogLengthArray", &S::dialogLengthArray),
        field(17, "dialogTextId", &S::dialogTextId), field(5, "dialogText", &S::dialogText),
        field(21, "dialogSoundId", &S::dialogSoundId), field(6, "dialogChrName", &S::dialogChrName),
        field(7, "dialogEmote", &S::dialogEmote), field(8, "selection", &S::selection),
        field(14, "talkingPlayerId", &S::talkingPlayerId), field(18, "isNewExchange", &S::isNewExchange),
        field(20, "autoSkipText", &S::autoSkipText));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StoryState)
