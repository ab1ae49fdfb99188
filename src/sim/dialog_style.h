#pragma once
// The look of a character's dialog bubbles: colours, the sound of its lines and its portraits.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/color.h"
#include "core/core_records.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/story_enums.h"

namespace StoneFinchGames::CommonLib {
class SpriteData;
}

namespace StoneFinchGames::TheGame {

class DialogStyle {
public:
    using SpecialCaseEnum = enums::DialogStyle::SpecialCaseEnum;

    virtual ~DialogStyle() = default;

    CommonLib::Color_s bubbleColor{240, 198, 116, 255};
    CommonLib::Color_s textColor{0, 0, 0, 255};
    CommonLib::String dialogSoundEvent;
    SpecialCaseEnum specialCase = SpecialCaseEnum::generic;
    CommonLib::AssetRef_s<CommonLib::SpriteData> portrait;
    CommonLib::AssetRef_s<CommonLib::SpriteData> shopPortrait;
    CommonLib::AssetRef_s<CommonLib::SpriteData> smallPortrait;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::DialogStyle> : RecordDefaults {
    using D = TheGame::DialogStyle;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DialogStyle";
    static constexpr int32_t copy_index = 39;
    static constexpr auto members = std::make_tuple(
        field(1, "bubbleColor", &D::bubbleColor), field(2, "textColor", &D::textColor),
        field(3, "dialogSoundEvent", &D::dialogSoundEvent), field(4, "specialCase", &D::specialCase),
        field(5, "portrait", &D::portrait), field(6, "shopPortrait", &D::shopPortrait),
        field(7, "smallPortrait", &D::smallPortrait));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DialogStyle)
