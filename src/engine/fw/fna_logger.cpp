#include "engine/fw/fna_logger.h"

#include <cstdio>

#include "core/exceptions.h"

namespace StoneFinchGames::PlatformStrict {

using CommonLib::String;

FNALoggerEXT::TextOp FNALoggerEXT::LogInfo, FNALoggerEXT::LogWarn, FNALoggerEXT::LogError;
FNALoggerEXT::TextOp FNALoggerEXT::profilerBeginDelegate, FNALoggerEXT::profilerEndDelegate;
std::optional<String> FNALoggerEXT::lastException;

void FNALoggerEXT::Initialize() {
    auto console = [](const String& text) { std::fprintf(stdout, "%s\n", text.c_str()); };
    if (!LogInfo) LogInfo = console;
    if (!LogWarn) LogWarn = console;
    if (!LogError) LogError = console;
}

static String text_of(const char* message) {
    return String(message ? message : "");
}

void FNALoggerEXT::FNA3DLogInfo(const char* message) {
    if (LogInfo) LogInfo(text_of(message));
}
void FNALoggerEXT::FNA3DLogWarn(const char* message) {
    if (LogWarn) LogWarn(text_of(message));
}
void FNALoggerEXT::FNA3DLogError(const char* message) {
    String text = text_of(message);
    if (LogError) LogError(text);
    lastException = text;
}

void FNALoggerEXT::throw_on_error() {
    if (!lastException) return;
    String text = *lastException;
    lastException.reset();
    throw CommonLib::InvalidOperationException(text);
}

bool FNALoggerEXT::has_pending_error() {
    return lastException.has_value();
}
void FNALoggerEXT::reset() {
    lastException.reset();
}

}  // namespace StoneFinchGames::PlatformStrict
