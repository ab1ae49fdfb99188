// Damage types and enchantments: registration (with the pairs and DicoLists of their tables) and the one
// instantiation of their engines.
#include "sim/damage_type.h"

#include "copy/generated.h"
#include "sim/stat_buff.h"
#include "view/legacy_feedback_data.h"

namespace {
using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::KeyValue_s;
}  // namespace

KELVARN_REGISTER_TYPES(DamageTypeConfigData, DamageTypeData, KeyValue_s<String, Ptr<DamageTypeData>>,
                       DicoList<String, Ptr<DamageTypeData>>, EnchantmentConfigData, EnchantmentData,
                       KeyValue_s<String, Ptr<EnchantmentData>>, DicoList<String, Ptr<EnchantmentData>>)
KELVARN_BIND_COPY_TYPES(DamageTypeConfigData, DamageTypeData, EnchantmentConfigData, EnchantmentData)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DamageTypeConfigData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DamageTypeData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::EnchantmentConfigData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::EnchantmentData)
