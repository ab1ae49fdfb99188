#pragma once
// The feedback asset: what the game plays together on an event of play — a sound cue, controller rumbles
// for the giver, the receiver and everyone, hit particles, sprite effects on the source and on the receiver,
// a whole-screen effect and a particle emitter, with a variant over water and per-intensity variants.
// Other assets refer to feedbacks by asset reference, never by nesting them.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/vec.h"

namespace StoneFinchGames::TheGame {

class AnimatedSpriteData;
class ControllerRumbleData;
class FullScreenEffectData;
class ParticleEmitterData;
class SpriteEffectData;

class FeedbackData {
public:
    virtual ~FeedbackData() = default;

    bool useWaterOverride = false;
    CommonLib::AssetRef_s<FeedbackData> waterOverride{};
    CommonLib::String soundCueData{};
    CommonLib::Array<CommonLib::AssetRef_s<FeedbackData>> feedbackIntensity{};
    CommonLib::AssetRef_s<ControllerRumbleData> rumbleDataRef{};
    CommonLib::AssetRef_s<ControllerRumbleData> receiverRumbleDataRef{};
    CommonLib::AssetRef_s<ControllerRumbleData> globalRumbleDataRef{};
    CommonLib::AssetRef_s<AnimatedSpriteData> particleDataRef{};
    CommonLib::AssetRef_s<AnimatedSpriteData> backParticleDataRef{};
    float particleRandomDistance = 0.0f;
    float particleBaseRotation = 0.0f;
    float particleRandomRotation = 0.0f;
    CommonLib::Vec2 particleScale{1.0f, 1.0f};
    float particleRandomScale = 0.0f;
    CommonLib::Array<CommonLib::Ptr<SpriteEffectData>> spriteEffectArray{};
    CommonLib::Array<CommonLib::Ptr<SpriteEffectData>> receiverSpriteEffectArray{};
    CommonLib::Ptr<FullScreenEffectData> fullScreenEffectData{};
    CommonLib::Ptr<ParticleEmitterData> particleEmitter{};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// Fields 1 to 20; 5 and 6 are not used.
template <>
struct RecordTraits<TheGame::FeedbackData> : RecordDefaults {
    using T = TheGame::FeedbackData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FeedbackData";
    static constexpr int32_t copy_index = 526;
    static constexpr auto members = std::make_tuple(
        field(16, "useWaterOverride", &T::useWaterOverride), field(17, "waterOverride", &T::waterOverride),
        field(1, "soundCueData", &T::soundCueData), field(18, "feedbackIntensity", &T::feedbackIntensity),
        field(2, "rumbleDataRef", &T::rumbleDataRef), field(3, "receiverRumbleDataRef", &T::receiverRumbleDataRef),
        field(8, "globalRumbleDataRef", &T::globalRumbleDataRef), field(4, "particleDataRef", &T::particleDataRef),
        field(10, "backParticleDataRef", &T::backParticleDataRef),
        field(9, "particleRandomDistance", &T::particleRandomDistance),
        field(11, "particleBaseRotation", &T::particleBaseRotation),
        field(12, "particleRandomRotation", &T::particleRandomRotation),
        field(13, "particleScale", &T::particleScale), field(15, "particleRandomScale", &T::particleRandomScale),
        field(19, "spriteEffectArray", &T::spriteEffectArray),
        field(20, "receiverSpriteEffectArray", &T::receiverSpriteEffectArray),
        field(7, "fullScreenEffectData", &T::fullScreenEffectData),
        field(14, "particleEmitter", &T::particleEmitter));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FeedbackData)
