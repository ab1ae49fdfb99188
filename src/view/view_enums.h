#pragma once
// Enumerations of sprites, collision boxes, blending, particles, screen effects and UI events.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

// The kind of an event that the game view records for the GUI during a frame (a GameView::UiEvent_s names
// the body concerned in self, another body in other and an amount); GUI components show nodes or play
// feedback on events of a kind, and a heal script function may raise a kind of its own choosing.
enum class UiEventTypeEnum : int32_t {
    gotHit = 0,
    didSpecialMove = 1,
    bankedLifeRegain = 2,
    pickupLife = 3,
    pickupScore = 4,
    revive = 5,
    newStage = 6,
    newBoss = 7,
    scripting = 8,
    falling = 9,
    toxicDamage = 10,
    stat = 11,
    burn = 12,
    rupture = 13,
    decay = 14,
    comboBreak = 15,
    comboTotalBonus = 16,
    comboScore = 17,
    flowLabel = 18,
    flowExp = 19,
    levelUp = 20
};

// The part that a sprite drawing command plays in the render passes of an animated sprite (the render
// styles of RenderStyleEnum).
enum class SpriteEffectEnum : int32_t { solid = 0, effect = 1, eliteShield = 2, count = 3 };

// The kind of a box of an animation frame.
enum class CollisionBoxEnum : int32_t {
    hit = 0,
    hurtOverride = 1,
    hurtAdd = 2,
    detection = 3,
    grab = 4,
    push = 5,
    count = 6
};

namespace enums::AnimatedParticlesManager {
// A particle's opacity over its life; a particle's life counts down from its maximum, and a particle at
// opacity zero is not drawn.
enum class FadeEnum : int32_t { none = 0, fadeIn = 1, fadeOut = 2, fadeInOut = 3, blinkOut = 4, count = 5 };
}  // namespace enums::AnimatedParticlesManager

namespace enums::AnimatedParticlesManager {
// How a particle's colour, or the colour of a colourise sprite effect, is applied to its sprite.
enum class BlendEnum : int32_t {
    colorize = 0,
    colorAdditive = 1,
    replace = 2,
    replaceAdditive = 3,
    multiply = 4,
    premultiply = 5,
    count = 6
};
}  // namespace enums::AnimatedParticlesManager

namespace enums::FullScreenEffectData {
// The shape of a shake of the whole screen or of one sprite.
enum class shakeStyle : int32_t {
    omni = 0,
    omniRampUpDown = 1,
    vertical = 2,
    horizontal = 3,
    verticalBounce = 4,
    verticalBounceMore = 5,
    forwardBounce = 6,
    oceanWaves = 7,
    omniRampUp = 8
};
}  // namespace enums::FullScreenEffectData

namespace enums::FullScreenEffectData {
// How a full-screen effect's zoom changes over the effect.
enum class zoomStyle : int32_t { constant = 0, zoomIn = 1, zoomOut = 2, zoomInOut = 3, count = 4 };
}  // namespace enums::FullScreenEffectData

namespace enums::ParticleEmitterData {
// How an emitter's rate (amount a second) changes over its duration.
enum class EmitterRateAnimaEnum : int32_t {
    none = 0,
    amountFalloff = 1,
    amountGoesUp = 2,
    irregular = 3,
    count = 4
};
}  // namespace enums::ParticleEmitterData

namespace enums::AnimatedParticlesManager {
// A particle's motion, stepped at 60 steps a second.
enum class BehaviorEnum : int32_t { none = 0, bounce = 1, leaves = 2, fireFly = 3, count = 4 };
}  // namespace enums::AnimatedParticlesManager

// How a decor object, a GUI node or a graphics setting blends its sprites into the picture.
enum class BlendModeEnum : int32_t {
    inherit = 0,
    normal = 1,
    darken = 2,
    multiply = 3,
    lighten = 4,
    screen = 5,
    add = 6,
    pseudoDodge = 7,
    modulate2x = 8,
    exclusion = 9,
    subtract = 10,
    count = 11
};

