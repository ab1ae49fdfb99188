#pragma once
// Enumerations of decor zones, decor sprites and decor modifiers.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

// The gameplay type of a decor zone (a polygon of the level's decor with a type and a value).
enum class DecorZoneEnum : int32_t {
    walkable = 0,
    collision = 1,
    camera = 2,
    ceiling = 3,
    slope = 4,
    hole = 5,
    slippery = 6,
    toxic = 7,
    shallowWater = 8,
    noShadow = 9,
    none = 10,
    count = 11
};

namespace enums::DecorObject::DecorSpriteData {
// The look of a decor sprite's reflection.
enum class ReflectionStyleEnum : int32_t { still = 0, ripples = 1, satin = 2, eggshell = 3, count = 4 };
}  // namespace enums::DecorObject::DecorSpriteData

// Whether a decor sprite is a detail sprite.
enum class DetailEnum : int32_t { auto_ = 0, isDetail = 1, isNotDetail = 2 };

namespace enums::DecorSpriteAnimation::Blink {
// The rhythm of a blinking decor sprite, which alternates on phases (onDuration plus a random part) and
// off phases (offDuration plus a random part).
enum class BlinkTypeEnum : int32_t { loop = 0, oneShotStartWithOn = 1, oneShotStartWithOff = 2 };
}  // namespace enums::DecorSpriteAnimation::Blink

namespace enums::DecorSpriteAnimation::Quake {
// How a decor sprite reacts to a decor quake.
enum class QuakeTypeEnum : int32_t {
    bounceVertical = 0,
    bounceLeft = 1,
    bounceRight = 2,
    vibrate = 3,
    count = 4
};
}  // namespace enums::DecorSpriteAnimation::Quake

namespace enums::DecorModifier::RogueGenData {
// The scope of a random decor choice (DecorModifier::RogueGenData).
enum class FrequencyEnum : int32_t { level = 0, biome = 1, region = 2, count = 3 };
}  // namespace enums::DecorModifier::RogueGenData

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::DecorZoneEnum> {
    static constexpr EnumMember members[] = {
        {"walkable", 0}, {"collision", 1}, {"camera", 2},       {"ceiling", 3},  {"slope", 4}, {"hole", 5},
        {"slippery", 6}, {"toxic", 7},     {"shallowWater", 8}, {"noShadow", 9}, {"none", 10}, {"count", 11}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorZoneEnum";
};
template <>
struct EnumTraits<TheGame::enums::DecorObject::DecorSpriteData::ReflectionStyleEnum> {
    static constexpr EnumMember members[] = {
        {"still", 0}, {"ripples", 1}, {"satin", 2}, {"eggshell", 3}, {"count", 4}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.DecorObject+DecorSpriteData+ReflectionStyleEnum";
};
template <>
struct EnumTraits<TheGame::DetailEnum> {
    static constexpr EnumMember members[] = {{"auto", 0}, {"isDetail", 1}, {"isNotDetail", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DetailEnum";
};
template <>
struct EnumTraits<TheGame::enums::DecorSpriteAnimation::Blink::BlinkTypeEnum> {
    static constexpr EnumMember members[] = {
        {"loop", 0}, {"oneShotStartWithOn", 1}, {"oneShotStartWithOff", 2}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.DecorSpriteAnimation+Blink+BlinkTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::DecorSpriteAnimation::Quake::QuakeTypeEnum> {
    static constexpr EnumMember members[] = {
        {"bounceVertical", 0}, {"bounceLeft", 1}, {"bounceRight", 2}, {"vibrate", 3}, {"count", 4}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.DecorSpriteAnimation+Quake+QuakeTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::DecorModifier::RogueGenData::FrequencyEnum> {
    static constexpr EnumMember members[] = {{"level", 0}, {"biome", 1}, {"region", 2}, {"count", 3}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.DecorModifier+RogueGenData+FrequencyEnum";
};

}  // namespace StoneFinchGames::CommonLib
