#pragma once
// PickupInstance: an item lying in a level or held by a character. It is an animated sprite: its record
// is the part under tag 2 of an AnimatedSprite record, followed by the sprite's own members.
#include <cstdint>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "view/animated_sprite.h"

namespace StoneFinchGames::TheGame {

class FeedbackData;
class FunctionData;
class InventoryItem;
class PickupData;

class PickupInstance : public AnimatedSprite {
public:
    CommonLib::AssetRef_s<PickupData> pickupDataRef;
    uint32_t uid = 0;
    Ptr<FunctionData> onPickupAdditionalFunction;
    CommonLib::Fix life = CommonLib::Fix::from_raw(65536);  // 1.0
    CommonLib::FixVec3 speed;
    int32_t explosionTimer = 0;
    int32_t explosionTimerFeedbackAccumulator = 0;
    bool proximityDetectionForExplosionTimerActive = false;
    CommonLib::Fix rotationTimer;
    int32_t teamId = 1;
    int32_t playerId = -1;
    Ptr<AnimatedSprite> spawnPreview;
    Ptr<AnimatedSprite> skillMagicContainer;
    CommonLib::List<int32_t> dynamicBonusIdList = CommonLib::List<int32_t>::New();
    Ptr<InventoryItem> inventoryItem;
    bool spawnFeedbackPlayed = false;
    bool landingFeedbackPlayed = false;
    bool turnToHubGold = false;
    uint32_t targetUID = 0;
    int32_t notCollectableTimer = 0;
    int32_t despawnTimer = -1;
    bool infinitePickup = false;
    bool ignoreCollision = false;
    int32_t spawnerId = -1;
    uint32_t telekinesisUID = 0;
    int32_t telekinesisTimer = 0;
    CommonLib::AssetRef_s<FeedbackData> overrideSpawnFeedback;
    CommonLib::AssetRef_s<FeedbackData> overrideInteractFeedback;
    int32_t intersectFunctionTimer = 0;
    uint32_t intersectFunctionTimerUid = 0;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::PickupInstance> : RecordDefaults {
    using base = TheGame::AnimatedSprite;
    using T = TheGame::PickupInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PickupInstance";
    static constexpr int32_t copy_index = 67;
    // Comparison order; numbers 14, 25, 26 and 29 are unused.
    static constexpr auto members = std::make_tuple(
        field(1, "pickupDataRef", &T::pickupDataRef), field(13, "uid", &T::uid),
        field(30, "onPickupAdditionalFunction", &T::onPickupAdditionalFunction), field(2, "life", &T::life),
        field(3, "speed", &T::speed), field(4, "explosionTimer", &T::explosionTimer),
        field(5, "explosionTimerFeedbackAccumulator", &T::explosionTimerFeedbackAccumulator),
        field(10, "proximityDetectionForExplosionTimerActive", &T::proximityDetectionForExplosionTimerActive),
        field(6, "rotationTimer", &T::rotationTimer), field(7, "teamId", &T::teamId),
        field(8, "playerId", &T::playerId), field(9, "spawnPreview", &T::spawnPreview),
        field(17, "skillMagicContainer", &T::skillMagicContainer),
        field(11, "dynamicBonusIdList", &T::dynamicBonusIdList),
        field(12, "inventoryItem", &T::inventoryItem),
        field(15, "spawnFeedbackPlayed", &T::spawnFeedbackPlayed),
        field(16, "landingFeedbackPlayed", &T::landingFeedbackPlayed),
        field(18, "turnToHubGold", &T::turnToHubGold), field(19, "targetUID", &T::targetUID),
        field(20, "notCollectableTimer", &T::notCollectableTimer),
        field(21, "despawnTimer", &T::despawnTimer), field(22, "infinitePickup", &T::infinitePickup),
        field(23, "ignoreCollision", &T::ignoreCollision), field(24, "spawnerId", &T::spawnerId),
        field(27, "telekinesisUID", &T::telekinesisUID), field(28, "telekinesisTimer", &T::telekinesisTimer),
        field(31, "overrideSpawnFeedback", &T::overrideSpawnFeedback),
        field(32, "overrideInteractFeedback", &T::overrideInteractFeedback),
        field(33, "intersectFunctionTimer", &T::intersectFunctionTimer),
        field(34, "intersectFunctionTimerUid", &T::intersectFunctionTimerUid));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::PickupInstance)
