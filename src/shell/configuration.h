#pragma once
// The user settings object of the game (`Configuration`): input bindings of the game pads and of the
// keyboard, display and graphics options, HUD options, volumes, languages, accessibility options, the
// assist-mode damage modifiers, the training setup, online options and a few debug switches. It is a
// record (game dumps carry it); "Config.txt" keeps a text form of the settings the program applies at
// start-up: one "name: value" line per setting, booleans as "True"/"False", enumerations as their integer
// value. Reading the text applies the lines it knows and ignores the rest, so a hand-edited or older file
// never stops the game.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/common_enums.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "engine/engine_enums.h"
#include "shell/shell_enums.h"
#include "sim/input_enums.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::Ptr;
using CommonLib::String;

class Configuration {
public:
    class TrainingConfig;  // shell/training_config.h
    class GamePadConfig;
    class KeyboardConfig;
    class GfxConfig;
    class AssistModeModifier;

    using GraphicsQualityEnum = enums::Configuration::GraphicsQualityEnum;
    using PostFxEnum = enums::Configuration::PostFxEnum;
    using HudDetailsEnum = enums::Configuration::HudDetailsEnum;
    using PlayerArrowEnum = enums::Configuration::PlayerArrowEnum;
    using DebugHideDecorEnum = enums::Configuration::DebugHideDecorEnum;
    using EffectQualityEnum = enums::Configuration::EffectQualityEnum;
    using ShadowBlobEnum = enums::Configuration::ShadowBlobEnum;
    using DecorQualityEnum = enums::Configuration::DecorQualityEnum;

    // Four empty pad slots, two empty assist slots, and a keyboard, graphics and training record each
    // with its own defaults.
    Configuration();

    Array<Ptr<GamePadConfig>> gamePadConfigArray = Array<Ptr<GamePadConfig>>::New(4);
    Ptr<KeyboardConfig> keyboardConfig;
    bool isFullScreen = true;
    int32_t gammaCorrection = 100;
    GraphicsQualityEnum graphicsQuality = GraphicsQualityEnum::high;
    Ptr<GfxConfig> gfx;
    int32_t backbufferScaling = 100;
    bool vSync = true;
    CommonLib::xna::GraphicApiEnum graphicApi = CommonLib::xna::GraphicApiEnum::Default;
    PostFxEnum postFx = PostFxEnum::bloom;
    CommonLib::GamePadDisplayTypeEnum gamePadDisplayType = CommonLib::GamePadDisplayTypeEnum::XboxOne;
    bool hudShowDamageNumbers = false;
    HudDetailsEnum hudPlayerBar = HudDetailsEnum::full;
    HudDetailsEnum hudEnemyBar = HudDetailsEnum::full;
    HudDetailsEnum hudComboCounter = HudDetailsEnum::full;
    bool showFrameRate = false;
    bool hudShowPing = true;
    bool hudShowOnlineStats = false;
    bool hideBackgroundDetailSprites = false;
    int32_t globalVolume = 100;
    int32_t voiceVolume = 100;
    int32_t musicVolume = 100;
    int32_t effectsVolume = 100;
    String currentLanguage;
    String currentVoLanguage;
    int32_t accScreenShakeFactor = 100;
    bool accReduceParticles = false;
    bool accPhotosensitiveMode = false;
    PlayerArrowEnum accPlayerArrows = PlayerArrowEnum::coop;
    bool accNoOverlay = false;
    int32_t accDesatBG = 0;
    bool accOutlines = false;
    int32_t accAmbianceFactor = 100;
    Array<Ptr<AssistModeModifier>> assistModeModifier = Array<Ptr<AssistModeModifier>>::New(2);
    bool hudHidePlayerTag = false;
    bool hudShowLevelName = false;
    bool debugLevelSkipAutofill = true;
    bool textureLoadingInConsole = true;
    int32_t debugFeedbackIntensityLevel = 0;
    DebugHideDecorEnum debugHideDecor = DebugHideDecorEnum::none;
    int32_t lobbyMode = 0;  // obsolete: "either Friends or Matchmaking"
    int32_t stageSelectDifficultyId = 2;
    bool didVisitFightingTipsOnceFromPause = false;
    bool canLoseFocus = true;
    Ptr<TrainingConfig> trainingConfig;
    bool saveReplays = false;
    bool crossplayEnabled = true;
    int32_t rollbackPredictionMaxFrame = 8;
    bool analyticsEnabled = true;

    // Creates the game's `config` with the program's start values (windowed, English texts and voices);
    // nothing is read.
    static void init();
    // Writes the game's `config` to "Config.txt" in the save folder; a failure is logged, never raised.
    static void save();

    // The text form of the settings.
    String to_text() const;
    // Applies the lines of a settings text; unknown names and values that do not convert are ignored.
    void apply_text(const String& text);
    // Writes the text form to a file, replacing it. With canThrow a failure raises IOException; without,
    // it is logged under "Config" and false is returned.
    bool write_file(const String& path, bool canThrow) const;
    // Applies a settings file; false when it does not exist.
    bool read_file(const String& path);
};

