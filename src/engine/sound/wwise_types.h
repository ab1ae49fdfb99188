#pragma once
// Value types and result codes shared by the sound-engine wrapper `Wwise` and the native entry points
// below it. The sound engine's z axis points the other way from the game's, so a position made from
// game coordinates negates z.
#include <cstdint>
#include <type_traits>

#include "core/enum_info.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib::Wwise {

// The sound engine's result codes, passed through unchanged. Only Success is tested by the game; the names
// appear in log lines.
enum class ResultEnum : int32_t {
    NotImplemented = 0,
    Success = 1,
    Fail = 2,
    PartialSuccess = 3,
    NotCompatible = 4,
    AlreadyConnected = 5,
    InvalidFile = 7,
    AudioFileHeaderTooLarge = 8,
    MaxReached = 9,
    InvalidID = 14,
    IDNotFound = 15,
    InvalidInstanceID = 16,
    NoMoreData = 17,
    InvalidStateGroup = 20,
    ChildAlreadyHasAParent = 21,
    InvalidLanguage = 22,
    CannotAddItseflAsAChild = 23,
    InvalidParameter = 31,
    ElementAlreadyInList = 35,
    PathNotFound = 36,
    PathNoVertices = 37,
    PathNotRunning = 38,
    PathNotPaused = 39,
    PathNodeAlreadyInList = 40,
    PathNodeNotInList = 41,
    DataNeeded = 43,
    NoDataNeeded = 44,
    DataReady = 45,
    NoDataReady = 46,
    InsufficientMemory = 52,
    Cancelled = 53,
    UnknownBankID = 54,
    BankReadError = 56,
    InvalidSwitchType = 57,
    FormatNotReady = 63,
    WrongBankVersion = 64,
    FileNotFound = 66,
    DeviceNotReady = 67,
    BankAlreadyLoaded = 69,
    RenderedFX = 71,
    ProcessNeeded = 72,
    ProcessDone = 73,
    MemManagerNotInitialized = 74,
    StreamMgrNotInitialized = 75,
    SSEInstructionsNotSupported = 76,
    Busy = 77,
    UnsupportedChannelConfig = 78,
    PluginMediaNotAvailable = 79,
    MustBeVirtualized = 80,
    CommandTooLarge = 81,
    RejectedByFilter = 82,
    InvalidCustomPlatformName = 83,
    DLLCannotLoad = 84,
    DLLPathNotFound = 85,
    NoJavaVM = 86,
    OpenSLError = 87,
    PluginNotRegistered = 88,
    DataAlignmentError = 89,
    DeviceNotCompatible = 90,
    DuplicateUniqueID = 91,
    InitBankNotLoaded = 92,
    DeviceNotFound = 93,
    PlayingIDNotFound = 94,
    InvalidFloatValue = 95,
    FileFormatMismatch = 96,
    NoDistinctListener = 97,
    ACP_Error = 98,
    ResourceInUse = 99,
    InvalidBankType = 100,
    AlreadyInitialized = 101,
    NotInitialized = 102,
    FilePermissionError = 103,
    UnknownFileError = 104,
};

// The name of a result code, or its number when the code has no name.
String result_name(ResultEnum result);

enum class MusicEventType : int32_t {
    MusicSyncBeat = 0,
    MusicSyncBar = 1,
    MusicSyncEntry = 2,
    MusicSyncExit = 3,
    MusicSyncGrid = 4,
    MusicSyncUserCue = 5,
    MusicSyncPoint = 6,
    MusicSyncCount = 7,
};

// A position for the sound engine: the game's (x, y, z) becomes (x, y, -z).
struct AkVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    AkVector() = default;
    // From game coordinates.
    AkVector(float gameX, float gameY, float gameZ) : x(gameX), y(gameY), z(-gameZ) {}
    // From any game vector with x, y and z members (Vec3).
    template <class V>
    requires(!std::is_same_v<V, AkVector> &&
             requires(const V& v) {
                 v.x;
                 v.y;
                 v.z;
             }) explicit AkVector(const V& v)
        : AkVector(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)) {}

    // The vector as the sound engine holds it, without conversion.
    static AkVector raw(float x, float y, float z) {
        AkVector v;
        v.x = x;
        v.y = y;
        v.z = z;
        return v;
    }
    bool operator==(const AkVector&) const = default;
};

