#include "engine/core/Log.h"

#include <algorithm>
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

/// The bytes of the well-formed UTF-8 character at `at`, or 0 where none begins. By hand, as the text folder that
/// knows Unicode stands below this one.
size_t CharacterLength(std::string_view text, size_t at) {
    const auto byte = [&text](size_t offset) { return uint8_t(text[offset]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80U) {
        return 1;
    }
    // The first continuation byte's range follows from the lead, which rules out long forms, surrogates and values
    // past U+10FFFF; the others span 0x80 to 0xBF.
    size_t length = 0;
    uint8_t low = 0x80U;
    uint8_t high = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        low = lead == 0xE0U ? 0xA0U : low;
        high = lead == 0xEDU ? 0x9FU : high;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        low = lead == 0xF0U ? 0x90U : low;
        high = lead == 0xF4U ? 0x8FU : high;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (size_t next = at + 2; next < at + length; ++next) {
        if ((byte(next) & 0xC0U) != 0x80U) {
            return 0;
        }
    }
    return length;
}

/// Each control character, of C0, DEL or C1, and each byte of what is not UTF-8, becomes '?'. A terminal reads C1 and
/// the bytes 0x80 to 0x9F alike as commands.
void AppendPrintable(std::string& line, std::string_view text) {
    constexpr char Shown = '?';
    for (size_t at = 0; at < text.size();) {
        const size_t length = CharacterLength(text, at);
        const uint8_t lead = uint8_t(text[at]);
        const bool isControl = (length == 1 && (lead < 0x20U || lead == 0x7FU)) ||
                               (length == 2 && lead == 0xC2U && uint8_t(text[at + 1]) < 0xA0U);
        if (length == 0 || isControl) {
            line += Shown;
        } else {
            line.append(text.substr(at, length));
        }
        at += std::max<size_t>(length, 1);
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
