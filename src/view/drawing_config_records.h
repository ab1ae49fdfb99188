#pragma once
// The drawing configuration records of the game view: the sprite drawer's shader table
// (`SpriteDrawerData`, one shader per drawing effect) and the detail sprites the player's options can hide
// (`HideableDetailSprite`).
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {
class ShaderProxy;
class SpriteData;
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::TheGame {

using CommonLib::AssetRef_s;
using CommonLib::String;

// A sprite hidden where its alpha is under the threshold (0 to 255) when the options hide details.
class HideableDetailSprite {
public:
    AssetRef_s<CommonLib::SpriteData> spriteDataRef;
    int32_t alphaThresholdForHiding = 255;
};

// The sprite drawer's shaders; each defaults to its member's name in lower case.
class SpriteDrawerData {
public:
    using Shader = AssetRef_s<CommonLib::ShaderProxy>;
    Shader simpleEffect{String("simpleeffect")};
    Shader shadowSimple{String("shadowsimple")};
    Shader rimLight{String("rimlight")};
    Shader glow{String("glow")};
    Shader shield{String("shield")};
    Shader skewFill{String("skewfill")};
    Shader slice2{String("slice2")};
    Shader stageFade{String("stagefade")};
    Shader palettize{String("palettize")};
    Shader reflect{String("reflect")};
    Shader post{String("post")};
    Shader eliteShield{String("eliteshield")};
    Shader text{String("text")};
    Shader rotatingAlpha{String("rotatingalpha")};
    Shader circularFill{String("circularfill")};
    Shader flash{String("flash")};
    Shader gradientToColor{String("gradienttocolor")};
    Shader debug{String("debug")};
    Shader slice9{String("slice9")};
    Shader colorKey{String("colorkey")};
    Shader stockSprite{String("stocksprite")};
    Shader basicEffect{String("basiceffect")};
    Shader basicEffectTexture{String("basiceffecttexture")};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::HideableDetailSprite> : RecordDefaults {
    using T = TheGame::HideableDetailSprite;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.HideableDetailSprite";
    static constexpr int32_t copy_index = 530;
    static constexpr auto members = std::make_tuple(field(1, "spriteDataRef", &T::spriteDataRef),
                                                    field(2, "alphaThresholdForHiding", &T::alphaThresholdForHiding));
};
template <>
struct RecordTraits<TheGame::SpriteDrawerData> : RecordDefaults {
    using T = TheGame::SpriteDrawerData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SpriteDrawerData";
    static constexpr int32_t copy_index = 532;
    static constexpr auto members = std::make_tuple(
        field(1, "simpleEffect", &T::simpleEffect),
        field(2, "shadowSimple", &T::shadowSimple),
        field(3, "rimLight", &T::rimLight),
        field(4, "glow", &T::glow),
        field(5, "shield", &T::shield),
        field(6, "skewFill", &T::skewFill),
        field(7, "slice2", &T::slice2),
        field(8, "stageFade", &T::stageFade),
        field(9, "palettize", &T::palettize),
        field(10, "reflect", &T::reflect),
        field(11, "post", &T::post),
        field(12, "eliteShield", &T::eliteShield),
        field(13, "text", &T::text),
        field(14, "rotatingAlpha", &T::rotatingAlpha),
        field(15, "circularFill", &T::circularFill),
        field(16, "flash", &T::flash),
        field(17, "gradientToColor", &T::gradientToColor),
        field(18, "debug", &T::debug),
        field(19, "slice9", &T::slice9),
        field(20, "colorKey", &T::colorKey),
        field(21, "stockSprite", &T::stockSprite),
        field(22, "basicEffect", &T::basicEffect),
        field(23, "basicEffectTexture", &T::basicEffectTexture));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::HideableDetailSprite)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SpriteDrawerData)
