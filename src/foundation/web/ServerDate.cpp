/*
 * Reads a date from a server's text and caches it as the moment at which the real clock stood at
 * 0, so the current date is that moment plus RealNow. The first cached call sends the request, and
 * calls made meanwhile wait on the same event. Remember then stores the date and answers them all.
 */
#include "foundation/web/ServerDate.h"

#include "engine/core/Time.h"
#include "foundation/Texts.h"
#include "foundation/web/URLLoader.h"

namespace vx::Common {

namespace {

struct Cache : QIVSingletone<Cache> {
    std::optional<DateTime> StartOfRun;
    Ref<URLLoader> Asking; ///< A request dies with its loader, and the next caller must then ask again.
    Event<std::optional<DateTime>> Waiting;
};

void Remember(std::optional<DateTime> date) {
    Cache& cache = Cache::Instance();
    if (date) {
        // An answer of 12:00:00 at 30 s on the real clock stores 11:59:30, and at 90 s the cache
        // gives 12:01:00.
        cache.StartOfRun = date->AddSeconds(-Time::RealNow());
    }
    // Cleared after a failure too, and before the callbacks run, so that one of them may ask again
    // at once.
    cache.Asking = nullptr;
    cache.Waiting.FireOnce(TryGetCachedServerDateTimeUtc());
}

} // namespace

std::optional<DateTime> ParseServerDate(std::string_view text) {
    constexpr size_t Fields = 6;
    text = Texts::Trim(text);
    const std::vector<std::string_view> pieces = Texts::Split(text, "*");
    // Only digits and '*' pass, so a sign, a decimal point or an error page gives none, as does
    // any count of fields but six.
    const bool isWellFormed =
        text.find_first_not_of("0123456789*") == std::string_view::npos && pieces.size() == Fields;
    // An empty field, or one too long for a number, reads as 0.
    return isWellFormed ? Texts::TryParseDateTimeUtc(pieces, 0) : std::nullopt;
}

void GetTimeServerDateTimeUtc(const std::string& url, DateCallback onComplete, int timeOut) {
    const auto read = [onComplete = std::move(onComplete)](const std::string& text) {
        if (onComplete) {
            onComplete(ParseServerDate(text));
        }
    };
    URLLoader::Instance().GetText(url, read, timeOut);
}

void GetTimeServerDateTimeUtcCached(const std::string& url, DateCallback onComplete, int timeOut) {
    Cache& cache = Cache::Instance();
    // Subscribed first, so that a cached date and a late answer reach the caller by the same
    // event.
    cache.Waiting.Subscribe(std::move(onComplete));
    if (cache.StartOfRun) {
        cache.Waiting.FireOnce(TryGetCachedServerDateTimeUtc());
    } else if (!cache.Asking) {
        // Set before asking: if the reply came within the call, Remember would clear it, and
        // setting it afterwards would block later requests. While it is set, another caller's url
        // and timeOut are not used.
        cache.Asking = URLLoader::Instance();
        GetTimeServerDateTimeUtc(url, Remember, timeOut);
    }
}

std::optional<DateTime> TryGetCachedServerDateTimeUtc() {
    const std::optional<DateTime>& start = Cache::Instance().StartOfRun;
    return start ? std::optional(start->AddSeconds(Time::RealNow())) : std::nullopt;
}

} // namespace vx::Common
