#pragma once
// The animation asset: named animations made of frames of sprite drawing commands, each frame with its
// displacement, an optional script function and the dummies where a grabbed body, a held weapon or a
// rider is placed; timed collision boxes per animation; and sprite replacements.
#include <cstdint>
#include <tuple>
#include <utility>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/color.h"
#include "core/core_records.h"
#include "core/dictionary.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/float_box.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/vec.h"
#include "script/function_data.h"
#include "view/view_enums.h"

namespace StoneFinchGames::CommonLib {
class SpriteData;
class TextureProxy;
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::TheGame {

class AnimatedSpriteData {
public:
    // One sprite drawn in a frame.
    struct SpriteDrawingCommand_s {
        CommonLib::AssetRef_s<CommonLib::SpriteData> data;
        SpriteEffectEnum spriteEffect = SpriteEffectEnum::solid;
        CommonLib::Vec2 position;
        float rotation = 0.0f;
        CommonLib::Vec2 scale;
        CommonLib::Color_s color;
        bool onlyDisplayInEditionWindow = false;
        bool isXmasEgg = false;
        bool isShield = false;
        bool useSpriteSortedWeaponRendering = false;
    };
    // Where a grabbed body is held in a frame.
    struct GrabDummy_s {
        CommonLib::FixVec2 offset;
        int32_t angleFrame = 0;
        bool backFromSource = false;
        bool overSource = false;
    };
    // Where a held weapon is drawn in a frame.
    struct WeaponDummy_s {
        CommonLib::FixVec2 offset;
        CommonLib::Fix rotation;
        CommonLib::FixVec2 scale;
        int32_t frame = 0;
        bool behindSource = false;
    };
    // Where a rider is placed in a frame.
    struct RiderDummy_s {
        CommonLib::FixVec2 offset;
        CommonLib::Fix rotation;
        int32_t frame = 0;
    };
    // One frame of an animation.
    struct RuntimeFrame_s {
        CommonLib::Array<SpriteDrawingCommand_s> drawingCommandArray;
        CommonLib::Vec2 displacement;
        CommonLib::Ptr<FunctionData> function;
        CommonLib::Array<GrabDummy_s> grabDummyArray;
        CommonLib::Array<WeaponDummy_s> weaponDummyArray;
        CommonLib::Array<RiderDummy_s> riderDummyArray;
    };
    // A collision box of an animation, active from `time` for `duration` frames.
    struct Box_s {
        CommonLib::BoundingBox2d_s box;
        CollisionBoxEnum type = CollisionBoxEnum::hit;
        int32_t time = 0;
        int32_t duration = 0;
    };
    // A sprite path and the sprite that replaces it.
    struct SpriteReplace_s {
        CommonLib::String path;
        CommonLib::AssetRef_s<CommonLib::SpriteData> spriteRef;
    };

    // One named animation.
    class Animation {
    public:
        virtual ~Animation() = default;

        CommonLib::String get_Name() const { return name; }
        void set_Name(CommonLib::String value) { name = std::move(value); }

        CommonLib::String name = CommonLib::String("");
        CommonLib::Array<RuntimeFrame_s> runtimeFrameArray = CommonLib::Array<RuntimeFrame_s>::New(0);
        CommonLib::Array<Box_s> boxArray = CommonLib::Array<Box_s>::New(0);
        int32_t effectTrailDuration = 0;
        int32_t expositionTime = 0;
    };

    virtual ~AnimatedSpriteData() = default;

    CommonLib::AssetRef_s<CommonLib::TextureProxy> paletteRef;
    CommonLib::Array<CommonLib::Ptr<Animation>> animationArray = CommonLib::Array<CommonLib::Ptr<Animation>>::New(0);
    CommonLib::AssetRef_s<AnimatedSpriteData> baseSprite;
    CommonLib::Fix ellipseRadiusX = CommonLib::Fix(65536);
    CommonLib::Array<SpriteReplace_s> spriteReplaceArray;
    CommonLib::Fix referenceWalkSpeed = CommonLib::Fix(-65536);
    bool interleaveWeaponDummyDrawing = false;

    // Outside the record: look-ups built at run time.
    CommonLib::Dictionary<CommonLib::String, CommonLib::AssetRef_s<CommonLib::SpriteData>> _spriteReplaceByPath;
    CommonLib::Dictionary<CommonLib::String, int32_t> _animationIdByName;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

#define KELVARN_SPRITE_VALUE_TABLE(Type, ...)                                                           \
    template <>                                                                                         \
    struct RecordTraits<TheGame::AnimatedSpriteData::Type> : RecordDefaults {                           \
        using S = TheGame::AnimatedSpriteData::Type;                                                    \
        static constexpr bool is_value_type = true;                                                     \
        static constexpr const char* full_name = "StoneFinchGames.TheGame.AnimatedSpriteData+" #Type;  \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                                   \
    };

KELVARN_SPRITE_VALUE_TABLE(SpriteDrawingCommand_s, field(1, "data", &S::data),
                           field(3, "spriteEffect", &S::spriteEffect), field(2, "position", &S::position),
                           field(4, "rotation", &S::rotation), field(5, "scale", &S::scale),
                           field(6, "color", &S::color),
                           field(7, "onlyDisplayInEditionWindow", &S::onlyDisplayInEditionWindow),
                           field(8, "isXmasEgg", &S::isXmasEgg), field(10, "isShield", &S::isShield),
                           field(9, "useSpriteSortedWeaponRendering", &S::useSpriteSortedWeaponRendering))
// Field 2 is not used.
KELVARN_SPRITE_VALUE_TABLE(GrabDummy_s, field(1, "offset", &S::offset), field(3, "angleFrame", &S::angleFrame),
                           field(4, "backFromSource", &S::backFromSource), field(5, "overSource", &S::overSource))
KELVARN_SPRITE_VALUE_TABLE(WeaponDummy_s, field(1, "offset", &S::offset), field(2, "rotation", &S::rotation),
                           field(4, "scale", &S::scale), field(3, "frame", &S::frame),
                           field(5, "behindSource", &S::behindSource))
KELVARN_SPRITE_VALUE_TABLE(RiderDummy_s, field(1, "offset", &S::offset), field(2, "rotation", &S::rotation),
                           field(3, "frame", &S::frame))
KELVARN_SPRITE_VALUE_TABLE(RuntimeFrame_s, field(1, "drawingCommandArray", &S::drawingCommandArray),
                           field(2, "displacement", &S::displacement), field(3, "function", &S::function),
                           field(4, "grabDummyArray", &S::grabDummyArray),
                           field(5, "weaponDummyArray", &S::weaponDummyArray),
                           field(6, "riderDummyArray", &S::riderDummyArray))
KELVARN_SPRITE_VALUE_TABLE(Box_s, field(1, "box", &S::box), field(2, "type", &S::type), field(3, "time", &S::time),
                           field(4, "duration", &S::duration))
KELVARN_SPRITE_VALUE_TABLE(SpriteReplace_s, field(1, "path", &S::path), field(2, "spriteRef", &S::spriteRef))
#undef KELVARN_SPRITE_VALUE_TABLE

// Field 2 is not used; `Name` is the property over `name`.
template <>
struct RecordTraits<TheGame::AnimatedSpriteData::Animation> : RecordDefaults {
    using A = TheGame::AnimatedSpriteData::Animation;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AnimatedSpriteData+Animation";
    static constexpr int32_t copy_index = 511;
    static constexpr auto members = std::make_tuple(
        property(1, "Name", &A::get_Name, &A::set_Name, &A::name),
        field(3, "runtimeFrameArray", &A::runtimeFrameArray), field(4, "boxArray", &A::boxArray),
        field(5, "effectTrailDuration", &A::effectTrailDuration), field(6, "expositionTime", &A::expositionTime));
};
template <>
struct RecordTraits<TheGame::AnimatedSpriteData> : RecordDefaults {
    using D = TheGame::AnimatedSpriteData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AnimatedSpriteData";
    static constexpr int32_t copy_index = 510;
    static constexpr auto members = std::make_tuple(
        field(3, "paletteRef", &D::paletteRef), field(1, "animationArray", &D::animationArray),
        field(4, "baseSprite", &D::baseSprite), field(2, "ellipseRadiusX", &D::ellipseRadiusX),
        field(5, "spriteReplaceArray", &D::spriteReplaceArray), field(6, "referenceWalkSpeed", &D::referenceWalkSpeed),
        field(7, "interleaveWeaponDummyDrawing", &D::interleaveWeaponDummyDrawing));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::AnimatedSpriteData::Animation)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::AnimatedSpriteData)
