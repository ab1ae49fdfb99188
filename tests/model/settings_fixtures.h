#pragma once
// A settings object with every kind of public field the settings file writes or skips.
#include <cstdint>
#include <memory>
#include <tuple>

#include "core/array.h"
#include "core/core_records.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "reflection_fixtures.h"

namespace StoneFinchGames::TheGame::settings_fixtures {

using CommonLib::Array;
using CommonLib::Fix;
using CommonLib::FixVec2;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;
using reflection_fixtures::ToneEnum;

enum class SmallEnum : uint8_t { a = 0, b = 1 };

class KeyConfig {
public:
    int32_t jump = 1;
    int32_t attack = 2;
};

struct Window_s {
    int32_t width = 1280;
    int32_t height = 720;
};

class TrainingConfig {
public:
    Array<FixVec2> spawnerLocationArray = Array<FixVec2>::New(2);
};

class TestSettings {
public:
    bool isFullScreen = false;
    int32_t volume = 80;
    float gamma = 1.0f;
    ToneEnum tone = ToneEnum::mid;
    String playerName = String("Player");
    String serverUrl = String("http://example.org:8080/x");
    FixVec2 cameraOffset;
    Fix zoom = Fix::from_int(1);
    Ptr<KeyConfig> keyboardConfig = std::make_shared<KeyConfig>();
    Array<Ptr<KeyConfig>> gamePadConfigArray{std::make_shared<KeyConfig>(), std::make_shared<KeyConfig>()};
    Ptr<TrainingConfig> trainingConfig = std::make_shared<TrainingConfig>();
    Window_s window;
    Array<int32_t> p = Array<int32_t>::New(3);
    int64_t bigNumber = 5;                        // no line: not a written kind
    double ratio = 0.5;                           // no line
    List<int32_t> recent = List<int32_t>::New();  // no line: not an array
    int32_t notPublic = 3;                        // not in the public field list
};

class NarrowEnumSettings {
public:
    SmallEnum small = SmallEnum::b;
};

class WithAbsentText {
public:
    int32_t first = 1;
    String name;
    int32_t last = 2;
};

class BaseOptions {
public:
    int32_t shared = 1;
};
class ExtraOptions : public BaseOptions {
public:
    int32_t extra = 2;
};

}  // namespace StoneFinchGames::TheGame::settings_fixtures

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::settings_fixtures::SmallEnum> {
    static constexpr EnumMember members[] = {{"a", 0}, {"b", 1}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SmallEnum";
};

template <>
struct RecordTraits<TheGame::settings_fixtures::KeyConfig> : RecordDefaults {
    using T = TheGame::settings_fixtures::KeyConfig;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.KeyConfig";
    static constexpr auto members =
        std::make_tuple(field(1, "jump", &T::jump), field(2, "attack", &T::attack));
};

template <>
struct RecordTraits<TheGame::settings_fixtures::Window_s> : RecordDefaults {
    using T = TheGame::settings_fixtures::Window_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Window_s";
    static constexpr auto members =
        std::make_tuple(field(1, "width", &T::width), field(2, "height", &T::height));
};

template <>
struct RecordTraits<TheGame::settings_fixtures::TrainingConfig> : RecordDefaults {
    using T = TheGame::settings_fixtures::TrainingConfig;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TrainingConfig";
    static constexpr auto members =
        std::make_tuple(field(1, "spawnerLocationArray", &T::spawnerLocationArray));
};

// Only `volume` is a tagged member; the settings file sees the public fields.
template <>
struct RecordTraits<TheGame::settings_fixtures::TestSettings> : RecordDefaults {
    using T = TheGame::settings_fixtures::TestSettings;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TestSettings";
    static constexpr auto members = std::make_tuple(field(1, "volume", &T::volume));
    static constexpr auto public_fields = std::make_tuple(
        field(0, "isFullScreen", &T::isFullScreen), field(1, "volume", &T::volume),
        field(0, "gamma", &T::gamma), field(0, "tone", &T::tone), field(0, "playerName", &T::playerName),
        field(0, "serverUrl", &T::serverUrl), field(0, "cameraOffset", &T::cameraOffset),
        field(0, "zoom", &T::zoom), field(0, "keyboardConfig", &T::keyboardConfig),
        field(0, "gamePadConfigArray", &T::gamePadConfigArray),
        field(0, "trainingConfig", &T::trainingConfig), field(0, "window", &T::window), field(0, "p", &T::p),
        field(0, "bigNumber", &T::bigNumber), field(0, "ratio", &T::ratio), field(0, "recent", &T::recent));
};

template <>
struct RecordTraits<TheGame::settings_fixtures::NarrowEnumSettings> : RecordDefaults {
    using T = TheGame::settings_fixtures::NarrowEnumSettings;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.NarrowEnumSettings";
    static constexpr auto members = std::make_tuple(field(1, "small", &T::small));
};

template <>
struct RecordTraits<TheGame::settings_fixtures::WithAbsentText> : RecordDefaults {
    using T = TheGame::settings_fixtures::WithAbsentText;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.WithAbsentText";
    static constexpr auto members =
        std::make_tuple(field(1, "first", &T::first), field(2, "name", &T::name), field(3, "last", &T::last));
};

template <>
struct RecordTraits<TheGame::settings_fixtures::BaseOptions> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BaseOptions";
    static constexpr auto members =
        std::make_tuple(field(1, "shared", &TheGame::settings_fixtures::BaseOptions::shared));
};

template <>
struct RecordTraits<TheGame::settings_fixtures::ExtraOptions> : RecordDefaults {
    using base = TheGame::settings_fixtures::BaseOptions;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ExtraOptions";
    static constexpr auto members =
        std::make_tuple(field(1, "extra", &TheGame::settings_fixtures::ExtraOptions::extra));
};

}  // namespace StoneFinchGames::CommonLib
