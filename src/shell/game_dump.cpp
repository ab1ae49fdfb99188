#include "shell/game_dump.h"

#include <fstream>

#include "copy/generated.h"
#include "core/core_records.h"
#include "core/log.h"
#include "level/decor_instance.h"
#include "level/survival_campaign.h"
#include "model/record_model.h"
#include "shell/configuration.h"
#include "shell/global_state.h"
#include "shell/online_records.h"
#include "shell/profiler_session_record.h"
#include "shell/save_game.h"
#include "shell/training_config.h"
#include "sim/game_state.h"

namespace StoneFinchGames::TheGame {

GameDump::GameDump() : playerSlotList(List<Ptr<CommonLib::online::PlayerSlot>>::New()) {}

bool GameDump::inner_write_to_file(const String& crashText, String& path, String& error,
                                   const String& defaultPath) {
    try {
        if (path.IsNull()) path = defaultPath;
        std::ofstream out(path.str(), std::ios::binary | std::ios::trunc);
        out << "Kelvarn game dump\n";
        if (!crashText.IsNull()) out << "\n" << crashText.str() << "\n";
        out << "\nLog:\n";
        for (const String& line : CommonLib::utils::get_log_lines()) out << line.str() << "\n";
        out.close();
        if (!out) {
            error = "Could not write the game dump " + path;
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        error = String(e.what());
        return false;
    }
}

}  // namespace StoneFinchGames::TheGame

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::GameDump, StoneFinchGames::CommonLib::LoadingTracking_s)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::GameDump)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::GameDump)
