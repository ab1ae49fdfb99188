#pragma once
// The framework logger: where framework and native graphics messages go, the profiler hooks the framework
// calls, and the native graphics error that a driver callback records and the calling code raises later
// with `throw_on_error` (an error may not cross the native call that reported it).
#include <functional>
#include <optional>

#include "core/str.h"

namespace StoneFinchGames::PlatformStrict {

struct FNALoggerEXT {
    using TextOp = std::function<void(const CommonLib::String&)>;
    static TextOp LogInfo, LogWarn, LogError;
    static TextOp profilerBeginDelegate, profilerEndDelegate;

    // Sets each of LogInfo, LogWarn and LogError that is unset to a console line writer.
    static void Initialize();
    // Hands the native callbacks to the native layer. Our drivers call the three callbacks below directly,
    // so there is nothing to hand over; kept for the start-up order.
    static void HookFNA3D() {}

    // The native callbacks: a UTF-8 zero-terminated message (null reads as empty).
    static void FNA3DLogInfo(const char* message);
    static void FNA3DLogWarn(const char* message);
    // Logs, then records the error to be raised by the next throw_on_error; does not raise.
    static void FNA3DLogError(const char* message);

    // If an error is recorded: clear it and raise it as InvalidOperationException with the native text.
    static void throw_on_error();
    static bool has_pending_error();
    // Drops a recorded error without raising it (tests, device teardown).
    static void reset();

private:
    static std::optional<CommonLib::String> lastException;
};

}  // namespace StoneFinchGames::PlatformStrict
