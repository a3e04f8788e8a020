#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace vx::Log {

namespace {

std::recursive_mutex gLock;
Sink gSink;
bool gVerbose = false;

} // namespace

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(gLock);
    if (gSink) {
        gSink(level, text);
    } else if (level != Level::eInfo || gVerbose) {
        const char* prefix = level == Level::eError ? "error: " : (level == Level::eWarning ? "warning: " : "");
        std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
    }
}

void Exception(std::string_view where, const std::exception& exception) {
    Error("Exception in {}: {}", where, exception.what());
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(gLock);
    std::swap(gSink, sink);
    return sink;
}

void SetVerbose(bool verbose) {
    const std::scoped_lock lock(gLock);
    gVerbose = verbose;
}

} // namespace vx::Log