// A music synchronisation event, filled by the native side.
struct MusicEvent {
    uint64_t gameObjectId = 0;
    MusicEventType eventType = MusicEventType::MusicSyncBeat;
    int32_t userCueId = 0;

    MusicEvent() = default;
    explicit MusicEvent(MusicEventType type) : eventType(type) {}
    bool operator==(const MusicEvent&) const = default;
};

}  // namespace StoneFinchGames::CommonLib::Wwise

namespace StoneFinchGames::CommonLib {
template <>
struct EnumTraits<Wwise::MusicEventType> {
    static constexpr EnumMember members[] = {
        {"MusicSyncBeat", 0}, {"MusicSyncBar", 1},     {"MusicSyncEntry", 2}, {"MusicSyncExit", 3},
        {"MusicSyncGrid", 4}, {"MusicSyncUserCue", 5}, {"MusicSyncPoint", 6}, {"MusicSyncCount", 7},
    };
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.Wwise+MusicEventType";
};
template <>
struct EnumTraits<Wwise::ResultEnum> {
    static constexpr EnumMember members[] = {
        {"NotImplemented", 0},
        {"Success", 1},
        {"Fail", 2},
        {"PartialSuccess", 3},
        {"NotCompatible", 4},
        {"AlreadyConnected", 5},
        {"InvalidFile", 7},
        {"AudioFileHeaderTooLarge", 8},
        {"MaxReached", 9},
        {"InvalidID", 14},
        {"IDNotFound", 15},
        {"InvalidInstanceID", 16},
        {"NoMoreData", 17},
        {"InvalidStateGroup", 20},
        {"ChildAlreadyHasAParent", 21},
        {"InvalidLanguage", 22},
        {"CannotAddItseflAsAChild", 23},
        {"InvalidParameter", 31},
        {"ElementAlreadyInList", 35},
        {"PathNotFound", 36},
        {"PathNoVertices", 37},
        {"PathNotRunning", 38},
        {"PathNotPaused", 39},
        {"PathNodeAlreadyInList", 40},
        {"PathNodeNotInList", 41},
        {"DataNeeded", 43},
        {"NoDataNeeded", 44},
        {"DataReady", 45},
        {"NoDataReady", 46},
        {"InsufficientMemory", 52},
        {"Cancelled", 53},
        {"UnknownBankID", 54},
        {"BankReadError", 56},
        {"InvalidSwitchType", 57},
        {"FormatNotReady", 63},
        {"WrongBankVersion", 64},
        {"FileNotFound", 66},
        {"DeviceNotReady", 67},
        {"BankAlreadyLoaded", 69},
        {"RenderedFX", 71},
        {"ProcessNeeded", 72},
        {"ProcessDone", 73},
        {"MemManagerNotInitialized", 74},
        {"StreamMgrNotInitialized", 75},
        {"SSEInstructionsNotSupported", 76},
        {"Busy", 77},
        {"UnsupportedChannelConfig", 78},
        {"PluginMediaNotAvailable", 79},
        {"MustBeVirtualized", 80},
        {"CommandTooLarge", 81},
        {"RejectedByFilter", 82},
        {"InvalidCustomPlatformName", 83},
        {"DLLCannotLoad", 84},
        {"DLLPathNotFound", 85},
        {"NoJavaVM", 86},
        {"OpenSLError", 87},
        {"PluginNotRegistered", 88},
        {"DataAlignmentError", 89},
        {"DeviceNotCompatible", 90},
        {"DuplicateUniqueID", 91},
        {"InitBankNotLoaded", 92},
        {"DeviceNotFound", 93},
        {"PlayingIDNotFound", 94},
        {"InvalidFloatValue", 95},
        {"FileFormatMismatch", 96},
        {"NoDistinctListener", 97},
        {"ACP_Error", 98},
        {"ResourceInUse", 99},
        {"InvalidBankType", 100},
        {"AlreadyInitialized", 101},
        {"NotInitialized", 102},
        {"FilePermissionError", 103},
        {"UnknownFileError", 104},
    };
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.Wwise+ResultEnum";
};
}  // namespace StoneFinchGames::CommonLib