// One game pad's button for each action (no directions) and two pad options.
class Configuration::GamePadConfig {
public:
    GamePadButtonEnum jump = GamePadButtonEnum::A_Cross_B_DownButton;
    GamePadButtonEnum dash = GamePadButtonEnum::B_Circle_A_RightButton;
    GamePadButtonEnum attackX = GamePadButtonEnum::X_Square_Y_LeftButton;
    GamePadButtonEnum attackY = GamePadButtonEnum::Y_Triangle_X_UpButton;
    GamePadButtonEnum interact = GamePadButtonEnum::RB_R1_R;
    GamePadButtonEnum special1 = GamePadButtonEnum::RT_R2_ZR;
    GamePadButtonEnum special2 = GamePadButtonEnum::LT_L2_ZL;
    GamePadButtonEnum inventory = GamePadButtonEnum::LB_L1_L;
    GamePadButtonEnum map = GamePadButtonEnum::ChangeView_TouchPad_Minus;
    bool sideStepWithDoubleTap = true;
    int32_t rumbleAmount = 100;
};

// The keyboard key for each action, the four gameplay directions included, and two keyboard options.
class Configuration::KeyboardConfig {
public:
    using Key = CommonLib::KeyboardKeyEnum;
    Key gameplayUp = Key::Up;
    Key gameplayDown = Key::Down;
    Key gameplayLeft = Key::Left;
    Key gameplayRight = Key::Right;
    Key jump = Key::Space;
    Key dash = Key::C;
    Key attackX = Key::Z;
    Key attackY = Key::X;
    Key interact = Key::A;
    Key special1 = Key::LeftControl;
    Key special2 = Key::LeftShift;
    Key inventory = Key::D;
    Key map = Key::M;
    bool sideStepWithDoubleTap = true;
    bool cancelWithBackspace = false;
};

// The detailed graphics options; also the graphics configuration's presets.
class Configuration::GfxConfig {
public:
    EffectQualityEnum shadowQuality = EffectQualityEnum::high;
    ShadowBlobEnum shadowBlobType = ShadowBlobEnum::always;
    EffectQualityEnum ambianceQuality = EffectQualityEnum::high;
    EffectQualityEnum reflectionQuality = EffectQualityEnum::high;
    bool environmentDetails = true;
    bool backgroundDetails = true;
    DecorQualityEnum decorQuality = DecorQualityEnum::ultra;
};

// One pair of assist-mode damage percentages (100: unchanged).
class Configuration::AssistModeModifier {
public:
    int32_t damageBonusMultiplier = 100;
    int32_t damageReceivedMultiplier = 100;
};

