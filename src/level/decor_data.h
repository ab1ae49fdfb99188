#pragma once
// The decor asset: the scenery of a level as a tree of decor objects (groups, sprites, lights, gameplay
// zones, emitters, sounds, zoom regions, fog layers) with the settings of the whole scene, and the fog
// and post-effect records it shares with the graphics configuration.
//
// Members starting with an underscore are runtime links and lookup tables: built when the asset is
// loaded (on_root_asset_modified) and again after it is copied, never written, read or compared.
// `_parent` and `_parentArray` are plain back-pointers into the owning tree.
#include <bit>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "assets/asset_cache.h"
#include "body/character_data.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/color.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/vec.h"
#include "core/zone.h"
#include "level/decor_condition.h"
#include "level/decor_enums.h"
#include "level/post_fx_setting.h"
#include "shell/shell_enums.h"
#include "view/view_enums.h"

namespace StoneFinchGames::CommonLib {
class SpriteData;
}

namespace StoneFinchGames::TheGame {

class AnimatedSpriteData;
class DecorModifier;
class DecorSpriteAnimation;
class ParticleEmitterData;

// A node of a decor's scenery tree.
class DecorObject {
public:
    class GroupData;
    class DecorSpriteData;
    class SpriteAnimationData;
    class ScrollerData;
    class LightData;
    class ZoneData;
    class EmitterData;
    class SoundData;
    class AudioRegionData;
    class RegionData;
    class FogData;

    virtual ~DecorObject() = default;

    CommonLib::String get_Name() const { return _name; }
    void set_Name(CommonLib::String value) { _name = std::move(value); }

    bool visible = true;
    BlendModeEnum blend = BlendModeEnum::inherit;
    CommonLib::Color_s color = CommonLib::Color_s::white;
    CommonLib::Array<CommonLib::Ptr<DecorObject>> childArray = CommonLib::Array<CommonLib::Ptr<DecorObject>>::New(0);
    enums::Configuration::DecorQualityEnum minQuality = enums::Configuration::DecorQualityEnum::low;

    CommonLib::String _name;  // behind Name
    DecorObject* _parent = nullptr;
    // The array that holds this object (its parent's childArray, or the decor's objectArray).
    const CommonLib::Array<CommonLib::Ptr<DecorObject>>* _parentArray = nullptr;
};

class DecorData : public CommonLib::IRootAssetEvents {
public:
    // The fog of a scene.
    class FogSetting {
    public:
        virtual ~FogSetting() = default;

        CommonLib::Color_s color{152, 191, 255, 255};
        float curve = 0.66f;
        int32_t stepDepth = 0;
        float baseAmount = 0.1f;
        float farRange = -10000.0f;
        float nearRange = -2.0f;
        float additiveness = 0.0f;
    };

    CommonLib::Array<CommonLib::Ptr<DecorObject>> objectArray = CommonLib::Array<CommonLib::Ptr<DecorObject>>::New(0);
    bool pixelArt = false;
    CommonLib::Vec3 lightAngle{0.25f, 0.86f, 0.45f};
    CommonLib::Color_s shadowColor{96, 96, 96, 255};
    CommonLib::Ptr<FogSetting> fog;
    CommonLib::Ptr<PostFxSetting> postFx = CommonLib::make<PostFxSetting>();
    CommonLib::Array<CommonLib::Vec2> reflectionPlane = CommonLib::Array<CommonLib::Vec2>{CommonLib::Vec2()};
    int32_t reflectionMaxDepth = -999999;
    CommonLib::Fix cameraDefaultSizeY{707788};  // 10.8 truncated
    bool hitGroundAfterFallInHoleFeedbackActive = true;
    CommonLib::String hitGroundAfterFallInHoleSound{"hit_ground_after_fall_in_hole"};
    bool oldDecorSorting = false;

    // Links every object to its parent and every modifier and animation to its owner, then lists the
    // groups, zones, sounds (audio regions included) and zoom regions in depth-first order and numbers
    // the zones.
    void on_root_asset_modified(const CommonLib::String& path) override;

