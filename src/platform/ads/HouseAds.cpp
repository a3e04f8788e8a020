/*
 * Plays out an ad as a chain of platform answers, each in a later frame than the last. Show leads
 * to Open, which claims the shared Stage, then to ShowCard a frame later, and closing the card
 * leads to the reward and OnClosed. The callbacks of an ad or a banner slot hold a Ref to it and
 * test it, since it may be gone when the answer comes.
 */
#include "platform/ads/HouseAds.h"

#include "engine/core/Log.h"
#include "platform/PlatformCalls.h"

namespace vx::ads {
namespace {

struct Stage {
    Ref<FullScreenAd> Opening;
    Ref<AdCard> Card;
};

} // namespace

void FullScreenAd::Show() {
    // The ad is spent when the showing is asked for, not when it opens, so a second Show() before
    // the answer ends in OnFailedToOpen.
    const bool fresh = !std::exchange(mUsed, true);
    PlatformCalls::Answer(PlatformCall::eAdOpen, [self = Ref(this), fresh](bool ok) {
        if (self) {
            self->Open(ok && fresh);
        }
    });
}

void FullScreenAd::Open(bool ok) {
    Stage& stage = PerEngine<Stage>();
    // Opening covers the frame before the card exists and Card the time after it, so two ads
    // cannot overlap.
    if (!ok || stage.Opening || stage.Card) {
        OnFailedToOpen.Fire(ok ? "another ad is on the screen" : "the ad could not be opened");
        return;
    }
    stage.Opening = this;
    PlatformCalls::NextFrame([self = Ref(this)] {
        if (self) {
            self->ShowCard();
        }
    });
    OnPaid.Fire({});
    OnOpened.Fire();
}

void FullScreenAd::ShowCard() {
    const auto onClosed = [self = Ref(this)](bool sawItOut) {
        PlatformCalls::Answer(PlatformCall::eAdClose, [self, sawItOut](bool ok) {
            if (self && ok && sawItOut && self->mFormat == Format::eRewarded) {
                self->OnRewardEarned.Fire();
            }
            // Tested again because a handler of OnRewardEarned may have destroyed the ad.
            if (self) {
                self->OnClosed.Fire();
            }
        });
    };
    PerEngine<Stage>() = {.Card = OpenScreen<AdCard>("AdCard", mFormat, onClosed)};
}

BannerSlot::~BannerSlot() {
    // The banner's object is kept across scenes, so the slot must destroy it itself.
    if (mBanner) {
        mBanner->Owner().Destroy();
    }
}

void BannerSlot::Load() {
    PlatformCalls::Answer(PlatformCall::eAdLoad, [self = Ref(this)](bool ok) {
        if (!self) {
            return;
        }
        const bool filled = ok && !self->mUnitId.empty();
        // A repeated Load() that fills keeps the banner that is up, and does not fire OnPaid
        // again.
        if (filled && !self->mBanner) {
            self->mBanner = OpenScreen<AdBanner>("AdBanner", self->mPlace);
            self->OnPaid.Fire({});
        }
        self->OnLoaded.Fire(filled);
    });
}

void HouseAds::Start(const std::string& appId, const std::vector<std::string>& testDevices,
                     std::function<void(bool)> onStarted) {
    Log::Info("House ads: starting for \"{}\", with {} test devices", appId, testDevices.size());
    PlatformCalls::Answer(PlatformCall::eAdsStart, std::move(onStarted));
}

void HouseAds::Load(Format format, const std::string& unitId,
                    std::function<void(std::shared_ptr<FullScreenAd>, const std::string&)> onLoaded) {
    PlatformCalls::Answer(PlatformCall::eAdLoad,
                          [format, hasUnit = !unitId.empty(), onLoaded = std::move(onLoaded)](bool ok) {
                              if (ok && hasUnit) {
                                  onLoaded(std::make_shared<FullScreenAd>(format), {});
                              } else {
                                  onLoaded(nullptr, hasUnit ? "no fill" : "no unit id");
                              }
                          });
}

} // namespace vx::ads
