#pragma once
// AudioConfigData: the game's audio configuration asset — the sound-engine buses by name and id, the
// listener's fixed depth, how far off screen ambient sounds keep playing, the names of the events the game
// posts (menus, in-game menu, map, run results, gameplay moments), the names of the states that select the
// music, the presence trackers that feed sound-engine parameters, three voice-over switches and the
// voice-over languages. The records only carry names; the sound engine does the rest.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/dico_list.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/vec.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::Ptr;
using CommonLib::String;

class IBodyData;

// One sound-engine bus.
class BusNameId {
public:
    String Name;
    uint32_t id = 0;
};

// The four events of one in-game meta-shop menu.
struct MenuAudioEvent_s {
    String menuOpen;
    String menuClose;
    String menuNavigate;
    String menuSelect;

    bool operator==(const MenuAudioEvent_s& o) const {
        return menuOpen == o.menuOpen && menuClose == o.menuClose && menuNavigate == o.menuNavigate &&
               menuSelect == o.menuSelect;
    }
};

// A tracked presence: while a body of one of the assets is in range, `presenceRtpc` is 1, else 0;
// `distanceRtpc` (optional) receives the distance of the closest one.
class PresenceTracker {
public:
    Array<AssetRef_s<IBodyData>> assetArray;
    String presenceRtpc;
    String distanceRtpc;
};

// One voice-over language: its name (also the text key of its menu entry) and its voice-bank folder.
class VoLanguage {
public:
    String Name;
    String wwiseFolder;
};

