#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <mutex>

namespace vx::Log {

namespace {

std::recursive_mutex gLock;
Sink gSink;
bool gVerbose = false;

bool IsInsideCharacter(std::string_view text, size_t at) {
    return at > 0 && at < text.size() && (uint8_t(text[at]) & 0xC0U) == 0x80U;
}

/// Where the UTF-8 character that holds the byte at `at` begins.
size_t CharacterStart(std::string_view text, size_t at) {
    while (IsInsideCharacter(text, at)) {
        --at;
    }
    return at;
}

/// Where the first UTF-8 character that begins at `at` or after it begins.
size_t NextCharacterStart(std::string_view text, size_t at) {
    while (IsInsideCharacter(text, at)) {
        ++at;
    }
    return at;
}

void AppendPrintable(std::string& line, std::string_view text) {
    for (const char each : text) {
        line += uint8_t(each) < 0x20U || each == 0x7F ? '?' : each;
    }
}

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

std::string Quote(std::string_view text, size_t most) {
    constexpr std::string_view Gap = "...";
    std::string line;
    if (text.size() <= most) {
        AppendPrintable(line, text);
        return line;
    }
    // Too little room for any of the text: as much of the gap as fits, which still says that something was cut.
    if (most <= Gap.size()) {
        return std::string(Gap.substr(0, most));
    }
    // Each end gives up the letter that it would cut, so that the quote stays within its room.
    const size_t tail = most / 4;
    const size_t head = most - tail - Gap.size();
    AppendPrintable(line, text.substr(0, CharacterStart(text, head)));
    line += Gap;
    AppendPrintable(line, text.substr(NextCharacterStart(text, text.size() - tail)));
    return line;
}

void SetVerbose(bool verbose) {
    const std::scoped_lock lock(gLock);
    gVerbose = verbose;
}

} // namespace vx::Log
