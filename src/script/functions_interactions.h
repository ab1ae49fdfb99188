#pragma once
// Script functions of activables and interactions, the hub, level presentation, menu screens and shops.
// Each class is one subtype of FunctionData, carried under its tag (function_data.h).

#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_attributes.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/level_object.h"
#include "level/level_object_ref.h"
#include "script/function_data.h"
#include "script/function_enums.h"
#include "sim/adventure_key.h"

namespace StoneFinchGames::TheGame {

class ActivableData;
class GuiNodeData;
class LootData;
class ShopLootData;

class FunctionData::spawn_activable : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::ActivableSpawner> spawnerRef;
    bool playSpawningAnim = true;
};

class FunctionData::chr_set_interact_blurb : public FunctionData {
public:
    CommonLib::DataEnum_s rootBlurb;
    CommonLib::DataEnum_s story;
    bool clearOtherBlurbs{};
};

class FunctionData::execute_default_interaction : public FunctionData {
public:
};

class FunctionData::wait_all_player_outside_menus : public FunctionData {
public:
    CommonLib::Ptr<FunctionData> on_user_cancel;
};

class FunctionData::clear_all_run_keys : public FunctionData {
public:
    bool placedAtRunStart = true;
};

class FunctionData::clear_all_inventory : public FunctionData {
public:
};

class FunctionData::convert_to_hubGold : public FunctionData {
public:
    using ActionTakenEnum = enums::FunctionData::convert_to_hubGold::ActionTakenEnum;
    ActionTakenEnum action{};
    bool instant = true;
    int32_t dropInterval = 10;
};

class FunctionData::present_level : public FunctionData {
public:
    CommonLib::String locationOverride;
    CommonLib::String regionOverride;
    bool forceRegionStyle{};
};

class FunctionData::open_story_splash : public FunctionData {
public:
    CommonLib::Array<CommonLib::String> textArray;
};

class FunctionData::open_character_select_screen : public FunctionData {
public:
    CommonLib::DataEnum_s startScene;
};

class FunctionData::open_P2_join_menu_screen : public FunctionData {
public:
};

class FunctionData::open_create_lobby_screen : public FunctionData {
public:
};

class FunctionData::open_online_screen : public FunctionData {
public:
    CommonLib::DataEnum_s startScene;
};

// Obsolete: in-game menus only open the meta shops now.
class FunctionData::open_merchant_screen : public FunctionData {
public:
    CommonLib::DataEnum_s shop;
    CommonLib::Array<CommonLib::Ptr<ShopLootData>> shopItems;
    bool allowShopping = true;
    bool allowSelling{};
    bool allowTransmutation{};
    bool allowUpgrades{};
    CommonLib::IntVec2 enchantmentNumber;
    CommonLib::String inGameMenuTitle = CommonLib::String("Merchant");
    bool saveShopInstanceToPlayerState{};
};

class FunctionData::initialize_museum : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::AiPosition> aiPositionRef;
    CommonLib::AssetRef_s<ActivableData> activableRef;
};

class FunctionData::initialize_shop : public FunctionData {
public:
    CommonLib::DataEnum_s shop;
    bool isTalentShop{};
    CommonLib::FixVec3 shopOffset = CommonLib::FixVec3(CommonLib::Fix(), CommonLib::Fix(), CommonLib::Fix::from_raw(65536));  // (0, 0, 1)
    bool flipX{};
    int32_t spawnTime = 60;
    bool canHaveSale = true;
    bool canHaveRefill = true;
    CommonLib::AssetRef_s<ActivableData> shopActOverride;
    bool saveShopInstanceToPlayerState{};
    CommonLib::Ptr<FunctionData> additionalFunctionOnEveryBuy;
};

class FunctionData::empty_saved_playerState_shops : public FunctionData {
public:
};

class FunctionData::open_inventory_menu : public FunctionData {
public:
    bool sellMode{};
};

class FunctionData::initialize_meta_shop : public FunctionData {
public:
    CommonLib::String shopName;
    CommonLib::Array<CommonLib::DataEnum_s> shopCategories;
    bool saveGameOnClosingShop{};
    bool shopCategoriesFullyUnlocked{};
    bool showCategoriesLocked{};
    CommonLib::AssetRef_s<GuiNodeData> guiDataOverride;
};

class FunctionData::open_firecamp_screen : public FunctionData {
public:
    AdventureKey_s fireCampPermaKey;
    CommonLib::DataEnum_s fireCampBiomeStat;
};

class FunctionData::lit_firecamp : public FunctionData {
public:
};

class FunctionData::open_igm_choice : public FunctionData {
public:
    CommonLib::String choiceTitleText;
    CommonLib::String choiceMainText;
    CommonLib::Ptr<FunctionData> functionOnAccept;
    CommonLib::Ptr<FunctionData> functionOnRefusal;
    bool flipContext = true;
    bool noFunctionTest{};
    bool deactivateOnAccept{};
};