class AudioConfigData {
public:
    Array<Ptr<BusNameId>> busArray = Array<Ptr<BusNameId>>::New(0);
    float listenerZposition = 13.0f;
    CommonLib::Vec2 offscreenMargin{10.0f, 10.0f};
    String playerCharacterRespawn = String("player_character_respawn");
    String menuNavigate;
    String menuSelect;
    String menuBack;
    String igmOpen;
    String igmClose;
    String igmNavigate;
    String igmSelect;
    String igmBack;
    String igmInventorySwap;
    String endDecor = String("end_decor");
    String comboBreak = String("ComboBreak");
    String play_fx_objects_weapon_whoosh = String("Play_fx_objects_weapon_whoosh");
    String play_fx_objects_weapon_whoosh_straight = String("Play_fx_objects_weapon_whoosh_straight");
    String questUpdated = String("memory_encountered");
    String locationPresentation = String("location_presentation");
    String interactionAvailable;
    String interactionActivated;
    String igmMapPositionalChange;
    String igmMapZoom;
    String igmMapDeZoom;
    String igmMapOpen;
    String igmMapClose;
    String igmRunInfoFinalScoreSoundCueData;
    String magicCharge;
    String magicChargeRelease;
    String punishHit;
    String gameOver;
    String magicOrbGain;
    String stateNoFight;
    String stateFight;
    String stateMap;
    String stateOubliete;
    String stateMerchant;
    String stateExplore;
    String stateDeath;
    String playMusic;
    String stateNone;
    Array<String> progressionStateArray;
    String progressionStateEnd;
    Array<Ptr<PresenceTracker>> playableTrackerRtpc;
    String progressionStateBoss;
    String skipCutscene;
    String lastEnemyKilled;
    bool voOnBarks = true;
    bool voOnBustDialogs = false;
    bool voOnBubbleDialogs = false;
    String rewardEndOflevel;
    String levelStart;
    String menuTitle = String("menu_title");
    String menuMusicTitle = String("menu_title");
    Ptr<CommonLib::DicoList<String, MenuAudioEvent_s>> igmMenuAudioEventList;
    String fidelityCard;
    Array<Ptr<VoLanguage>> voLanguageArray;
    String menuPause;
    String menuTitleStart;
    String comboGoldValidate;
    String menuTabLeft;
    String menuTabRight;
    String radianceLevelUp;
    String radianceIncreaseStart;
    String radianceIncreaseEnd;
    String voBustSkip;
    String ambiancePause;
    String ambianceResume;
    String igmRunInfoFinalScorePopSoundCueData;
    String igmRunInfoToMapPageSoundCueData;
    String menuMusicCredits = String("menu_credits");
    String menuMusicCharacterSelect = String("menu_character_select");
    String menuMusicMain = String("menu_main");
    String menuUnpause;
    String menuPause2;
    String igmRunInfoToStatPageSoundCueData;
    String igmRunInfoPlayerSwitchSoundCueData;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::BusNameId> : RecordDefaults {
    using T = TheGame::BusNameId;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BusNameId";
    static constexpr int32_t copy_index = 464;
    static constexpr auto members = std::make_tuple(field(1, "Name", &T::Name), field(2, "id", &T::id));
};
template <>
struct RecordTraits<TheGame::MenuAudioEvent_s> : RecordDefaults {
    using T = TheGame::MenuAudioEvent_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MenuAudioEvent_s";
    static constexpr auto members =
        std::make_tuple(field(1, "menuOpen", &T::menuOpen), field(2, "menuClose", &T::menuClose),
                        field(3, "menuNavigate", &T::menuNavigate), field(4, "menuSelect", &T::menuSelect));
};
template <>
struct RecordTraits<TheGame::PresenceTracker> : RecordDefaults {
    using T = TheGame::PresenceTracker;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PresenceTracker";
    static constexpr int32_t copy_index = 465;
    static constexpr auto members =
        std::make_tuple(field(1, "assetArray", &T::assetArray), field(3, "presenceRtpc", &T::presenceRtpc),
                        field(4, "distanceRtpc", &T::distanceRtpc));
};
template <>
struct RecordTraits<TheGame::VoLanguage> : RecordDefaults {
    using T = TheGame::VoLanguage;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.VoLanguage";
    static constexpr int32_t copy_index = 466;
    static constexpr auto members =
        std::make_tuple(field(1, "Name", &T::Name), field(2, "wwiseFolder", &T::wwiseFolder));
};
template <>
struct RecordTraits<TheGame::AudioConfigData> : RecordDefaults {
    using T = TheGame::AudioConfigData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AudioConfigData";
    static constexpr int32_t copy_index = 463;
    static constexpr auto members = std::make_tuple(
        field(1, "busArray", &T::busArray),
        field(2, "listenerZposition", &T::listenerZposition),
        field(3, "offscreenMargin", &T::offscreenMargin),
        field(4, "playerCharacterRespawn", &T::playerCharacterRespawn),
        field(5, "menuNavigate", &T::menuNavigate),
        field(6, "menuSelect", &T::menuSelect),
        field(7, "menuBack", &T::menuBack),
        field(8, "igmOpen", &T::igmOpen),
        field(9, "igmClose", &T::igmClose),
        field(10, "igmNavigate", &T::igmNavigate),
        field(11, "igmSelect", &T::igmSelect),
        field(12, "igmBack", &T::igmBack),
        field(13, "igmInventorySwap", &T::igmInventorySwap),
        field(14, "endDecor", &T::endDecor),
        field(15, "comboBreak", &T::comboBreak),
        field(16, "play_fx_objects_weapon_whoosh", &T::play_fx_objects_weapon_whoosh),
        field(17, "play_fx_objects_weapon_whoosh_straight", &T::play_fx_objects_weapon_whoosh_straight),
        field(18, "questUpdated", &T::questUpdated),
        field(19, "locationPresentation", &T::locationPresentation),
        field(20, "interactionAvailable", &T::interactionAvailable),
        field(21, "interactionActivated", &T::interactionActivated),
        field(22, "igmMapPositionalChange", &T::igmMapPositionalChange),
        field(23, "igmMapZoom", &T::igmMapZoom),
        field(24, "igmMapDeZoom", &T::igmMapDeZoom),
        field(25, "igmMapOpen", &T::igmMapOpen),
        field(26, "igmMapClose", &T::igmMapClose),
        field(27, "igmRunInfoFinalScoreSoundCueData", &T::igmRunInfoFinalScoreSoundCueData),
        field(28, "magicCharge", &T::magicCharge),
        field(29, "magicChargeRelease", &T::magicChargeRelease),
        field(30, "punishHit", &T::punishHit),
        field(31, "gameOver", &T::gameOver),
        field(32, "magicOrbGain", &T::magicOrbGain),
        field(33, "stateNoFight", &T::stateNoFight),
        field(34, "stateFight", &T::stateFight),
        field(35, "stateMap", &T::stateMap),
        field(36, "stateOubliete", &T::stateOubliete),
        field(37, "stateMerchant", &T::stateMerchant),
        field(38, "stateExplore", &T::stateExplore),
        field(39, "stateDeath", &T::stateDeath),
        field(40, "playMusic", &T::playMusic),
        field(41, "stateNone", &T::stateNone),
        field(42, "progressionStateArray", &T::progressionStateArray),
        field(43, "progressionStateEnd", &T::progressionStateEnd),
        field(44, "playableTrackerRtpc", &T::playableTrackerRtpc),
        field(45, "progressionStateBoss", &T::progressionStateBoss),
        field(46, "skipCutscene", &T::skipCutscene),
        field(47, "lastEnemyKilled", &T::lastEnemyKilled),
        field(48, "voOnBarks", &T::voOnBarks),
        field(49, "voOnBustDialogs", &T::voOnBustDialogs),
        field(50, "voOnBubbleDialogs", &T::voOnBubbleDialogs),
        field(51, "rewardEndOflevel", &T::rewardEndOflevel),
        field(52, "levelStart", &T::levelStart),
        field(53, "menuTitle", &T::menuTitle),
        field(54, "menuMusicTitle", &T::menuMusicTitle),
        field(55, "igmMenuAudioEventList", &T::igmMenuAudioEventList),
        field(56, "fidelityCard", &T::fidelityCard),
        field(57, "voLanguageArray", &T::voLanguageArray),
        field(58, "menuPause", &T::menuPause),
        field(59, "menuTitleStart", &T::menuTitleStart),
        field(60, "comboGoldValidate", &T::comboGoldValidate),
        field(61, "menuTabLeft", &T::menuTabLeft),
        field(62, "menuTabRight", &T::menuTabRight),
        field(63, "radianceLevelUp", &T::radianceLevelUp),
        field(64, "radianceIncreaseStart", &T::radianceIncreaseStart),
        field(65, "radianceIncreaseEnd", &T::radianceIncreaseEnd),
        field(66, "voBustSkip", &T::voBustSkip),
        field(67, "ambiancePause", &T::ambiancePause),
        field(68, "ambianceResume", &T::ambianceResume),
        field(69, "igmRunInfoFinalScorePopSoundCueData", &T::igmRunInfoFinalScorePopSoundCueData),
        field(70, "igmRunInfoToMapPageSoundCueData", &T::igmRunInfoToMapPageSoundCueData),
        field(71, "menuMusicCredits", &T::menuMusicCredits),
        field(72, "menuMusicCharacterSelect", &T::menuMusicCharacterSelect),
        field(73, "menuMusicMain", &T::menuMusicMain),
        field(74, "menuUnpause", &T::menuUnpause),
        field(75, "menuPause2", &T::menuPause2),
        field(76, "igmRunInfoToStatPageSoundCueData", &T::igmRunInfoToStatPageSoundCueData),
        field(77, "igmRunInfoPlayerSwitchSoundCueData", &T::igmRunInfoPlayerSwitchSoundCueData));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BusNameId)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::PresenceTracker)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::VoLanguage)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::AudioConfigData)
