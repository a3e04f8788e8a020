/*
 * Captures the calling thread's frames, at most 64, and writes them as lines of text.
 */
#include "foundation/StackTrace.h"

#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace vx {

std::string StackTrace(int skippedFrames) {
    constexpr int MostFrames = 64;
    void* frames[MostFrames];
    const int count = backtrace(frames, MostFrames);
    // The lines and their array are one allocation, so a single free releases both.
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames, count), std::free);
    if (!lines) {
        return "<unavailable: bad_alloc>";
    }
    std::string trace;
    // The extra one skips this function's own frame.
    for (int i = skippedFrames + 1; i < count; ++i) {
        // Without the program's folder, which may hold the player's name.
        const std::string_view line = lines.get()[i];
        trace.append(line.substr(line.rfind('/') + 1)) += '\n';
    }
    return trace;
}

} // namespace vx
