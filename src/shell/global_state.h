#pragma once
// GlobalState: the run state the menus and the game share — the menu on screen (`GlobalState::Menu`, nine
// kinds), the game mode with its progress (`GameMode`, five kinds), each player's persistent state, the
// session and menu counters and a few test and debug switches. Game dumps and replays nest it, and the
// host sends it whole to its peers.
#include <cstdint>
#include <span>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "menu/menu_enums.h"
#include "shell/meta_game_config_data.h"
#include "shell/shell_enums.h"

namespace StoneFinchGames::CommonLib {
class VideoData;
}

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

class PlayerState;
class LevelData;
class GuiNodeData;
using CommonLib::VideoData;

class GameMode;

class GlobalState {
public:
    class Menu;
    using StateEnum = enums::GlobalState::StateEnum;

    bool isInGameSession = false;
    int32_t sessionId = 0;
    Ptr<Menu> currentMenu;
    int32_t menuId = 0;
    Ptr<GameMode> gameMode;
    Array<Ptr<PlayerState>> playerArray;
    bool artificialPauseFor2PConnection = false;
    bool isGym = false;
    bool debugForceAutoFill = false;
    bool debugSkipAheadInRun = false;
    AssetRef_s<LevelData> gymLevel;
    int32_t testQuestId = -1;
    String testKeyId;
    StateEnum state = StateEnum::loading;
    bool isOnline = false;
    Array<int32_t> versusTeamIdByPlayerId;
    String perfReportPath;
    String uniqueGlobalIdentifier;

    // Reads a global state a peer sent (the joined chunks of its message) into a new object. The peer's
    // `perfReportPath` is replaced by the local one: a peer must not name a file this game then creates
    // or appends to. The wire form is unchanged; a malformed message fails as any record read does.
    static Ptr<GlobalState> read_from_peer(std::span<const uint8_t> bytes, const String& localPerfReportPath);
};

// The menu on screen; an object of exactly this class is a menu of no particular kind.
class GlobalState::Menu {
public:
    class Loading;
    class CharacterSelection;
    class Cutscene;
    class MainMenu;
    class StageSummary;
    class Video;
    class Credits;
    class SurvivalResult;
    class WaitForPlayerState;
    virtual ~Menu() = default;
};

class GlobalState::Menu::Loading : public GlobalState::Menu {};
class GlobalState::Menu::CharacterSelection : public GlobalState::Menu {
public:
    int32_t nextUnlockablePackId = 0;
    Array<bool> alternateMoveConfirmed;
    bool continuingOnlineSession = false;
};
class GlobalState::Menu::Cutscene : public GlobalState::Menu {
public:
    Array<AssetRef_s<GuiNodeData>> nodeDataArray;
};
class GlobalState::Menu::MainMenu : public GlobalState::Menu {
public:
    using SubmenuEnum = enums::MenuScreenWithEntries::SubmenuEnum;
    SubmenuEnum current = SubmenuEnum::main_menu;
    SubmenuEnum selected = SubmenuEnum::main_menu;
};
class GlobalState::Menu::StageSummary : public GlobalState::Menu {};
class GlobalState::Menu::Video : public GlobalState::Menu {
public:
    AssetRef_s<VideoData> videoRef;
};
class GlobalState::Menu::Credits : public GlobalState::Menu {};
class GlobalState::Menu::SurvivalResult : public GlobalState::Menu {};
class GlobalState::Menu::WaitForPlayerState : public GlobalState::Menu {};

// The game mode that runs. Its level reference is worked out by the mode and is not part of the record.
class GameMode {
public:
    class ChallengeOrCampaign;
    class Versus;
    class Survival;
    class Training;
    class Adventure;
    virtual ~GameMode() = 0;

    const AssetRef_s<LevelData>& LevelRef() const { return levelRef_; }

protected:
    AssetRef_s<LevelData> levelRef_;
};
inline GameMode::~GameMode() = default;