namespace main {
// The current settings (created by Configuration::init).
Ptr<Configuration>& config();
// The path of "Config.txt" in the save folder, known once the platform layer has found the save folder.
String& settings_file_path();
}  // namespace main

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::Configuration::GamePadConfig> : RecordDefaults {
    using T = TheGame::Configuration::GamePadConfig;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+GamePadConfig";
    static constexpr int32_t copy_index = 468;
    static constexpr auto members = std::make_tuple(
        field(1, "jump", &T::jump), field(4, "dash", &T::dash), field(2, "attackX", &T::attackX),
        field(3, "attackY", &T::attackY), field(5, "interact", &T::interact), field(6, "special1", &T::special1),
        field(7, "special2", &T::special2), field(8, "inventory", &T::inventory), field(9, "map", &T::map),
        field(10, "sideStepWithDoubleTap", &T::sideStepWithDoubleTap), field(11, "rumbleAmount", &T::rumbleAmount));
};
template <>
struct RecordTraits<TheGame::Configuration::KeyboardConfig> : RecordDefaults {
    using T = TheGame::Configuration::KeyboardConfig;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+KeyboardConfig";
    static constexpr int32_t copy_index = 469;
    static constexpr auto members = std::make_tuple(
        field(1, "gameplayUp", &T::gameplayUp), field(2, "gameplayDown", &T::gameplayDown),
        field(3, "gameplayLeft", &T::gameplayLeft), field(4, "gameplayRight", &T::gameplayRight),
        field(5, "jump", &T::jump), field(8, "dash", &T::dash), field(6, "attackX", &T::attackX),
        field(7, "attackY", &T::attackY), field(9, "interact", &T::interact), field(10, "special1", &T::special1),
        field(11, "special2", &T::special2), field(12, "inventory", &T::inventory), field(13, "map", &T::map),
        field(14, "sideStepWithDoubleTap", &T::sideStepWithDoubleTap),
        field(15, "cancelWithBackspace", &T::cancelWithBackspace));
};
template <>
struct RecordTraits<TheGame::Configuration::GfxConfig> : RecordDefaults {
    using T = TheGame::Configuration::GfxConfig;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+GfxConfig";
    static constexpr int32_t copy_index = 470;
    static constexpr auto members = std::make_tuple(
        field(1, "shadowQuality", &T::shadowQuality), field(2, "shadowBlobType", &T::shadowBlobType),
        field(3, "ambianceQuality", &T::ambianceQuality), field(4, "reflectionQuality", &T::reflectionQuality),
        field(5, "environmentDetails", &T::environmentDetails),
        field(6, "backgroundDetails", &T::backgroundDetails), field(7, "decorQuality", &T::decorQuality));
};
template <>
struct RecordTraits<TheGame::Configuration::AssistModeModifier> : RecordDefaults {
    using T = TheGame::Configuration::AssistModeModifier;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+AssistModeModifier";
    static constexpr int32_t copy_index = 471;
    static constexpr auto members =
        std::make_tuple(field(1, "damageBonusMultiplier", &T::damageBonusMultiplier),
                        field(2, "damageReceivedMultiplier", &T::damageReceivedMultiplier));
};
template <>
struct RecordTraits<TheGame::Configuration> : RecordDefaults {
    using T = TheGame::Configuration;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration";
    static constexpr int32_t copy_index = 467;
    // Declaration (comparison) order; the field numbers follow neither it nor a grouping by topic.
    static constexpr auto members = std::make_tuple(
        field(1, "gamePadConfigArray", &T::gamePadConfigArray), field(2, "keyboardConfig", &T::keyboardConfig),
        field(3, "isFullScreen", &T::isFullScreen), field(4, "gammaCorrection", &T::gammaCorrection),
        field(5, "graphicsQuality", &T::graphicsQuality), field(6, "gfx", &T::gfx),
        field(7, "backbufferScaling", &T::backbufferScaling), field(8, "vSync", &T::vSync),
        field(9, "graphicApi", &T::graphicApi), field(10, "postFx", &T::postFx),
        field(11, "gamePadDisplayType", &T::gamePadDisplayType),
        field(12, "hudShowDamageNumbers", &T::hudShowDamageNumbers), field(13, "hudPlayerBar", &T::hudPlayerBar),
        field(14, "hudEnemyBar", &T::hudEnemyBar), field(15, "hudComboCounter", &T::hudComboCounter),
        field(16, "showFrameRate", &T::showFrameRate), field(17, "hudShowPing", &T::hudShowPing),
        field(18, "hudShowOnlineStats", &T::hudShowOnlineStats),
        field(50, "hideBackgroundDetailSprites", &T::hideBackgroundDetailSprites),
        field(19, "globalVolume", &T::globalVolume), field(20, "voiceVolume", &T::voiceVolume),
        field(21, "musicVolume", &T::musicVolume), field(22, "effectsVolume", &T::effectsVolume),
        field(23, "currentLanguage", &T::currentLanguage), field(44, "currentVoLanguage", &T::currentVoLanguage),
        field(24, "accScreenShakeFactor", &T::accScreenShakeFactor),
        field(25, "accReduceParticles", &T::accReduceParticles),
        field(26, "accPhotosensitiveMode", &T::accPhotosensitiveMode),
        field(27, "accPlayerArrows", &T::accPlayerArrows), field(28, "accNoOverlay", &T::accNoOverlay),
        field(29, "accDesatBG", &T::accDesatBG), field(30, "accOutlines", &T::accOutlines),
        field(31, "accAmbianceFactor", &T::accAmbianceFactor),
        field(33, "assistModeModifier", &T::assistModeModifier),
        field(34, "hudHidePlayerTag", &T::hudHidePlayerTag), field(35, "hudShowLevelName", &T::hudShowLevelName),
        field(36, "debugLevelSkipAutofill", &T::debugLevelSkipAutofill),
        field(47, "textureLoadingInConsole", &T::textureLoadingInConsole),
        field(48, "debugFeedbackIntensityLevel", &T::debugFeedbackIntensityLevel),
        field(49, "debugHideDecor", &T::debugHideDecor), field(37, "lobbyMode", &T::lobbyMode),
        field(38, "stageSelectDifficultyId", &T::stageSelectDifficultyId),
        field(39, "didVisitFightingTipsOnceFromPause", &T::didVisitFightingTipsOnceFromPause),
        field(41, "canLoseFocus", &T::canLoseFocus), field(42, "trainingConfig", &T::trainingConfig),
        field(43, "saveReplays", &T::saveReplays), field(46, "crossplayEnabled", &T::crossplayEnabled),
        field(45, "rollbackPredictionMaxFrame", &T::rollbackPredictionMaxFrame),
        field(51, "analyticsEnabled", &T::analyticsEnabled));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration::GamePadConfig)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration::KeyboardConfig)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration::GfxConfig)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration::AssistModeModifier)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration)
