// The engine's log. Warnings and errors go to standard error; an error also fails a script or a test.
#pragma once

#include <exception>
#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>

namespace vx::Log {

enum class Level { eInfo, eWarning, eError };

using Sink = std::function<void(Level, std::string_view)>;

/// May be called from any thread.
void Write(Level level, std::string_view text);
/// Logs, as an error, an exception that was caught on behalf of `where`.
void Exception(std::string_view where, const std::exception& exception);
/// Sends the log elsewhere; an empty sink restores standard error. Returns the earlier sink.
Sink SetSink(Sink sink);
/// Whether standard error also gets the eInfo lines.
void SetVerbose(bool verbose);
/// What a line may quote of a text from outside: all of a short one, the start and the end of a long one, and
/// control characters (C1 too) and each byte that is not UTF-8 as '?', so that the line stays one readable line. It
/// takes at most `most` bytes, and cuts no UTF-8 letter in two.
std::string Quote(std::string_view text, size_t most = 80);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::eInfo, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::eWarning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::eError, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace vx::Log
