#pragma once
// LegacyFeedbackData: feedback references by tag name, with a tag of its own and the interface's got-hit
// event kind; the entries of the damage-type table's legacyFeedbacks.
#include <tuple>

#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/dico_list.h"
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class FeedbackData;

class LegacyFeedbackData {
public:
    virtual ~LegacyFeedbackData() = default;
    CommonLib::DataEnum_s tagForFeedback;
    CommonLib::Ptr<CommonLib::DicoList<CommonLib::DataEnum_s, CommonLib::AssetRef_s<FeedbackData>>> feedbacks;
    UiGotHitEventTypeEnum uiEventTyping = static_cast<UiGotHitEventTypeEnum>(0);
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::LegacyFeedbackData> : RecordDefaults {
    using T = TheGame::LegacyFeedbackData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LegacyFeedbackData";
    static constexpr int32_t copy_index = 30;
    static constexpr auto members = std::make_tuple(field(1, "tagForFeedback", &T::tagForFeedback),
                                                    field(2, "feedbacks", &T::feedbacks),
                                                    field(3, "uiEventTyping", &T::uiEventTyping));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LegacyFeedbackData)
