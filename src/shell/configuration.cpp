#include "shell/configuration.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include "copy/generated.h"
#include "core/core_records.h"
#include "core/exceptions.h"
#include "core/log.h"
#include "model/record_model.h"
#include "shell/training_config.h"

namespace StoneFinchGames::TheGame {

using namespace CommonLib;

namespace {

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool parse_bool(const std::string& text, bool& value) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true")
        value = true;
    else if (lower == "false")
        value = false;
    else
        return false;
    return true;
}

bool parse_int(const std::string& text, int32_t& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    int32_t v = 0;
    const auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc() || r.ptr != last || first == last) return false;
    value = v;
    return true;
}

const char* bool_text(bool b) {
    return b ? "True" : "False";
}

}  // namespace

Configuration::Configuration()
    : keyboardConfig(make<KeyboardConfig>()), gfx(make<GfxConfig>()), trainingConfig(make<TrainingConfig>()) {}

Ptr<Configuration>& main::config() {
    static Ptr<Configuration> value;
    return value;
}

void Configuration::init() {
    auto config = make<Configuration>();
    // The program starts windowed, with English texts and voices, until the settings file says otherwise.
    config->isFullScreen = false;
    config->currentLanguage = String("en");
    config->currentVoLanguage = String("VO_EN");
    main::config() = config;
}

String& main::settings_file_path() {
    static String value;
    return value;
}

void Configuration::save() {
    if (!main::config()) return;
    if (String::IsNullOrEmpty(main::settings_file_path())) {
        utils::log_write_line("Config", "The settings file is not known yet; the settings were not saved.",
                              LogImportanceEnum::warning);
        return;
    }
    main::config()->write_file(main::settings_file_path(), false);
}

String Configuration::to_text() const {
    std::ostringstream out;
    out << "isFullScreen: " << bool_text(isFullScreen) << "\n";
    out << "vSync: " << bool_text(vSync) << "\n";
    out << "graphicApi: " << static_cast<int32_t>(graphicApi) << "\n";
    out << "canLoseFocus: " << bool_text(canLoseFocus) << "\n";
    out << "saveReplays: " << bool_text(saveReplays) << "\n";
    out << "analyticsEnabled: " << bool_text(analyticsEnabled) << "\n";
    if (!currentLanguage.IsNull()) out << "currentLanguage: " << currentLanguage.str() << "\n";
    if (!currentVoLanguage.IsNull()) out << "currentVoLanguage: " << currentVoLanguage.str() << "\n";
    return String(out.str());
}

void Configuration::apply_text(const String& text) {
    std::istringstream in(text.str());
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t colon = line.find(':');
        // A line is a name, one colon and the value; anything else is ignored.
        if (colon == std::string::npos || line.find(':', colon + 1) != std::string::npos) continue;
        const std::string name = line.substr(0, colon);
        const std::string value = trim(line.substr(colon + 1));
        bool b = false;
        int32_t i = 0;
        if (name == "isFullScreen" && parse_bool(value, b))
            isFullScreen = b;
        else if (name == "vSync" && parse_bool(value, b))
            vSync = b;
        else if (name == "canLoseFocus" && parse_bool(value, b))
            canLoseFocus = b;
        else if (name == "saveReplays" && parse_bool(value, b))
            saveReplays = b;
        else if (name == "analyticsEnabled" && parse_bool(value, b))
            analyticsEnabled = b;
        else if (name == "graphicApi" && parse_int(value, i) && i >= 0 && i <= 4)
            graphicApi = static_cast<xna::GraphicApiEnum>(i);
        else if (name == "currentLanguage")
            currentLanguage = String(value);
        else if (name == "currentVoLanguage")
            currentVoLanguage = String(value);
    }
}

bool Configuration::write_file(const String& path, bool canThrow) const {
    const std::string text = to_text().str();
    std::ofstream out(path.str(), std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (out) out.close();
    if (!out) {
        const String message = "Could not write the settings file " + path;
        if (canThrow) throw IOException(message);
        utils::log_write_line("Config", message, LogImportanceEnum::error);
        return false;
    }
    return true;
}

bool Configuration::read_file(const String& path) {
    std::ifstream in(path.str(), std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    apply_text(String(text));
    return true;
}

}  // namespace StoneFinchGames::TheGame

using StoneFinchGames::TheGame::Configuration;
KELVARN_REGISTER_TYPES(Configuration, Configuration::GamePadConfig, Configuration::KeyboardConfig,
                       Configuration::GfxConfig, Configuration::AssistModeModifier)
KELVARN_BIND_COPY_TYPES(Configuration, Configuration::GamePadConfig, Configuration::KeyboardConfig,
                        Configuration::GfxConfig, Configuration::AssistModeModifier)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration::GamePadConfig)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration::KeyboardConfig)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration::GfxConfig)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration::AssistModeModifier)