class GameMode::ChallengeOrCampaign : public GameMode {
public:
    using ModeEnum = enums::GameMode::ChallengeOrCampaign::ModeEnum;
    using StateEnum = enums::GameMode::ChallengeOrCampaign::StateEnum;
    int32_t tierId = 0;
    int32_t stageId = 0;
    int32_t levelId = 0;
    int32_t difficultyId = 1;
    ModeEnum mode = ModeEnum::story;
    StateEnum state = StateEnum::loading;
    int32_t helpId = -1;
    int32_t storySaveSlotId = 0;
    bool storyAskedChangePlayers = false;
    int32_t arcadePreviousTotalScore = 0;
    int32_t stageTime = 0;
};
class GameMode::Versus : public GameMode {
public:
    using StateEnum = enums::GameMode::Versus::StateEnum;
    int32_t arenaId = 0;
    StateEnum state = StateEnum::loading;
};
class GameMode::Survival : public GameMode {
public:
    using StateEnum = enums::GameMode::Survival::StateEnum;
    using BonusEnum = enums::GameMode::Survival::BonusEnum;
    int32_t seed = 0;
    int32_t levelId = 0;
    StateEnum state = StateEnum::menu;
    int32_t totalTime = 0;
    int32_t challengeWeekId = -1;
    bool isCustom = false;
    BonusEnum customBonus = BonusEnum::normal;
    int32_t customStartLevelId = 0;
    bool customWeekly = false;
    bool customAllPlayersGetBonus = false;
    bool customBossRush = false;
    bool customHazards = true;
    bool customDestroyables = true;
    bool customHeal = true;
    bool customWeapons = true;
    bool customElementalBonuses = true;
    bool customEnemyScaling = true;
    bool customElementalStacking = true;
};
class GameMode::Training : public GameMode {
public:
    using StateEnum = enums::GameMode::Training::StateEnum;
    using ModeEnum = enums::GameMode::Training::ModeEnum;
    int32_t stageId = 0;
    StateEnum state = StateEnum::loading;
    ModeEnum mode = ModeEnum::lesson;
    bool quickLoading = false;
    bool placementMode = false;
    bool isLessonOver = false;
    List<Ptr<MetaGameConfigData::FreeTrainingSpawnable>> spawnableList =
        List<Ptr<MetaGameConfigData::FreeTrainingSpawnable>>::New();
};
class GameMode::Adventure : public GameMode {};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

#define KELVARN_MENU_KIND(Kind, Index, ...)                                                         \
    template <>                                                                                     \
    struct RecordTraits<TheGame::GlobalState::Menu::Kind> : RecordDefaults {                        \
        using T = TheGame::GlobalState::Menu::Kind;                                                 \
        using base = TheGame::GlobalState::Menu;                                                    \
        static constexpr const char* full_name = "StoneFinchGames.TheGame.GlobalState+Menu+" #Kind; \
        static constexpr int32_t copy_index = Index;                                                \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                               \
    };
KELVARN_MENU_KIND(Loading, 989)
KELVARN_MENU_KIND(CharacterSelection, 990, field(1, "nextUnlockablePackId", &T::nextUnlockablePackId),
                  field(4, "alternateMoveConfirmed", &T::alternateMoveConfirmed),
                  field(3, "continuingOnlineSession", &T::continuingOnlineSession))
KELVARN_MENU_KIND(Cutscene, 991, field(1, "nodeDataArray", &T::nodeDataArray))
KELVARN_MENU_KIND(MainMenu, 992, field(1, "current", &T::current), field(2, "selected", &T::selected))
KELVARN_MENU_KIND(StageSummary, 993)
KELVARN_MENU_KIND(Video, 994, field(1, "videoRef", &T::videoRef))
KELVARN_MENU_KIND(Credits, 995)
KELVARN_MENU_KIND(SurvivalResult, 996)
KELVARN_MENU_KIND(WaitForPlayerState, 997)
#undef KELVARN_MENU_KIND

