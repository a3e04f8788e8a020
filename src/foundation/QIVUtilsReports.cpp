/*
 * Turns exceptions and messages into log lines and analytics events. An exception goes out twice:
 * as one short error line in the log, and as a report of several lines that ends with the text of
 * its whole nested chain. The plain trace functions share one call into the log, and the
 * long-message form feeds it piece by piece.
 */
#include "foundation/QIVUtils.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace vx::QIVUtils {

namespace {

std::string DescribeChain(const std::exception& exception, size_t depth) {
    std::string text =
        fmt::format("{}- {}: {}\n", std::string(2 * depth, ' '), TypeName(typeid(exception)), exception.what());
    try {
        // Does nothing for an exception that carries no inner one, which ends the recursion. Each
        // level down is indented by two more spaces.
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        text += DescribeChain(inner, depth + 1);
    }
    return text;
}

} // namespace

void LogException(const std::exception* exception, std::string_view message, QIVAnalytics::LogLevel level,
                  std::optional<std::string_view> extraInfo) {
    const std::string what = exception ? exception->what() : "<no message>";
    Log::Error("{}: {}", message, what);

    // An exception carries neither a stack trace nor the name of its thrower, but the report keeps their lines.
    const std::string& scene = Scenes::ActiveName();
    // The empty first entry makes the join begin with a line break, so that the message gets the
    // same indent as the lines after it.
    const std::string lines[] = {"",
                                 std::string(message),
                                 "Scene: " + (scene.empty() ? "<unknown>" : scene),
                                 "Extra: " + std::string(extraInfo.value_or("<none>")),
                                 "Type: " + (exception ? TypeName(typeid(*exception)) : "<null>"),
                                 "Message: " + what,
                                 "StackTrace:",
                                 "<no stack trace>",
                                 "TargetSite: <unknown>",
                                 "Inner Exceptions:",
                                 GetFullExceptionText(exception)};
    QIVAnalytics::Instance().NewErrorEvent(fmt::to_string(fmt::join(lines, "\n                ")), level);
}

std::string GetFullExceptionText(const std::exception* exception) {
    return exception ? DescribeChain(*exception, 0) : "<no exception>";
}

void LogErrorToAnalytics(std::string_view message) {
    QIVAnalytics::Instance().NewErrorEvent(message, QIVAnalytics::LogLevel::Error);
}

void Log(std::string_view message) { Log::Write(Log::Level::eInfo, message); }

void LogSplited(std::string_view message, int maxLength) {
    do {
        // A length of zero or less counts as 1, since an empty piece would never shorten the
        // message and the loop would not end. 250 characters at 100 go out as 100, 100 and 50; an
        // empty message still logs one empty line.
        const std::string_view piece = Utf8::CutToLength(message, size_t(std::max(maxLength, 1)));
        Log(piece);
        message.remove_prefix(piece.size());
    } while (!message.empty());
}

} // namespace vx::QIVUtils