    CommonLib::Array<CommonLib::Ptr<DecorObject::GroupData>> _groupArray;
    CommonLib::Array<CommonLib::Ptr<DecorObject::ZoneData>> _zoneArray;
    CommonLib::Array<CommonLib::Ptr<DecorObject::SoundData>> _soundArray;
    CommonLib::Array<CommonLib::Ptr<DecorObject::RegionData>> _regionArray;
    int32_t _generation = 0;
};

class DecorObject::GroupData : public DecorObject {
public:
    CommonLib::Array<CommonLib::Ptr<DecorModifier>> decorModifierArray =
        CommonLib::Array<CommonLib::Ptr<DecorModifier>>::New(0);
    bool noReflexionPunch = false;
};

// A sprite placed in the scene. Its rotation is kept in radians and shown, written, copied and compared in
// degrees rounded to three decimals.
class DecorObject::DecorSpriteData : public DecorObject {
public:
    using ReflectionStyleEnum = enums::DecorObject::DecorSpriteData::ReflectionStyleEnum;

    // 57.295776 and 0.017453292 in single precision.
    static constexpr uint32_t kRadiansToDegreesBits = 0x42652EE0u;
    static constexpr uint32_t kDegreesToRadiansBits = 0x3C8EFA35u;

    float get_Rotation() const {
        const float degrees = rotation * std::bit_cast<float>(kRadiansToDegreesBits);
        const double scaled = static_cast<double>(degrees) * 1000.0;
        // Three decimals, halves to even; values too large to carry decimals stay as they are.
        if (!(std::fabs(scaled) < 1e16)) return degrees;
        return static_cast<float>(std::nearbyint(scaled) / 1000.0);
    }
    void set_Rotation(float degrees) { rotation = degrees * std::bit_cast<float>(kDegreesToRadiansBits); }
    float get_Slope() const { return _slope; }
    void set_Slope(float value) { _slope = value; }

    CommonLib::AssetRef_s<CommonLib::SpriteData> spriteDataRef;
    CommonLib::IntVec3 position;
    CommonLib::Vec2 scaleMultiplier{1.0f, 1.0f};
    bool isAmbiance = false;
    bool isReflection = false;
    ReflectionStyleEnum reflectionStyle = ReflectionStyleEnum::still;
    bool onGameplayPlane = false;
    bool isLit = false;
    CommonLib::Vec2 lightFactors{1.0f, 1.0f};
    CommonLib::AssetRef_s<CommonLib::SpriteData> reflectionSpriteData;
    CommonLib::Vec2 reflectionOffset;
    CommonLib::Vec4 extend;
    CommonLib::Array<CommonLib::Ptr<DecorSpriteAnimation>> animationArray;
    bool defaultAnimationEnabled = true;
    DetailEnum detail = DetailEnum::auto_;
    CommonLib::Ptr<DecorCondition> visibleCondition;

    float rotation = 0.0f;  // radians, behind Rotation
    float _slope = 0.0f;    // behind Slope
};

class DecorObject::SpriteAnimationData : public DecorObject::DecorSpriteData {
public:
    CommonLib::AssetRef_s<AnimatedSpriteData> animatedSpriteDataRef;
    CommonLib::Array<CommonLib::DataEnum_s> animationNameArray;
    bool loop = true;
    bool synchronize = false;
    bool interactive = false;
    float interactiveDistance = 2.0f;
    bool interactiveFallInHoles = false;
    int32_t musicSyncId = -1;
    bool animateWithDistance = false;
    CommonLib::Vec2 animateOffset;
    CommonLib::Vec2 animateRadius;
    CommonLib::Vec2 animateSmoothing;
    bool flipX = false;

