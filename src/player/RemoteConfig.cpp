/*
 * Fetches one text of figures over the web and turns it into numbers, country codes and event
 * times. The constructor lays down the start values; Retreive then runs Download as a routine,
 * which parses a good reply before it tells the subscribers. Parse cuts the text at ":" into
 * groups and at ";" into items, so a figure is known by its position alone. The getters index the
 * same grid without a bounds check, and its shape must therefore stay as they expect.
 */
#include "player/RemoteConfig.h"

#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "foundation/Texts.h"
#include "foundation/scheduling/DelayedInvoke.h"

#include <algorithm>

namespace vx {

namespace {

struct Group {
    std::vector<int> Start;
    // ReadGroup sizes its result by this list, so it must be as long as Start and reach every
    // index that a getter uses.
    std::vector<int> Fallback;
};

/// By position in the text. Items that have no getter keep their places, for the sake of those after them.
const std::vector<Group>& Groups() {
    static const std::vector<Group> groups{
        {{90, 10, 0, 90, 10, 0, 0, 0, 0, 1, 1, 40, 5, 70, 26}, {0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0, 50, 15, 100, 27}},
        {{90, 5, 10, 1, 90, 0, 0}, {20, 5, 20, 1, 80, 1, 1}},  // Interstitials.
        {{1, 0, 1, 100, 1}, {0, 0, 0, 85, 1}},                 // Rating, and ad events.
        {{1}, {1}},                                            // Unused.
        {{1, 0}, {0, 0}},                                      // Server time, and nitro.
        {{750, 300, 250}, {1000, 180, 250}},                   // Cash for a video.
        {{3000, 6, 1000}, {2500, 4, 500}},                     // Daily gifts.
        {{25, 10, 5, 10}, {40, 25, 10, 25}},                   // Cash for a race.
        {{0, 1, 1, 1, 1}, {0, 0, 1, 0, 1}},                    // Difficulty, matchmaking and banners.
        {},                                                    // The countries.
        {{1, 0, 1}, {1, 0, 1}},                                // The drone.
        {{1, 1}, {1, 0}},                                      // Tutorial, and quitting.
        {{900, 900, 900, 90000}, {2049, 2049, 2049, 2049}},    // Memory for ads.
        {{0, 0, 20, 1200, 1200, 1}, {1, 1, 20, 1200, 1200, 1}} // Loading ads.
    };
    return groups;
}

/// In every other group, a bad item ends the reading.
constexpr size_t LenientGroup = 2;
constexpr size_t CountriesGroup = 9;
// The grid holds groups 0 to 13, so the three event times are groups 14, 15 and 16.
constexpr size_t FirstEventTimeGroup = 14;

std::vector<int> ReadGroup(size_t group, const std::vector<std::string_view>& items) {
    std::vector<int> values = Groups()[group].Fallback;
    for (size_t i = 0; i < std::min(values.size(), items.size()); ++i) {
        if (const std::optional<int> value = Texts::ToNumber<int>(items[i])) {
            values[i] = *value;
        } else if (group != LenientGroup) {
            // The items already read stay and the rest keep their fallbacks: "800;x;100" in group
            // 5 gives 800, 180, 250. In the lenient group only the bad item falls back.
            break;
        }
    }
    return values;
}

} // namespace

RemoteConfig::RemoteConfig() {
    for (const Group& group : Groups()) {
        mItems.push_back(group.Start);
    }
}

void RemoteConfig::Retreive(int timeOut) {
    if (mFinished) {
        OnRetreivedEvent.Fire(mRetrieved);
    } else if (!std::exchange(mStarted, true)) {
        StartRoutine(Download(timeOut));
        // The extra second lets the request's own time limit come first. Fire keeps the
        // subscribers, so a download that ends later still reaches them.
        DelayedInvoke(this, float(timeOut + 1), [this] {
            if (!mFinished) {
                OnRetreivedEvent.Fire(false);
            }
        });
    }
}

Routine RemoteConfig::Download(int timeOut) {
    const auto reply = Web::Get({.Address = Settings::Text("remote_config.address"), .TimeoutSeconds = float(timeOut)});
    while (!reply->IsDone) {
        co_await NextFrame{};
    }
    // Set on failure too, so a failed download is not tried again in this run.
    mFinished = true;
    mRetrieved = reply->Error.empty() && !reply->Body.empty();
    if (mRetrieved) {
        Parse(reply->Body);
    }
    OnRetreivedEvent.FireOnce(mRetrieved);
}

void RemoteConfig::Parse(std::string_view text) {
    // The groups and items are views into this string, so it must outlive them.
    const std::string line = Texts::Without(Texts::Trim(text), "\n");
    const std::vector<std::string_view> groups = Texts::SplitDroppingEmpty(line, ":");
    const auto itemsOf = [&groups](size_t group) {
        return Texts::SplitDroppingEmpty(group < groups.size() ? groups[group] : "", ";");
    };

    for (size_t group = 0; group < mItems.size(); ++group) {
        mItems[group] = ReadGroup(group, itemsOf(group));
    }
    // An empty list leaves the earlier countries in place, unlike the figures, which take their
    // fallbacks.
    if (const std::vector<std::string_view> countries = itemsOf(CountriesGroup); !countries.empty()) {
        mPremiumCountries.clear();
        for (const std::string_view country : countries) {
            mPremiumCountries.emplace_back(Texts::Trim(country));
        }
    }
    for (size_t i = 0; i < mEventTimes.size(); ++i) {
        mEventTimes[i] = Texts::TryParseDateTimeUtc(itemsOf(FirstEventTimeGroup + i));
    }
}

bool RemoteConfig::IsPremiumCountry(std::string_view countryCode) const {
    return !mRetrieved || std::ranges::find(mPremiumCountries, countryCode) != mPremiumCountries.end();
}

} // namespace vx