class FunctionData::open_igm_blood_ritual : public FunctionData {
public:
    CommonLib::String choiceTitleText;
    CommonLib::Fix healthPercentageCost;
    CommonLib::Ptr<LootData> loot;
};

// Obsolete: in-game menus only open the meta shops now.
class FunctionData::inventory_open_shop_screen : public FunctionData {
public:
    CommonLib::DataEnum_s shop;
    CommonLib::Array<CommonLib::Ptr<ShopLootData>> shopItems;
    bool sharedMenu = true;
    bool quitAfterBuy{};
    bool saveShopInstanceToPlayerState{};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::spawn_activable> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_activable;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_activable";
    static constexpr int32_t copy_index = 801;
    static constexpr const char* tag_display_name = "spawn activable";
    static constexpr auto members = std::make_tuple(
        field(2, "playSpawningAnim", &T::playSpawningAnim).with({.display_name = "play spawning anim", .tooltip = CommonLib::TooltipAttribute("Play the \"spawning\" animation if it exists.", false)}),
        field(1, "spawnerRef", &T::spawnerRef).with({.display_name = "spawners"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_interact_blurb> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_interact_blurb;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_interact_blurb";
    static constexpr int32_t copy_index = 802;
    static constexpr const char* tag_display_name = "chr set interact blurb";
    static constexpr auto members = std::make_tuple(
        field(3, "clearOtherBlurbs", &T::clearOtherBlurbs),
        field(2, "story", &T::story).with({.tooltip = CommonLib::TooltipAttribute("Empty means default / first story", false)}),
        field(1, "rootBlurb", &T::rootBlurb));
};

template <>
struct RecordTraits<TheGame::FunctionData::execute_default_interaction> : RecordDefaults {
    using T = TheGame::FunctionData::execute_default_interaction;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+execute_default_interaction";
    static constexpr int32_t copy_index = 803;
    static constexpr const char* tag_display_name = "execute default interaction";
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::wait_all_player_outside_menus> : RecordDefaults {
    using T = TheGame::FunctionData::wait_all_player_outside_menus;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+wait_all_player_outside_menus";
    static constexpr int32_t copy_index = 804;
    static constexpr const char* tag_display_name = "wait all player outside menu";
    static constexpr auto members = std::make_tuple(
        field(1, "on_user_cancel", &T::on_user_cancel));
};

template <>
struct RecordTraits<TheGame::FunctionData::clear_all_run_keys> : RecordDefaults {
    using T = TheGame::FunctionData::clear_all_run_keys;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+clear_all_run_keys";
    static constexpr int32_t copy_index = 805;
    static constexpr const char* tag_display_name = "HUB clear all run keys";
    static constexpr auto members = std::make_tuple(
        field(1, "placedAtRunStart", &T::placedAtRunStart));
};

template <>
struct RecordTraits<TheGame::FunctionData::clear_all_inventory> : RecordDefaults {
    using T = TheGame::FunctionData::clear_all_inventory;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+clear_all_inventory";
    static constexpr int32_t copy_index = 806;
    static constexpr const char* tag_display_name = "HUB clear all inventory";
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::convert_to_hubGold> : RecordDefaults {
    using T = TheGame::FunctionData::convert_to_hubGold;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+convert_to_hubGold";
    static constexpr int32_t copy_index = 807;
    static constexpr const char* tag_display_name = "convert to hubGold";
    static constexpr auto members = std::make_tuple(
        field(1, "action", &T::action),
        field(3, "instant", &T::instant).with({.tooltip = CommonLib::TooltipAttribute("If false, visually drop on the floor.", false)}),
        field(2, "dropInterval", &T::dropInterval));
};

template <>
struct RecordTraits<TheGame::FunctionData::present_level> : RecordDefaults {
    using T = TheGame::FunctionData::present_level;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+present_level";
    static constexpr int32_t copy_index = 808;
    static constexpr auto members = std::make_tuple(
        field(1, "locationOverride", &T::locationOverride).with({.tooltip = CommonLib::TooltipAttribute("This also changes the StoryKey access. Use with caution.", false)}),
        field(2, "regionOverride", &T::regionOverride).with({.tooltip = CommonLib::TooltipAttribute("For the hub, mostly. Does nothing in region-style.", false)}),
        field(3, "forceRegionStyle", &T::forceRegionStyle));
};

template <>
struct RecordTraits<TheGame::FunctionData::open_story_splash> : RecordDefaults {
    using T = TheGame::FunctionData::open_story_splash;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_story_splash";
    static constexpr int32_t copy_index = 809;
    static constexpr const char* tag_display_name = "Open story splash";
    static constexpr auto members = std::make_tuple(
        field(1, "textArray", &T::textArray));
};

template <>
struct RecordTraits<TheGame::FunctionData::open_character_select_screen> : RecordDefaults {
    using T = TheGame::FunctionData::open_character_select_screen;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_character_select_screen";
    static constexpr int32_t copy_index = 810;
    static constexpr auto members = std::make_tuple(
        field(1, "startScene", &T::startScene).with({.tooltip = CommonLib::TooltipAttribute("Where to spawn when we come back", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::open_P2_join_menu_screen> : RecordDefaults {
    using T = TheGame::FunctionData::open_P2_join_menu_screen;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_P2_join_menu_screen";
    static constexpr int32_t copy_index = 811;
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::open_create_lobby_screen> : RecordDefaults {
    using T = TheGame::FunctionData::open_create_lobby_screen;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_create_lobby_screen";
    static constexpr int32_t copy_index = 812;
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::open_online_screen> : RecordDefaults {
    using T = TheGame::FunctionData::open_online_screen;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_online_screen";
    static constexpr int32_t copy_index = 813;
    static constexpr auto members = std::make_tuple(
        field(1, "startScene", &T::startScene).with({.tooltip = CommonLib::TooltipAttribute("Where to spawn when we come back", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::open_merchant_screen> : RecordDefaults {
    using T = TheGame::FunctionData::open_merchant_screen;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_merchant_screen";
    static constexpr int32_t copy_index = 814;
    static constexpr auto members = std::make_tuple(
        field(8, "shop", &T::shop),
        field(1, "shopItems", &T::shopItems, CommonLib::member_default | CommonLib::member_hidden),
        field(2, "allowShopping", &T::allowShopping),
        field(3, "allowSelling", &T::allowSelling),
        field(4, "allowTransmutation", &T::allowTransmutation),
        field(5, "allowUpgrades", &T::allowUpgrades),
        field(6, "enchantmentNumber", &T::enchantmentNumber).with({.tooltip = CommonLib::TooltipAttribute("Random number of enchantment available, if 0, enchantment shop is not allowed", false)}),
        field(7, "inGameMenuTitle", &T::inGameMenuTitle),
        field(9, "saveShopInstanceToPlayerState", &T::saveShopInstanceToPlayerState));
};

template <>
struct RecordTraits<TheGame::FunctionData::initialize_museum> : RecordDefaults {
    using T = TheGame::FunctionData::initialize_museum;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+initialize_museum";
    static constexpr int32_t copy_index = 815;
    static constexpr auto members = std::make_tuple(
        field(1, "aiPositionRef", &T::aiPositionRef).with({.display_name = "Positions", .tooltip = CommonLib::TooltipAttribute("Ref to AI Positions", false)}),
        field(2, "activableRef", &T::activableRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::initialize_shop> : RecordDefaults {
    using T = TheGame::FunctionData::initialize_shop;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+initialize_shop";
    static constexpr int32_t copy_index = 816;
    static constexpr auto members = std::make_tuple(
        field(1, "shop", &T::shop),
        field(2, "isTalentShop", &T::isTalentShop).with({.tooltip = CommonLib::TooltipAttribute("Ignores 'shop' to spawn: \n-2 Talents per Player. \n-Offering Specials in talent pool as well.", false)}),
        field(3, "shopOffset", &T::shopOffset),
        field(11, "flipX", &T::flipX),
        field(4, "spawnTime", &T::spawnTime),
        field(5, "canHaveSale", &T::canHaveSale).with({.tooltip = CommonLib::TooltipAttribute("If true and the key unlock, one of the item can be on sale", false)}),
        field(6, "canHaveRefill", &T::canHaveRefill).with({.tooltip = CommonLib::TooltipAttribute("If true and the key unlock, the item is refill", false)}),
        field(7, "shopActOverride", &T::shopActOverride).with({.tooltip = CommonLib::TooltipAttribute("override for custom shop, by default, use the shop reference in GlobalAssets, the custom shop must have the right amount of item child", false)}),
        field(9, "saveShopInstanceToPlayerState", &T::saveShopInstanceToPlayerState).with({.tooltip = CommonLib::TooltipAttribute("For shops in Nascentor we have to abandon then go back to", false)}),
        field(10, "additionalFunctionOnEveryBuy", &T::additionalFunctionOnEveryBuy).with({.tooltip = CommonLib::TooltipAttribute("On every shop item activable when bought.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::empty_saved_playerState_shops> : RecordDefaults {
    using T = TheGame::FunctionData::empty_saved_playerState_shops;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+empty_saved_playerState_shops";
    static constexpr int32_t copy_index = 817;
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::open_inventory_menu> : RecordDefaults {
    using T = TheGame::FunctionData::open_inventory_menu;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_inventory_menu";
    static constexpr int32_t copy_index = 818;
    static constexpr auto members = std::make_tuple(
        field(1, "sellMode", &T::sellMode).with({.tooltip = CommonLib::TooltipAttribute("Open the inventory in sell mode only", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::initialize_meta_shop> : RecordDefaults {
    using T = TheGame::FunctionData::initialize_meta_shop;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+initialize_meta_shop";
    static constexpr int32_t copy_index = 819;
    static constexpr auto members = std::make_tuple(
        field(1, "shopName", &T::shopName),
        field(2, "shopCategories", &T::shopCategories),
        field(3, "saveGameOnClosingShop", &T::saveGameOnClosingShop).with({.tooltip = CommonLib::TooltipAttribute("Only to be used in HUB", false)}),
        field(4, "shopCategoriesFullyUnlocked", &T::shopCategoriesFullyUnlocked).with({.tooltip = CommonLib::TooltipAttribute("True: Doesn't require buying them in order within a shopCategories: everything inside is immediatly available.", false)}),
        field(5, "showCategoriesLocked", &T::showCategoriesLocked).with({.tooltip = CommonLib::TooltipAttribute("Show all categories locked, else only show the first category locked", false)}),
        field(6, "guiDataOverride", &T::guiDataOverride));
};

template <>
struct RecordTraits<TheGame::FunctionData::open_firecamp_screen> : RecordDefaults {
    using T = TheGame::FunctionData::open_firecamp_screen;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_firecamp_screen";
    static constexpr int32_t copy_index = 820;
    static constexpr auto members = std::make_tuple(
        field(1, "fireCampPermaKey", &T::fireCampPermaKey).with({.tooltip = CommonLib::TooltipAttribute("0 = unlit, +1 per level, key to track if the firecamp is discovered", false)}),
        field(2, "fireCampBiomeStat", &T::fireCampBiomeStat).with({.tooltip = CommonLib::TooltipAttribute("0 = unlit, +1 per level, stat per player to track the firecamp level", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::lit_firecamp> : RecordDefaults {
    using T = TheGame::FunctionData::lit_firecamp;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+lit_firecamp";
    static constexpr int32_t copy_index = 821;
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::open_igm_choice> : RecordDefaults {
    using T = TheGame::FunctionData::open_igm_choice;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_igm_choice";
    static constexpr int32_t copy_index = 822;
    static constexpr auto members = std::make_tuple(
        field(1, "choiceTitleText", &T::choiceTitleText),
        field(2, "choiceMainText", &T::choiceMainText),
        field(3, "functionOnAccept", &T::functionOnAccept),
        field(4, "functionOnRefusal", &T::functionOnRefusal),
        field(5, "flipContext", &T::flipContext),
        field(6, "noFunctionTest", &T::noFunctionTest),
        field(7, "deactivateOnAccept", &T::deactivateOnAccept).with({.tooltip = CommonLib::TooltipAttribute("Only works for activables.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::open_igm_blood_ritual> : RecordDefaults {
    using T = TheGame::FunctionData::open_igm_blood_ritual;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_igm_blood_ritual";
    static constexpr int32_t copy_index = 823;
    static constexpr auto members = std::make_tuple(
        field(1, "choiceTitleText", &T::choiceTitleText),
        field(3, "healthPercentageCost", &T::healthPercentageCost).with({.tooltip = CommonLib::TooltipAttribute("0 to 100", false)}),
        field(4, "loot", &T::loot));
};

template <>
struct RecordTraits<TheGame::FunctionData::inventory_open_shop_screen> : RecordDefaults {
    using T = TheGame::FunctionData::inventory_open_shop_screen;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+inventory_open_shop_screen";
    static constexpr int32_t copy_index = 824;
    static constexpr auto members = std::make_tuple(
        field(4, "shop", &T::shop).with({.tooltip = CommonLib::TooltipAttribute("Shops taken from AllShops.yaml", false)}),
        field(1, "shopItems", &T::shopItems, CommonLib::member_default | CommonLib::member_hidden),
        field(2, "sharedMenu", &T::sharedMenu),
        field(3, "quitAfterBuy", &T::quitAfterBuy),
        field(5, "saveShopInstanceToPlayerState", &T::saveShopInstanceToPlayerState));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_activable)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_interact_blurb)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::execute_default_interaction)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_all_player_outside_menus)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::clear_all_run_keys)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::clear_all_inventory)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::convert_to_hubGold)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::present_level)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_story_splash)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_character_select_screen)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_P2_join_menu_screen)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_create_lobby_screen)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_online_screen)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_merchant_screen)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::initialize_museum)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::initialize_shop)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::empty_saved_playerState_shops)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_inventory_menu)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::initialize_meta_shop)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_firecamp_screen)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::lit_firecamp)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_igm_choice)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_igm_blood_ritual)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::inventory_open_shop_screen)
