/*
 * Starts the platform's ad service and runs its app-open ads and its banner. Handlers subscribed
 * here are wrapped in Queued, so they act on this component's update and not inside the platform's
 * call. An app-open ad loads its successor when it closes or fails to open. There is at most one
 * banner view, which is created and removed on the queue, and listeners are told its height
 * whenever it may have changed.
 */
#include "services/ads/network/QIVAdmob.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "foundation/FindOrCreate.h"
#include "foundation/QIVAnalytics.h"
#include "player/PlayerConfig.h"

namespace vx {
namespace {

constexpr double AppOpenAdLifeSeconds = 4 * 3600;
// The first row is also the fallback for an unknown name, so the order matters.
constexpr std::pair<std::string_view, ads::BannerPlace> BannerPlaces[] = {
    {"top", ads::BannerPlace::eTop},
    {"topright", ads::BannerPlace::eTopRight},
    {"anchored", ads::BannerPlace::eTopFullWidth}};

} // namespace

QIVAdmob& QIVAdmob::Instance() { return Lasting<QIVAdmob, AndroidAdmob>("AndroidAdmob"); }

void QIVAdmob::RetreiveAdUnitIDs() {
    mAppID = Settings::Text("ads.app_id");
    mBannerID = Settings::Text("ads.banner_id");
    mInterstitial.Id = Settings::Text("ads.interstitial_id");
    mRewarded.Id = Settings::Text("ads.rewarded_id");
}

void AndroidAdmob::RetreiveAdUnitIDs() {
    QIVAdmob::RetreiveAdUnitIDs();
    mAppOpen.Id = Settings::Text("ads.app_open_id");
}

void QIVAdmob::Initialize() {
    if (mInitialized) {
        return;
    }
    mNetworkName = "admob";
    RetreiveAdUnitIDs();
    ads::HouseAds::Start(mAppID, Settings::List("ads.test_devices"), Queued([this](bool ok) {
                             if (!ok) {
                                 // mInitialized is set only by a successful report, and until then
                                 // no ad counts as ready. If Initialize is called twice before the
                                 // first report, two reports can arrive, but the exchange lets
                                 // only one throw the event.
                                 Log("Initialization failed: status is null.");
                             } else if (!std::exchange(mInitialized, true)) {
                                 ThrowOnInitlizedEvent();
                             }
                         }));
}

void QIVAdmob::ReportRevenue(const ads::Revenue& revenue, const std::string& unitId, std::string_view name) const {
    QIVAnalytics::Instance().SendAdRevenueData(revenue.Amount, revenue.Currency, "Admob", "Admob", "General", unitId,
                                               name);
}

void QIVAdmob::LoadAppOpenAd(Answer onLoad) {
    if (onLoad) {
        onLoad(false);
    }
    // Comes after the early answer, because onLoad must not be called once it has been moved from.
    // The reloads after a show pass an empty answer, which also clears the action stored by an
    // earlier caller.
    mOnApOpenAdLoadedAction = std::move(onLoad);
    Load(mAppOpen, [this](bool loaded) {
        mAppOpenAdExpireTime = Clock::LocalNow().AddSeconds(AppOpenAdLifeSeconds);
        ThrowOnAppOpenAdLoadedEvent(loaded);
    });
}

// An ad loaded at 10:00 expires at 14:00, and at exactly 14:00 it is no longer ready.
bool QIVAdmob::IsAppOpenAdReady() const { return IsReady(mAppOpen) && Clock::LocalNow() < mAppOpenAdExpireTime; }

void QIVAdmob::ShowAppOpenAd() {
    if (!IsAppOpenAdReady()) {
        Log("App open ad not ready to show  ");
        return;
    }
    ads::FullScreenAd& ad = *mAppOpen.Loaded;
    // Both handlers are attached before Show, so that an immediate failure is not missed.
    ad.OnClosed.Subscribe(Queued([this] { LoadAppOpenAd({}); }));
    ad.OnFailedToOpen.Subscribe(Queued([this](const std::string& error) {
        Log::Error("App open ad failed to open full screen content with error : {}", error);
        LoadAppOpenAd({});
    }));
    ad.Show();
}

void QIVAdmob::OnAppStateChanged(bool inForeground) {
    RunOnTheUpdate([this, inForeground] {
        // Permission is checked when the queue runs, so a change made since the app came forward
        // counts.
        if (inForeground && Config::Game::Ads::CanShowAppOpenAds()) {
            ShowAppOpenAd();
        }
    });
}

void QIVAdmob::ShowBanner(const std::string& position) {
    RunOnTheUpdate([this, position] { PlaceBanner(position); });
}

void QIVAdmob::HideBanner() {
    RunOnTheUpdate([this] { RemoveBanner(); });
}

void QIVAdmob::PlaceBanner(const std::string& position) {
    const auto* known = std::ranges::find_if(BannerPlaces, [&](const auto& row) { return row.first == position; });
    if (known == std::end(BannerPlaces)) {
        Log(fmt::format("Unknown banner position '{}'. Falling back to top.", position));
        known = BannerPlaces;
    }
    // Going from "top" to "topright" rebuilds the banner, while asking for the same place again
    // keeps the view and only repeats the height of a loaded ad.
    if (mBannerView && mBannerPosition != known->second) {
        RemoveBanner();
    }
    if (mBannerView) {
        if (mBannerAdLoaded) {
            ReportBannerHeight();
        }
        return;
    }
    mBannerPosition = known->second;
    mBannerView = std::make_unique<ads::BannerSlot>(mBannerID, mBannerPosition);
    ReportBannerHeight();
    mBannerView->OnPaid.Subscribe(
        Queued([this](const ads::Revenue& revenue) { ReportRevenue(revenue, mBannerID, "Banner_ad"); }));
    mBannerView->OnLoaded.Subscribe(Queued([this, view = Ref(mBannerView.get())](bool loaded) {
        // A report can still be queued when its banner is removed. Without this test it would set
        // the loaded flag on behalf of the banner that followed.
        if (view) {
            mBannerAdLoaded = loaded;
            ReportBannerHeight();
        }
    }));
    mBannerView->Load();
}

void QIVAdmob::RemoveBanner() {
    mBannerView.reset();
    // Cleared before the report below, which then gives a height of 0.
    mBannerAdLoaded = false;
    ReportBannerHeight();
}

void QIVAdmob::ReportBannerHeight() {
    // Rounded up so that the space kept free is never too small: 50.2 pixels become 51.
    ThrowOnBannerHeightPixelsChanged(mBannerAdLoaded ? int(std::ceil(ads::AdBanner::HeightPixels())) : 0);
}

} // namespace vx