    CommonLib::List<CommonLib::String> quakeAnimList = CommonLib::List<CommonLib::String>::New();  // run time
};

class DecorObject::ScrollerData : public DecorObject::DecorSpriteData {
public:
    CommonLib::Vec2 size;
    CommonLib::Vec2 speed{0.1f, 0.0f};
    CommonLib::Vec2 gap;
};

class DecorObject::LightData : public DecorObject {
public:
    float intensity = 1.0f;
    bool castShadows = false;
    CommonLib::Color_s shadowColor = CommonLib::Color_s::black;
    CommonLib::Vec3 position;
    float radius = 7.0f;
};

class DecorObject::ZoneData : public DecorObject {
public:
    DecorZoneEnum type = DecorZoneEnum::walkable;
    CommonLib::Fix value;
    CommonLib::Zone_s zone{CommonLib::Array<CommonLib::FixVec2>::New(0)};
    bool defaultActive = true;
    CommonLib::Fix maxWallBounceHeight{2147483647};  // Fix::MaxValue
    CommonLib::Ptr<CharacterData::Hit> collisionHit;
    bool holeIsWalkable = false;
    bool holeIsWalkableForIA = false;
    bool holeScripted = false;
    CommonLib::FixVec2 holeRespawnPos{CommonLib::Fix::from_raw(-2147483647 - 1),
                                      CommonLib::Fix::from_raw(-2147483647 - 1)};  // FixVec2::minValue
    CommonLib::Fix holeFallHeight;

    int32_t _globalIndex = 0;  // index in the decor's zone table
};

class DecorObject::EmitterData : public DecorObject {
public:
    EmitterData();

