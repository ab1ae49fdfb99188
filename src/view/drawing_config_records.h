#pragma once
// The drawing configuration records of the game view: the graphics configuration (`GraphicsConfigData`:
// shadow, rim-light and front-light factors, post effects, film grain, the player's aura and ground light,
// the vignette, colour tables, transition and death-video timings in frames, four graphics presets, the look
// of locked trinkets), the detail sprites the player's options can hide (`HideableDetailSprite`) and the
// sprite drawer's shader table (`SpriteDrawerData`, one shader per drawing effect).
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/vec.h"
#include "level/decor_sprite_animation.h"
#include "shell/configuration.h"
#include "view/view_enums.h"

namespace StoneFinchGames::CommonLib {
class ShaderProxy;
class SpriteData;
class TextureProxy;
class VideoData;
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::Ptr;
using CommonLib::String;

class PostFxSetting;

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

class GraphicsConfigData {
public:
    GraphicsConfigData();

    float interactiveSpriteCooldown = 10.0f;
    bool shadowBlobEnabled = true;
    CommonLib::Vec2 shadowScaleFactor{1.0f, 0.8f};
    float shadowShrinkInAir = 0.9f;
    float shadowOpacityBase = 0.2f;
    float shadowOpacityInAir = 0.45f;
    float hitFreezeVibrationDistance = 0.065f;
    float shadowOffsetWithHeightFactor = 1.0f;
    Ptr<PostFxSetting> postFx;  // the constructor makes one with its own defaults
    CommonLib::Vec2 defaultLevelFadeDirection{1.0f, 0.0f};
    float rimLightFatnessFactor = 0.05f;
    float rimLightBrightnessFactor = 6.5f;
    float rimLightExtraEdge = 0.0f;
    float zxVisualRatio = 0.0f;
    float frontLightBrightnessRatio = 0.5f;
    float pickupLightingFactor = 0.5f;
    bool plainLights = false;
    float rippleParticlesSpawnPeriod = 0.117f;
    float rippleParticlesStaticSpawnPeriod = 1.0f;
    Array<CommonLib::Color_s> gamepadColorByPlayerId = Array<CommonLib::Color_s>::New(4);
    Array<CommonLib::Color_s> eliteShieldColors{CommonLib::Color_s(8, 255, 250, 255), CommonLib::Color_s(161, 249, 160, 255), CommonLib::Color_s(253, 219, 99, 255), CommonLib::Color_s(244, 125, 83, 255), CommonLib::Color_s(237, 32, 38, 255)};
    float rotalphWidth = 0.5f;
    float rotalphDepth = 0.5f;
    CommonLib::Color_s toxicReflection{102, 102, 255, 102};
    float throwableShadowShrinkInAir = 1.0f;
    Array<Ptr<Configuration::GfxConfig>> gfxConfig = Array<Ptr<Configuration::GfxConfig>>::New(4);
    int32_t menuBlurWidth = 160;
    int32_t nextLevelSurvivalTransitionDuration = 120;
    int32_t nextLevelSurvivalFirstTransitionDuration = 240;
    int32_t nextLevelTransitionDuration = 34;
    int32_t survivalObjectGlitchOutDuration = 120;
    CommonLib::Vec2 reflectionBlurRatio{1.0f, 0.5f};
    float shadowBlur = 1.0f;
    float playerAuraScale = 4.0f;
    CommonLib::Color_s playerAuraColor{51, 51, 39, 221};
    float hitFreezeShieldVibrationDistance = 0.05f;
    BlendModeEnum playerAuraBlend = BlendModeEnum::add;
    float playerIllumScale = 8.0f;
    CommonLib::Color_s playerIllumColor{51, 51, 39, 221};
    BlendModeEnum playerIllumBlend = BlendModeEnum::add;
    AssetRef_s<CommonLib::TextureProxy> vignette;
    CommonLib::Color_s vignetteColor = CommonLib::Color_s::white;
    BlendModeEnum vignetteBlend = BlendModeEnum::modulate2x;
    Array<CommonLib::Color_s> textColorArray{CommonLib::Color_s(51, 102, 153, 255), CommonLib::Color_s(102, 153, 204, 255), CommonLib::Color_s(153, 204, 255, 255), CommonLib::Color_s(204, 255, 51, 255), CommonLib::Color_s(255, 51, 102, 255), CommonLib::Color_s(153, 102, 51, 255), CommonLib::Color_s(204, 153, 102, 255), CommonLib::Color_s(255, 204, 153, 255), CommonLib::Color_s(51, 255, 204, 255), CommonLib::Color_s(102, 51, 255, 255)};
    bool blinkOnDeath = false;
    int32_t blinkDuration = 30;
    AssetRef_s<CommonLib::VideoData> gameOverVideo{String("10_Videos/QEL_MollaroResurrection")};
    int32_t deathFadeDuration = 30;
    int32_t deathVideoDuration = 279;
    bool stopEnemyLifeBarEffects = false;
    CommonLib::Color_s deathVideoColorKey{0, 0, 0, 63};
    Ptr<DecorSpriteAnimation::Turbulence> lockedTrinketTurbData;
    CommonLib::Color_s lockedTrinketColorA{};
    CommonLib::Color_s lockedTrinketColorB{};
    AssetRef_s<CommonLib::TextureProxy> vignetteBuste;
    Array<Ptr<HideableDetailSprite>> hideableDetailSpriteArray;
    AssetRef_s<CommonLib::TextureProxy> grainTex;
    float grainAmount = 1.0f;
    Array<CommonLib::Color_s> questColorArray{CommonLib::Color_s(255, 255, 255, 255), CommonLib::Color_s(144, 0, 176, 255), CommonLib::Color_s(255, 0, 0, 255), CommonLib::Color_s(105, 181, 65, 255), CommonLib::Color_s(255, 255, 0, 255)};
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

template <>
struct RecordTraits<TheGame::GraphicsConfigData> : RecordDefaults {
    using T = TheGame::GraphicsConfigData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GraphicsConfigData";
    static constexpr int32_t copy_index = 529;
    static constexpr auto members = std::make_tuple(
        field(1, "interactiveSpriteCooldown", &T::interactiveSpriteCooldown),
        field(6, "shadowBlobEnabled", &T::shadowBlobEnabled),
        field(7, "shadowScaleFactor", &T::shadowScaleFactor),
        field(8, "shadowShrinkInAir", &T::shadowShrinkInAir),
        field(9, "shadowOpacityBase", &T::shadowOpacityBase),
        field(10, "shadowOpacityInAir", &T::shadowOpacityInAir),
        field(11, "hitFreezeVibrationDistance", &T::hitFreezeVibrationDistance),
        field(12, "shadowOffsetWithHeightFactor", &T::shadowOffsetWithHeightFactor),
        field(14, "postFx", &T::postFx),
        field(17, "defaultLevelFadeDirection", &T::defaultLevelFadeDirection),
        field(18, "rimLightFatnessFactor", &T::rimLightFatnessFactor),
        field(19, "rimLightBrightnessFactor", &T::rimLightBrightnessFactor),
        field(24, "rimLightExtraEdge", &T::rimLightExtraEdge),
        field(25, "zxVisualRatio", &T::zxVisualRatio),
        field(26, "frontLightBrightnessRatio", &T::frontLightBrightnessRatio),
        field(27, "pickupLightingFactor", &T::pickupLightingFactor),
        field(43, "plainLights", &T::plainLights),
        field(44, "rippleParticlesSpawnPeriod", &T::rippleParticlesSpawnPeriod),
        field(45, "rippleParticlesStaticSpawnPeriod", &T::rippleParticlesStaticSpawnPeriod),
        field(46, "gamepadColorByPlayerId", &T::gamepadColorByPlayerId),
        field(47, "eliteShieldColors", &T::eliteShieldColors),
        field(48, "rotalphWidth", &T::rotalphWidth),
        field(49, "rotalphDepth", &T::rotalphDepth),
        field(50, "toxicReflection", &T::toxicReflection),
        field(51, "throwableShadowShrinkInAir", &T::throwableShadowShrinkInAir),
        field(52, "gfxConfig", &T::gfxConfig),
        field(53, "menuBlurWidth", &T::menuBlurWidth),
        field(54, "nextLevelSurvivalTransitionDuration", &T::nextLevelSurvivalTransitionDuration),
        field(55, "nextLevelSurvivalFirstTransitionDuration", &T::nextLevelSurvivalFirstTransitionDuration),
        field(56, "nextLevelTransitionDuration", &T::nextLevelTransitionDuration),
        field(60, "survivalObjectGlitchOutDuration", &T::survivalObjectGlitchOutDuration),
        field(61, "reflectionBlurRatio", &T::reflectionBlurRatio),
        field(62, "shadowBlur", &T::shadowBlur),
        field(63, "playerAuraScale", &T::playerAuraScale),
        field(64, "playerAuraColor", &T::playerAuraColor),
        field(65, "hitFreezeShieldVibrationDistance", &T::hitFreezeShieldVibrationDistance),
        field(66, "playerAuraBlend", &T::playerAuraBlend),
        field(67, "playerIllumScale", &T::playerIllumScale),
        field(68, "playerIllumColor", &T::playerIllumColor),
        field(69, "playerIllumBlend", &T::playerIllumBlend),
        field(70, "vignette", &T::vignette),
        field(71, "vignetteColor", &T::vignetteColor),
        field(72, "vignetteBlend", &T::vignetteBlend),
        field(73, "textColorArray", &T::textColorArray),
        field(74, "blinkOnDeath", &T::blinkOnDeath),
        field(75, "blinkDuration", &T::blinkDuration),
        field(76, "gameOverVideo", &T::gameOverVideo),
        field(77, "deathFadeDuration", &T::deathFadeDuration),
        field(78, "deathVideoDuration", &T::deathVideoDuration),
        field(79, "stopEnemyLifeBarEffects", &T::stopEnemyLifeBarEffects),
        field(80, "deathVideoColorKey", &T::deathVideoColorKey),
        field(81, "lockedTrinketTurbData", &T::lockedTrinketTurbData),
        field(82, "lockedTrinketColorA", &T::lockedTrinketColorA),
        field(83, "lockedTrinketColorB", &T::lockedTrinketColorB),
        field(84, "vignetteBuste", &T::vignetteBuste),
        field(85, "hideableDetailSpriteArray", &T::hideableDetailSpriteArray),
        field(86, "grainTex", &T::grainTex),
        field(87, "grainAmount", &T::grainAmount),
        field(88, "questColorArray", &T::questColorArray));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::GraphicsConfigData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::HideableDetailSprite)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SpriteDrawerData)
