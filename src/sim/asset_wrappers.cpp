// The asset references, reference-or-inline values and key-value pairs that asset records carry, entered
// in the type registry so that their model keys bind and their names resolve.
#include "ai/bt_node_data.h"
#include "body/character_data.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "level/child_body_data.h"
#include "level/level_object_data.h"
#include "level/pickup_data.h"
#include "level/robot_data.h"
#include "sim/adventure_key_data.h"
#include "sim/bark_data.h"
#include "sim/damage_type.h"
#include "model/record_model.h"
#include "shell/feedback_data.h"
#include "view/feedback_effects.h"

namespace {
using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::AssetRefOrInline_s;
using StoneFinchGames::CommonLib::KeyValue_s;
}  // namespace

KELVARN_REGISTER_TYPES(AssetRef_s<FeedbackData>, AssetRef_s<ProjectileData>, AssetRef_s<IBodyData>,
                       AssetRef_s<DamageAreaData>, AssetRef_s<PickupData>, AssetRef_s<DestroyableData>,
                       AssetRef_s<HazardData>, AssetRef_s<BtNodeData>, AssetRef_s<CharacterData>,
                       AssetRefOrInline_s<BtNodeData>, KeyValue_s<DataEnum_s, AssetRef_s<FeedbackData>>,
                       DicoList<DataEnum_s, AssetRef_s<FeedbackData>>)
KELVARN_REGISTER_TYPES(AssetRef_s<AdventureKeyData>, AssetRef_s<BarkConfigData>, AssetRef_s<DamageTypeConfigData>,
                       AssetRef_s<EnchantmentConfigData>)
KELVARN_REGISTER_TYPES(AssetRef_s<ControllerRumbleData>, AssetRef_s<RobotData>)
