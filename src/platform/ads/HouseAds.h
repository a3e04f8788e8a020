// The ad service. Its ads show the game's own cars, so they need no network and pay nothing.
// A format fills only if it is asked for with a unit id.
#pragma once

#include "platform/ads/AdBanner.h"
#include "platform/ads/AdCard.h"

namespace vx::ads {

struct Revenue {
    double Amount = 0;
    std::string Currency = "USD";
};

/// A loaded ad, good for one showing. Once it is destroyed it reports nothing more, and does not open.
class FullScreenAd final : public Referent {
public:
    explicit FullScreenAd(Format format) : mFormat(format) {}

    bool CanShow() const { return !mUsed; }
    /// Ends in OnFailedToOpen, or in OnOpened and later OnClosed. The game has one frame between OnOpened and the card.
    void Show();

    Event<> OnOpened;
    Event<const Revenue&> OnPaid;
    Event<> OnRewardEarned; ///< Before OnClosed, for a rewarded ad that was watched to its end.
    Event<> OnClosed;
    Event<const std::string&> OnFailedToOpen;

private:
    void Open(bool ok);
    void ShowCard();

    Format mFormat;
    bool mUsed = false;
};

/// A place for a banner; the banner appears once it has loaded, and goes when this does.
class BannerSlot final : public Referent {
public:
    BannerSlot(std::string unitId, BannerPlace place) : mUnitId(std::move(unitId)), mPlace(place) {}
    ~BannerSlot() override;

    void Load();

    Event<bool> OnLoaded;
    Event<const Revenue&> OnPaid;

private:
    std::string mUnitId;
    BannerPlace mPlace;
    Ref<AdBanner> mBanner;
};

namespace HouseAds {

void Start(const std::string& appId, const std::vector<std::string>& testDevices,
           std::function<void(bool ok)> onStarted);
/// Answers with the ad or, without one, with the reason.
void Load(Format format, const std::string& unitId,
          std::function<void(std::shared_ptr<FullScreenAd>, const std::string& error)> onLoaded);

} // namespace HouseAds
} // namespace vx::ads
