#include "platform/save_files.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/exceptions.h"
#include "core/log.h"
#include "engine/files.h"
#include "model/record_io.h"
#include "platform/platform_services.h"
#include "shell/configuration.h"
#include "shell/save_game.h"

namespace StoneFinchGames::CommonLib::platform {

namespace fs = std::filesystem;

namespace {

bool g_saveLoadIncomplete = false;

String env(const char* name) {
    const char* v = std::getenv(name);
    return String(v ? v : "");
}

String join(const String& folder, const String& name) {
    if (String::IsNullOrEmpty(name)) return folder;
    return String((fs::path(folder.str()) / name.str()).string());
}

std::vector<uint8_t> read_all(const String& path) {
    std::ifstream in(path.str(), std::ios::binary);
    if (!in) throw IOException("Could not open " + path + " for reading");
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_all(const String& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path.str(), std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (out) out.close();
    if (!out) throw IOException("Could not write " + path);
}

// Keeps an unreadable save beside the original and writes why it could not be read.
// Whether a copy kept by an earlier start ("Save_unreadable_<date>.bin" in the save folder) holds exactly
// these bytes.
bool already_kept_aside(const String& savePath, const std::vector<uint8_t>& content) {
    std::error_code ec;
    const fs::path folder = fs::path(savePath.str()).parent_path();
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("Save_unreadable_", 0) != 0 || !name.ends_with(".bin")) continue;
        std::error_code sizeError;
        if (!e.is_regular_file(sizeError) || e.file_size(sizeError) != content.size() || sizeError) continue;
        try {
            if (read_all(String(e.path().string())) == content) return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

// Keeps an unreadable save beside the original once per distinct content (a save that stays damaged is not
// copied again at every start) and writes why it could not be read.
void keep_unreadable_save(const String& savePath, const String& error) {
    try {
        if (already_kept_aside(savePath, read_all(savePath))) {
            utils::log_write_line("Save", String("The unreadable save is already kept aside."),
                                  LogImportanceEnum::warning);
            return;
        }
    } catch (const std::exception&) {
        // Copied below as if new.
    }
    try {
        const String copy =
            utils::get_file_path_with_current_date(get_save_file_path("Save_unreadable_"), ".bin");
        fs::copy_file(savePath.str(), copy.str(), fs::copy_options::overwrite_existing);
        utils::log_write_line("Save", "The unreadable save was copied to " + copy,
                              LogImportanceEnum::warning);
    } catch (const std::exception& e) {
        utils::log_write_line("Save",
                              String(std::string("Could not copy the unreadable save aside: ") + e.what()),
                              LogImportanceEnum::error);
    }
    try {
        const String text =
            utils::get_file_path_with_current_date(get_save_file_path("save_game_load_error_"), ".txt");
        std::ofstream out(text.str(), std::ios::binary | std::ios::trunc);
        out << error.str() << "\n";
    } catch (const std::exception&) {
        // The log line above and the error below are enough.
    }
}

}  // namespace

String get_app_data_folder(const String& platformName) {
    if (platformName == "Linux") {
        const String xdg = env("XDG_DATA_HOME");
        if (!String::IsNullOrEmpty(xdg)) return xdg;
        const String home = env("HOME");
        return (String::IsNullOrEmpty(home) ? String(".") : home) + "/.local/share";
    }
    if (platformName == "Mac OS X") return env("HOME") + "/Library/Application Support";
    if (platformName == "Windows") return env("LOCALAPPDATA");
    throw Exception("SDL platform unhandled: " + platformName);
}

String get_save_file_path(const String& name) {
    const String folder =
        join(get_app_data_folder(String(SDL_GetPlatform())),
             DetectedStoreIsGog() ? String("Kelvarn_SaveGame_Gog") : String("Kelvarn_SaveGame_Steam"));
    return join(folder, name);
}

void initial_load_config_and_optionaly_save(TheGame::SaveGame& save, TheGame::Configuration& config) {
    g_saveLoadIncomplete = false;
    const String configPath = get_save_file_path("Config.txt");
    if (!config.read_file(configPath))
        utils::log_write_line("Config", "No settings file at " + configPath + "; the defaults are used.",
                              LogImportanceEnum::warning);
    const String savePath = get_save_file_path("Save.bin");
    if (!fs::exists(savePath.str())) {
        utils::log_write_line("Save", "No save file at " + savePath + "; a new save is started.",
                              LogImportanceEnum::warning);
        return;
    }
    String error;
    try {
        // The file is one SaveGame message, read into the save the game holds: what it leaves out keeps
        // its value, and a read that fails keeps what was read before the fault.
        const std::vector<uint8_t> bytes = read_all(savePath);
        TheGame::wire::ProtoReader reader(bytes);
        const Ptr<TheGame::SaveGame> target(&save, [](TheGame::SaveGame*) {});
        TheGame::record_io::read_class_body<TheGame::SaveGame>(target, reader);
    } catch (const std::exception& e) {
        error = String(e.what());
    }
    if (!error.IsNull()) {
        g_saveLoadIncomplete = true;
        utils::log_write_line("Save",
                              "Save.bin could not be read completely (" + error +
                                  "); play continues from what was read and the file is kept as it is.",
                              LogImportanceEnum::error);
        keep_unreadable_save(savePath, error);
    }
}

bool SaveLoadIncomplete() {
    return g_saveLoadIncomplete;
}

void save_save_game(const TheGame::SaveGame* save) {
    if (!save) throw ArgumentNullException("save");
    const String temp = get_save_file_path("Save.temp.bin");
    const String target = get_save_file_path("Save.bin");
    TheGame::wire::ProtoWriter writer;
    TheGame::record_io::write_class_body(*save, writer);
    write_all(temp, writer.take());
    std::error_code ec;
    if (fs::exists(target.str())) {
        const DateTimeParts now = utils::get_current_local_DateTime();
        char day[16];
        std::snprintf(day, sizeof day, "%04d_%02d_%02d", now.year, now.month, now.day);
        const String backup = get_save_file_path(String(std::string("Save_backup_") + day + ".bin"));
        if (!fs::exists(backup.str())) fs::copy_file(target.str(), backup.str(), ec);
    }
    fs::rename(temp.str(), target.str(), ec);
    if (ec) throw IOException("Could not replace " + target + ": " + String(ec.message()));
}

}  // namespace StoneFinchGames::CommonLib::platform
