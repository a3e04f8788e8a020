/*
 * Supplies reward times from the device clock or a time server, with the device as fallback.
 */
#include "menu/rewards/RewardClock.h"

#include "foundation/QIVUtils.h"
#include "foundation/web/ServerDate.h"
#include "game/entry/QIVStringKeys.h"

namespace vx::RewardClock {

void Read(Ref<Component> owner, bool useServerTime, std::function<void(int64_t)> onRead) {
    constexpr int DateServerTimeout = 1;
    if (!useServerTime) {
        onRead(QIVUtils::GetTimeSeconds());
        return;
    }
    // The server may answer after the owner is gone, so the reference is tested before onRead,
    // whose captures may point into the owner.
    const auto answer = [owner, onRead = std::move(onRead)](std::optional<int64_t> seconds) {
        if (owner) {
            onRead(seconds.value_or(QIVUtils::GetTimeSeconds()));
        }
    };
    GetTimeServerSeconds(QIVStringKeys::Instance().ServerTimeLink, answer, DateServerTimeout);
}

void GetTimeServerSeconds(const std::string& url, std::function<void(std::optional<int64_t>)> onComplete,
                          int timeOutSeconds) {
    const auto answer = [onComplete = std::move(onComplete)](std::optional<DateTime> date) {
        onComplete(date ? std::optional(int64_t(*date - *DateTime::From({.Year = 2015}))) : std::nullopt);
    };
    Common::GetTimeServerDateTimeUtc(url, answer, timeOutSeconds);
}

// The clamp keeps a spoilt save from overflowing the subtraction: a saved INT64_MIN counts as
// -2^48, so the result is a very large age and not undefined behaviour.
int64_t Since(int64_t saved, int64_t now) {
    constexpr int64_t Furthest = int64_t{1} << 48;
    return now - std::clamp(saved, -Furthest, Furthest);
}

} // namespace vx::RewardClock
