/*
 * Arms a timeout with each request, so an armed timer means that a load is out; an answer cancels
 * it, and a failure or a timeout may load again.
 */
#include "services/ads/AdLoader.h"

namespace vx {

void AdLoader::Load() {
    if (mTimeout.IsArmed() || !mDesc.IsWanted()) {
        return;
    }
    mTimeout.Arm(mOwner, AdLoadTimeoutSeconds, [this] {
        if (mDesc.MayRetry()) {
            Load();
        }
    });
    mDesc.Request([this, owner = Ref(mOwner)](bool loaded) {
        if (owner) {
            OnAnswer(loaded);
        }
    });
}

void AdLoader::LoadAfter(float seconds) {
    DelayedInvoke(mOwner, seconds, [this] { Load(); });
}

void AdLoader::OnAnswer(bool loaded) {
    mTimeout.Cancel();
    if (loaded) {
        mBackOff.Reset();
        if (mDesc.OnLoaded) {
            // NextDelay runs before MayRetry is asked, so a failure lengthens the next wait even
            // when no retry follows.
            mDesc.OnLoaded();
        }
    } else if (const float delay = mBackOff.NextDelay(); mDesc.MayRetry()) {
        LoadAfter(delay);
    }
}

} // namespace vx
