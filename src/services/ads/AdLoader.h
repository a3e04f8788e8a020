// Keeps at most one load of an ad format out, and tries again when it fails or takes too long.
#pragma once

#include "services/ads/AdTimer.h"

namespace vx {

inline constexpr float AdLoadTimeoutSeconds = 15;

/// The waits after failures in a row: 16, 32, 64 and then 128 seconds.
class AdBackOff {
public:
    float NextDelay() {
        mAttempt = std::min(mAttempt + 1, LastAttempt);
        return float(1 << mAttempt);
    }
    void Reset() { mAttempt = FirstAttempt; }

private:
    static constexpr int FirstAttempt = 3, LastAttempt = 7;

    int mAttempt = FirstAttempt;
};

class AdLoader {
public:
    struct Desc {
        std::function<bool()> IsWanted;
        std::function<void(std::function<void(bool loaded)>)> Request;
        std::function<bool()> MayRetry;
        Action OnLoaded;
    };

    AdLoader(Component& owner, Desc desc) : mOwner(owner), mDesc(std::move(desc)) {}

    void Load();
    void LoadAfter(float seconds);

private:
    void OnAnswer(bool loaded);

    Component& mOwner;
    Desc mDesc;
    AdBackOff mBackOff;
    AdTimer mTimeout; ///< Armed while a load is out.
};

} // namespace vx