    CommonLib::Vec3 position;
    bool onGameplayPlane = false;
    CommonLib::Ptr<ParticleEmitterData> emitterData;  // a new emitter
};

class DecorObject::SoundData : public DecorObject {
public:
    CommonLib::Vec3 position;
    CommonLib::String ambientSound;
};

class DecorObject::AudioRegionData : public DecorObject::SoundData {
public:
    CommonLib::Vec2 size{30.0f, 20.0f};
    CommonLib::DataEnum_s send;
    CommonLib::Vec2 sendTransition{10.0f, 10.0f};
};

class DecorObject::RegionData : public DecorObject {
public:
    CommonLib::FixVec2 position;
    CommonLib::FixVec2 size{CommonLib::Fix::from_raw(655360), CommonLib::Fix::from_raw(655360)};        // (10, 10)
    CommonLib::FixVec2 transition{CommonLib::Fix::from_raw(655360), CommonLib::Fix::from_raw(655360)};  // (10, 10)
    CommonLib::Fix viewHeight{707789};  // 10.8 to the nearest
    CommonLib::FixVec2 offset;
};

class DecorObject::FogData : public DecorObject {
public:
    CommonLib::Ptr<DecorData::FogSetting> fogSetting = CommonLib::make<DecorData::FogSetting>();
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// stepDepth, compared third, is written last (field 7).
template <>
struct RecordTraits<TheGame::DecorData::FogSetting> : RecordDefaults {
    using T = TheGame::DecorData::FogSetting;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorData+FogSetting";
    static constexpr int32_t copy_index = 251;
    static constexpr auto members = std::make_tuple(
        field(1, "color", &T::color), field(2, "curve", &T::curve), field(7, "stepDepth", &T::stepDepth),
        field(3, "baseAmount", &T::baseAmount), field(4, "farRange", &T::farRange),
        field(5, "nearRange", &T::nearRange), field(6, "additiveness", &T::additiveness));
};

template <>
struct RecordTraits<TheGame::DecorObject> : RecordDefaults {
    using T = TheGame::DecorObject;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorObject";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 250;
    static constexpr auto members = std::make_tuple(
        property(1, "Name", &T::get_Name, &T::set_Name, &T::_name), field(2, "visible", &T::visible),
        field(3, "blend", &T::blend), field(4, "color", &T::color), field(5, "childArray", &T::childArray),
        field(7, "minQuality", &T::minQuality));
    static constexpr auto subtypes = std::make_tuple(
        subtype<T::GroupData>(10), subtype<T::DecorSpriteData>(11), subtype<T::LightData>(13),
        subtype<T::ZoneData>(14), subtype<T::EmitterData>(16), subtype<T::SoundData>(17),
        subtype<T::RegionData>(18), subtype<T::FogData>(20));
};

// A copy rebuilds the copy's links and lookup tables from the tree it received, as loading does.
template <>
struct RecordTraits<TheGame::DecorData> : RecordDefaults {
    using T = TheGame::DecorData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorData";
    static constexpr int32_t copy_index = 249;
    static constexpr auto members = std::make_tuple(
        field(8, "objectArray", &T::objectArray), field(2, "pixelArt", &T::pixelArt),
        field(6, "lightAngle", &T::lightAngle), field(7, "shadowColor", &T::shadowColor), field(16, "fog", &T::fog),
        field(9, "postFx", &T::postFx), field(10, "reflectionPlane", &T::reflectionPlane),
        field(17, "reflectionMaxDepth", &T::reflectionMaxDepth),
        field(11, "cameraDefaultSizeY", &T::cameraDefaultSizeY),
        field(14, "hitGroundAfterFallInHoleFeedbackActive", &T::hitGroundAfterFallInHoleFeedbackActive),
        field(13, "hitGroundAfterFallInHoleSound", &T::hitGroundAfterFallInHoleSound),
        field(15, "oldDecorSorting", &T::oldDecorSorting));
    static void after_copy(T& copy) { copy.on_root_asset_modified(String()); }
};

#define KELVARN_DECOR_OBJECT_KIND(Kind, Base, index, ...)                                        \
    template <>                                                                                 \
    struct RecordTraits<TheGame::DecorObject::Kind> : RecordDefaults {                          \
        using T = TheGame::DecorObject::Kind;                                                   \
        using base = Base;                                                                      \
        static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorObject+" #Kind;  \
        static constexpr int32_t copy_index = index;                                            \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                           \
        KELVARN_DECOR_KIND_SUBTYPES_##Kind                                                      \
    };

#define KELVARN_DECOR_KIND_SUBTYPES_GroupData
#define KELVARN_DECOR_KIND_SUBTYPES_SpriteAnimationData
#define KELVARN_DECOR_KIND_SUBTYPES_ScrollerData
#define KELVARN_DECOR_KIND_SUBTYPES_LightData
#define KELVARN_DECOR_KIND_SUBTYPES_ZoneData
#define KELVARN_DECOR_KIND_SUBTYPES_EmitterData
#define KELVARN_DECOR_KIND_SUBTYPES_AudioRegionData
#define KELVARN_DECOR_KIND_SUBTYPES_RegionData
#define KELVARN_DECOR_KIND_SUBTYPES_FogData
#define KELVARN_DECOR_KIND_SUBTYPES_DecorSpriteData \
    static constexpr auto subtypes = std::make_tuple(subtype<T::SpriteAnimationData>(12), subtype<T::ScrollerData>(15));
#define KELVARN_DECOR_KIND_SUBTYPES_SoundData \
    static constexpr auto subtypes = std::make_tuple(subtype<T::AudioRegionData>(19));

KELVARN_DECOR_OBJECT_KIND(GroupData, TheGame::DecorObject, 884, field(2, "decorModifierArray", &T::decorModifierArray),
                          field(3, "noReflexionPunch", &T::noReflexionPunch))
// Rotation travels in degrees through its accessors; Slope is a plain stored value.
KELVARN_DECOR_OBJECT_KIND(
    DecorSpriteData, TheGame::DecorObject, 886, property(11, "Rotation", &T::get_Rotation, &T::set_Rotation),
    property(8, "Slope", &T::get_Slope, &T::set_Slope, &T::_slope), field(1, "spriteDataRef", &T::spriteDataRef),
    field(2, "position", &T::position), field(3, "scaleMultiplier", &T::scaleMultiplier),
    field(5, "isAmbiance", &T::isAmbiance), field(9, "isReflection", &T::isReflection),
    field(10, "reflectionStyle", &T::reflectionStyle), field(4, "onGameplayPlane", &T::onGameplayPlane),
    field(14, "isLit", &T::isLit), field(16, "lightFactors", &T::lightFactors),
    field(17, "reflectionSpriteData", &T::reflectionSpriteData), field(18, "reflectionOffset", &T::reflectionOffset),
    field(6, "extend", &T::extend), field(7, "animationArray", &T::animationArray),
    field(13, "defaultAnimationEnabled", &T::defaultAnimationEnabled), field(19, "detail", &T::detail),
    field(20, "visibleCondition", &T::visibleCondition))
KELVARN_DECOR_OBJECT_KIND(
    SpriteAnimationData, TheGame::DecorObject::DecorSpriteData, 888,
    field(2, "animatedSpriteDataRef", &T::animatedSpriteDataRef), field(3, "animationNameArray", &T::animationNameArray),
    field(4, "loop", &T::loop), field(7, "synchronize", &T::synchronize), field(5, "interactive", &T::interactive),
    field(6, "interactiveDistance", &T::interactiveDistance),
    field(9, "interactiveFallInHoles", &T::interactiveFallInHoles), field(8, "musicSyncId", &T::musicSyncId),
    field(10, "animateWithDistance", &T::animateWithDistance), field(11, "animateOffset", &T::animateOffset),
    field(12, "animateRadius", &T::animateRadius), field(13, "animateSmoothing", &T::animateSmoothing),
    field(14, "flipX", &T::flipX))
KELVARN_DECOR_OBJECT_KIND(ScrollerData, TheGame::DecorObject::DecorSpriteData, 891, field(1, "size", &T::size),
                          field(2, "speed", &T::speed), field(3, "gap", &T::gap))
KELVARN_DECOR_OBJECT_KIND(LightData, TheGame::DecorObject, 889, field(1, "intensity", &T::intensity),
                          field(2, "castShadows", &T::castShadows), field(3, "shadowColor", &T::shadowColor),
                          field(4, "position", &T::position), field(5, "radius", &T::radius))
KELVARN_DECOR_OBJECT_KIND(ZoneData, TheGame::DecorObject, 890, field(1, "type", &T::type), field(3, "value", &T::value),
                          field(2, "zone", &T::zone), field(4, "defaultActive", &T::defaultActive),
                          field(5, "maxWallBounceHeight", &T::maxWallBounceHeight),
                          field(6, "collisionHit", &T::collisionHit), field(8, "holeIsWalkable", &T::holeIsWalkable),
                          field(12, "holeIsWalkableForIA", &T::holeIsWalkableForIA),
                          field(9, "holeScripted", &T::holeScripted), field(10, "holeRespawnPos", &T::holeRespawnPos),
                          field(11, "holeFallHeight", &T::holeFallHeight))
KELVARN_DECOR_OBJECT_KIND(EmitterData, TheGame::DecorObject, 892, field(1, "position", &T::position),
                          field(2, "onGameplayPlane", &T::onGameplayPlane), field(5, "emitterData", &T::emitterData))
KELVARN_DECOR_OBJECT_KIND(SoundData, TheGame::DecorObject, 893, field(1, "position", &T::position),
                          field(2, "ambientSound", &T::ambientSound))
KELVARN_DECOR_OBJECT_KIND(AudioRegionData, TheGame::DecorObject::SoundData, 894, field(1, "size", &T::size),
                          field(2, "send", &T::send), field(3, "sendTransition", &T::sendTransition))
KELVARN_DECOR_OBJECT_KIND(RegionData, TheGame::DecorObject, 895, field(1, "position", &T::position),
                          field(2, "size", &T::size), field(3, "transition", &T::transition),
                          field(4, "viewHeight", &T::viewHeight), field(5, "offset", &T::offset))
KELVARN_DECOR_OBJECT_KIND(FogData, TheGame::DecorObject, 896, field(1, "fogSetting", &T::fogSetting))

#undef KELVARN_DECOR_OBJECT_KIND
#undef KELVARN_DECOR_KIND_SUBTYPES_GroupData
#undef KELVARN_DECOR_KIND_SUBTYPES_SpriteAnimationData
#undef KELVARN_DECOR_KIND_SUBTYPES_ScrollerData
#undef KELVARN_DECOR_KIND_SUBTYPES_LightData
#undef KELVARN_DECOR_KIND_SUBTYPES_ZoneData
#undef KELVARN_DECOR_KIND_SUBTYPES_EmitterData
#undef KELVARN_DECOR_KIND_SUBTYPES_AudioRegionData
#undef KELVARN_DECOR_KIND_SUBTYPES_RegionData
#undef KELVARN_DECOR_KIND_SUBTYPES_FogData
#undef KELVARN_DECOR_KIND_SUBTYPES_DecorSpriteData
#undef KELVARN_DECOR_KIND_SUBTYPES_SoundData

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorData::FogSetting)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::GroupData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::DecorSpriteData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::SpriteAnimationData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::ScrollerData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::LightData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::ZoneData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::EmitterData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::SoundData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::AudioRegionData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::RegionData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorObject::FogData)
