#pragma once
// GameDump: the game's diagnostic snapshot — the build and machine description, the error that caused it,
// the log, the save, the settings, the run state, the online situation, the replay so far, several game
// states and the profiler's recorded events. A "*.GameDump" file holds one GameDump message.
#include <cstdint>
#include <tuple>

#include "assets/asset_cache.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/machine_id.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "platform/platform_enums.h"

namespace StoneFinchGames::CommonLib {
namespace online {
class ReplayData;
class PlayerSlot;
}  // namespace online
namespace profiler {
class ProfilerSession;
}
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

class SaveGame;
class Configuration;
class GlobalState;
class GameState;
class SurvivalCampaign;
class DecorInstance;

class GameDump {
public:
    GameDump();

    CommonLib::PlatformEnum platformEnum = CommonLib::PlatformEnum::Computer;
    String version;
    String date;
    String errorMessage;
    List<String> gameDumpErrorList = List<String>::New();
    CommonLib::GlobalLobbyStateEnum globalLobbyState = CommonLib::GlobalLobbyStateEnum::offline;
    CommonLib::MachineId_s localMachineId;
    CommonLib::online::GlobalModeEnum onlineGlobalMode = CommonLib::online::GlobalModeEnum::offline;
    List<Ptr<CommonLib::online::PlayerSlot>> playerSlotList;
    List<String> mainMenuScreenNameList = List<String>::New();
    List<String> pauseMenuScreenNameList = List<String>::New();
    Ptr<GlobalState> metaGameGlobalState;
    Ptr<SurvivalCampaign> survivalCampaign;
    Ptr<DecorInstance> decorInstance;
    Ptr<CommonLib::online::ReplayData> replayData;
    Ptr<SaveGame> saveGame;
    Ptr<Configuration> configuration;
    Ptr<GameState> gameState;
    Ptr<GameState> controlGameState;
    Ptr<GameState> previousControlGameState;
    Ptr<CommonLib::profiler::ProfilerSession> profilerSession;
    List<String> logLineList;
    String systemInfo;
    String workingDirectory;
    Array<String> fileInWorkingDirectoryArray;
    String processFileName;
    String commandLine;
    String osVersion;
    int32_t processorCount = 0;
    String runtimeVersion;
    String currentDirectory;
    int64_t workingSet = 0;
    String systemDirectory;
    List<String> debugLoadingConsoleMessageList = List<String>::New();
    List<String> textureToDecompressList = List<String>::New();
    List<String> textureToDecompressByteArrayList = List<String>::New();
    List<String> texturetoPushtoGPUList = List<String>::New();
    List<String> textureToPushToGPUByteArrayList = List<String>::New();
    CommonLib::LoadingTracking_s loadingTracking;
    Ptr<GameState> desyncGameState;

    // Writes a game dump file: the crash text (or none) and the log lines of the run, as UTF-8 text. With
    // an absent path it takes `defaultPath` and hands the path back. False with the error text on failure.
    static bool inner_write_to_file(const String& crashText, String& path, String& error,
                                    const String& defaultPath);
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<LoadingTracking_s> : RecordDefaults {
    using T = LoadingTracking_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.asset_cache+LoadingTracking_s";
    static constexpr auto members =
        std::make_tuple(field(1, "framesWithoutPushingATextureToGPU", &T::framesWithoutPushingATextureToGPU),
                        field(2, "mainThreadLockLoadingState", &T::mainThreadLockLoadingState));
};

template <>
struct RecordTraits<TheGame::GameDump> : RecordDefaults {
    using T = TheGame::GameDump;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameDump";
    static constexpr int32_t copy_index = 472;
    static constexpr auto members = std::make_tuple(
        field(1, "platformEnum", &T::platformEnum), field(2, "version", &T::version), field(3, "date", &T::date),
        field(4, "errorMessage", &T::errorMessage), field(5, "gameDumpErrorList", &T::gameDumpErrorList),
        field(11, "globalLobbyState", &T::globalLobbyState), field(12, "localMachineId", &T::localMachineId),
        field(13, "onlineGlobalMode", &T::onlineGlobalMode), field(14, "playerSlotList", &T::playerSlotList),
        field(15, "mainMenuScreenNameList", &T::mainMenuScreenNameList),
        field(16, "pauseMenuScreenNameList", &T::pauseMenuScreenNameList),
        field(8, "metaGameGlobalState", &T::metaGameGlobalState),
        field(35, "survivalCampaign", &T::survivalCampaign), field(38, "decorInstance", &T::decorInstance),
        field(9, "replayData", &T::replayData), field(6, "saveGame", &T::saveGame),
        field(7, "configuration", &T::configuration), field(10, "gameState", &T::gameState),
        field(36, "controlGameState", &T::controlGameState),
        field(37, "previousControlGameState", &T::previousControlGameState),
        field(17, "profilerSession", &T::profilerSession), field(18, "logLineList", &T::logLineList),
        field(19, "systemInfo", &T::systemInfo), field(20, "workingDirectory", &T::workingDirectory),
        field(21, "fileInWorkingDirectoryArray", &T::fileInWorkingDirectoryArray),
        field(22, "processFileName", &T::processFileName), field(27, "commandLine", &T::commandLine),
        field(28, "osVersion", &T::osVersion), field(29, "processorCount", &T::processorCount),
        field(30, "runtimeVersion", &T::runtimeVersion), field(31, "currentDirectory", &T::currentDirectory),
        field(32, "workingSet", &T::workingSet), field(33, "systemDirectory", &T::systemDirectory),
        field(40, "debugLoadingConsoleMessageList", &T::debugLoadingConsoleMessageList),
        field(41, "textureToDecompressList", &T::textureToDecompressList),
        field(42, "textureToDecompressByteArrayList", &T::textureToDecompressByteArrayList),
        field(43, "texturetoPushtoGPUList", &T::texturetoPushtoGPUList),
        field(44, "textureToPushToGPUByteArrayList", &T::textureToPushToGPUByteArrayList),
        field(45, "loadingTracking", &T::loadingTracking), field(46, "desyncGameState", &T::desyncGameState));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::GameDump)