template <>
struct RecordTraits<TheGame::GlobalState::Menu> : RecordDefaults {
    using M = TheGame::GlobalState::Menu;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GlobalState+Menu";
    static constexpr int32_t copy_index = 476;
    static constexpr auto subtypes = std::make_tuple(
        subtype<M::Loading>(1), subtype<M::CharacterSelection>(2), subtype<M::Cutscene>(3),
        subtype<M::MainMenu>(4), subtype<M::StageSummary>(5), subtype<M::Video>(7), subtype<M::Credits>(8),
        subtype<M::SurvivalResult>(9), subtype<M::WaitForPlayerState>(10));
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::GameMode::ChallengeOrCampaign> : RecordDefaults {
    using T = TheGame::GameMode::ChallengeOrCampaign;
    using base = TheGame::GameMode;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+ChallengeOrCampaign";
    static constexpr int32_t copy_index = 925;
    static constexpr auto members = std::make_tuple(
        field(1, "tierId", &T::tierId), field(2, "stageId", &T::stageId), field(3, "levelId", &T::levelId),
        field(4, "difficultyId", &T::difficultyId), field(5, "mode", &T::mode), field(6, "state", &T::state),
        field(7, "helpId", &T::helpId), field(8, "storySaveSlotId", &T::storySaveSlotId),
        field(9, "storyAskedChangePlayers", &T::storyAskedChangePlayers),
        field(10, "arcadePreviousTotalScore", &T::arcadePreviousTotalScore), field(11, "stageTime", &T::stageTime));
};
template <>
struct RecordTraits<TheGame::GameMode::Versus> : RecordDefaults {
    using T = TheGame::GameMode::Versus;
    using base = TheGame::GameMode;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+Versus";
    static constexpr int32_t copy_index = 926;
    static constexpr auto members = std::make_tuple(field(1, "arenaId", &T::arenaId), field(2, "state", &T::state));
};
template <>
struct RecordTraits<TheGame::GameMode::Survival> : RecordDefaults {
    using T = TheGame::GameMode::Survival;
    using base = TheGame::GameMode;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+Survival";
    static constexpr int32_t copy_index = 927;
    static constexpr auto members = std::make_tuple(
        field(1, "seed", &T::seed), field(2, "levelId", &T::levelId), field(3, "state", &T::state),
        field(4, "totalTime", &T::totalTime), field(5, "challengeWeekId", &T::challengeWeekId),
        field(6, "isCustom", &T::isCustom), field(7, "customBonus", &T::customBonus),
        field(8, "customStartLevelId", &T::customStartLevelId), field(9, "customWeekly", &T::customWeekly),
        field(10, "customAllPlayersGetBonus", &T::customAllPlayersGetBonus),
        field(11, "customBossRush", &T::customBossRush), field(12, "customHazards", &T::customHazards),
        field(13, "customDestroyables", &T::customDestroyables), field(14, "customHeal", &T::customHeal),
        field(15, "customWeapons", &T::customWeapons),
        field(16, "customElementalBonuses", &T::customElementalBonuses),
        field(17, "customEnemyScaling", &T::customEnemyScaling),
        field(18, "customElementalStacking", &T::customElementalStacking));
};
template <>
struct RecordTraits<TheGame::GameMode::Training> : RecordDefaults {
    using T = TheGame::GameMode::Training;
    using base = TheGame::GameMode;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+Training";
    static constexpr int32_t copy_index = 928;
    static constexpr auto members = std::make_tuple(
        field(1, "stageId", &T::stageId), field(2, "state", &T::state), field(3, "mode", &T::mode),
        field(5, "quickLoading", &T::quickLoading), field(6, "placementMode", &T::placementMode),
        field(7, "isLessonOver", &T::isLessonOver), field(8, "spawnableList", &T::spawnableList));
};
template <>
struct RecordTraits<TheGame::GameMode::Adventure> : RecordDefaults {
    using base = TheGame::GameMode;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+Adventure";
    static constexpr int32_t copy_index = 929;
    static constexpr std::tuple<> members{};
};
template <>
struct RecordTraits<TheGame::GameMode> : RecordDefaults {
    using G = TheGame::GameMode;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 477;
    static constexpr auto subtypes =
        std::make_tuple(subtype<G::Survival>(4), subtype<G::ChallengeOrCampaign>(5), subtype<G::Versus>(6),
                        subtype<G::Training>(7), subtype<G::Adventure>(8));
    static constexpr std::tuple<> members{};  // LevelRef is not part of the record
};

template <>
struct RecordTraits<TheGame::GlobalState> : RecordDefaults {
    using T = TheGame::GlobalState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GlobalState";
    static constexpr int32_t copy_index = 475;
    static constexpr auto members = std::make_tuple(
        field(1, "isInGameSession", &T::isInGameSession), field(5, "sessionId", &T::sessionId),
        field(2, "currentMenu", &T::currentMenu), field(8, "menuId", &T::menuId),
        field(3, "gameMode", &T::gameMode), field(4, "playerArray", &T::playerArray),
        field(12, "artificialPauseFor2PConnection", &T::artificialPauseFor2PConnection),
        field(13, "isGym", &T::isGym), field(14, "debugForceAutoFill", &T::debugForceAutoFill),
        field(23, "debugSkipAheadInRun", &T::debugSkipAheadInRun), field(15, "gymLevel", &T::gymLevel),
        field(19, "testQuestId", &T::testQuestId), field(22, "testKeyId", &T::testKeyId),
        field(16, "state", &T::state), field(20, "isOnline", &T::isOnline),
        field(21, "versusTeamIdByPlayerId", &T::versusTeamIdByPlayerId),
        field(24, "perfReportPath", &T::perfReportPath),
        field(25, "uniqueGlobalIdentifier", &T::uniqueGlobalIdentifier));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::GlobalState)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::GlobalState::Menu)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::GameMode)
