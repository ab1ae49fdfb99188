#pragma once
// The record forms of the localisation table and of the sprite image, as the packed data file holds them:
// LocalizationData {1: language entries, each {1: language, 2: {1: text id, 2: text} per text}};
// SpriteData {1: size, 2: one quad per element, 4: pixelStyle} (3 unused); a quad {1: texture reference,
// 2: sourceRect, 3: destinationRect}.
#include <tuple>

#include "assets/texture_proxy.h"
#include "core/core_records.h"
#include "core/record_table.h"
#include "engine/fw/sprite_data.h"
#include "engine/localization.h"

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<LocalizationData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.LocalizationData";
    static constexpr int32_t copy_index = 3;
    static constexpr auto members =
        std::make_tuple(field(1, "textByIdByLanguage", &LocalizationData::textByIdByLanguage));
};

template <>
struct RecordTraits<SpriteData::Quad_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.SpriteData+Quad_s";
    static constexpr auto members = std::make_tuple(field(1, "texture", &SpriteData::Quad_s::texture),
                                                    field(2, "sourceRect", &SpriteData::Quad_s::sourceRect),
                                                    field(3, "destinationRect", &SpriteData::Quad_s::destinationRect));
};

template <>
struct RecordTraits<SpriteData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.SpriteData";
    static constexpr int32_t copy_index = 6;
    static constexpr auto members =
        std::make_tuple(field(1, "size", &SpriteData::size), field(2, "quadArray", &SpriteData::quadArray),
                        field(4, "pixelStyle", &SpriteData::pixelStyle));
};

}  // namespace StoneFinchGames::CommonLib