// The particle manager that an emitter instance's particles go to.
enum class ParticleManagerEnum : int32_t { gameplay = 0, decor = 1, selfManaged = 2 };

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::UiEventTypeEnum> {
    static constexpr EnumMember members[] = {
        {"gotHit", 0},      {"didSpecialMove", 1},   {"bankedLifeRegain", 2},
        {"pickupLife", 3},  {"pickupScore", 4},      {"revive", 5},
        {"newStage", 6},    {"newBoss", 7},          {"scripting", 8},
        {"falling", 9},     {"toxicDamage", 10},     {"stat", 11},
        {"burn", 12},       {"rupture", 13},         {"decay", 14},
        {"comboBreak", 15}, {"comboTotalBonus", 16}, {"comboScore", 17},
        {"flowLabel", 18},  {"flowExp", 19},         {"levelUp", 20}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.UiEventTypeEnum";
};
template <>
struct EnumTraits<TheGame::SpriteEffectEnum> {
    static constexpr EnumMember members[] = {{"solid", 0}, {"effect", 1}, {"eliteShield", 2}, {"count", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SpriteEffectEnum";
};
template <>
struct EnumTraits<TheGame::CollisionBoxEnum> {
    static constexpr EnumMember members[] = {{"hit", 0},       {"hurtOverride", 1}, {"hurtAdd", 2},
                                             {"detection", 3}, {"grab", 4},         {"push", 5},
                                             {"count", 6}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CollisionBoxEnum";
};
template <>
struct EnumTraits<TheGame::enums::AnimatedParticlesManager::FadeEnum> {
    static constexpr EnumMember members[] = {{"none", 0},      {"fadeIn", 1},   {"fadeOut", 2},
                                             {"fadeInOut", 3}, {"blinkOut", 4}, {"count", 5}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AnimatedParticlesManager+FadeEnum";
};
template <>
struct EnumTraits<TheGame::enums::AnimatedParticlesManager::BlendEnum> {
    static constexpr EnumMember members[] = {
        {"colorize", 0}, {"colorAdditive", 1}, {"replace", 2}, {"replaceAdditive", 3},
        {"multiply", 4}, {"premultiply", 5},   {"count", 6}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AnimatedParticlesManager+BlendEnum";
};
template <>
struct EnumTraits<TheGame::enums::FullScreenEffectData::shakeStyle> {
    static constexpr EnumMember members[] = {
        {"omni", 0},          {"omniRampUpDown", 1}, {"vertical", 2},
        {"horizontal", 3},    {"verticalBounce", 4}, {"verticalBounceMore", 5},
        {"forwardBounce", 6}, {"oceanWaves", 7},     {"omniRampUp", 8}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FullScreenEffectData+shakeStyle";
};
template <>
struct EnumTraits<TheGame::enums::FullScreenEffectData::zoomStyle> {
    static constexpr EnumMember members[] = {
        {"constant", 0}, {"zoomIn", 1}, {"zoomOut", 2}, {"zoomInOut", 3}, {"count", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FullScreenEffectData+zoomStyle";
};
template <>
struct EnumTraits<TheGame::enums::ParticleEmitterData::EmitterRateAnimaEnum> {
    static constexpr EnumMember members[] = {
        {"none", 0}, {"amountFalloff", 1}, {"amountGoesUp", 2}, {"irregular", 3}, {"count", 4}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.ParticleEmitterData+EmitterRateAnimaEnum";
};
template <>
struct EnumTraits<TheGame::enums::AnimatedParticlesManager::BehaviorEnum> {
    static constexpr EnumMember members[] = {
        {"none", 0}, {"bounce", 1}, {"leaves", 2}, {"fireFly", 3}, {"count", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AnimatedParticlesManager+BehaviorEnum";
};
template <>
struct EnumTraits<TheGame::BlendModeEnum> {
    static constexpr EnumMember members[] = {{"inherit", 0},   {"normal", 1},      {"darken", 2},
                                             {"multiply", 3},  {"lighten", 4},     {"screen", 5},
                                             {"add", 6},       {"pseudoDodge", 7}, {"modulate2x", 8},
                                             {"exclusion", 9}, {"subtract", 10},   {"count", 11}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BlendModeEnum";
};
template <>
struct EnumTraits<TheGame::ParticleManagerEnum> {
    static constexpr EnumMember members[] = {{"gameplay", 0}, {"decor", 1}, {"selfManaged", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ParticleManagerEnum";
};

}  // namespace StoneFinchGames::CommonLib
