// Loading and showing interstitials and rewarded ads, which differ only in how they end.
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "foundation/QIVAnalytics.h"
#include "services/ads/network/QIVAdmob.h"

namespace vx {
namespace {

/// The notice of a reward may trail that of the close by this much.
constexpr float RewardGraceSeconds = 0.2f;

} // namespace

void QIVAdmob::LoadInterstitialAd(Answer onLoad) {
    // The caller's callback goes into the base-class slot and Load gets a mere forwarder, so
    // ClearInterstitialLoadedActions, or a show that opens or ends, can still drop it while the
    // request runs.
    RunOnTheUpdate([this, onLoad = std::move(onLoad)] {
        mOnInterstitialLoadedAction = onLoad;
        Load(mInterstitial, [this](bool loaded) { ThrowOnInterstitialLoadedEvent(loaded); });
    });
}

void QIVAdmob::LoadRewardedVideoAd(Answer onLoad) {
    RunOnTheUpdate([this, onLoad = std::move(onLoad)] {
        mOnRewardedLoadedAction = onLoad;
        Load(mRewarded, [this](bool loaded) { ThrowOnRewardedVideoLoadEvent(loaded); });
    });
}

bool QIVAdmob::RewardedOptionAvailable(std::string_view placement) {
    const bool ready = IsRewardedVideoAdReady();
    if (ready) {
        QIVAnalytics::Instance().SendKeyValueEvent(fmt::format("rewarded_option_available for {}", placement), 1);
    }
    return ready;
}

void QIVAdmob::Load(Unit& unit, const Answer& answer) {
    // While a request for this unit runs, or before initialization, the answer is false at once
    // and a held ad stays where it is.
    if (!mInitialized || unit.Requested) {
        answer(false);
        return;
    }
    unit.Loaded.reset();
    unit.Requested = true;
    ads::HouseAds::Load(
        unit.Format, unit.Id,
        Queued([this, &unit, answer](const std::shared_ptr<ads::FullScreenAd>& ad, const std::string& error) {
            unit.Requested = false;
            unit.Loaded = ad;
            if (!ad) {
                Log("Ad failed to load with error: " + error);
            }
            answer(ad != nullptr);
        }));
}

void QIVAdmob::Present(Unit& unit) {
    // With nothing to show, the end is reported all the same: that clears the base class's showing
    // flag and answers the pending dismiss action.
    if (!IsReady(unit)) {
        ReportEnd(unit, false);
        return;
    }
    // The ad leaves Loaded, so the next one can be requested while this one is on the screen; Load
    // resets Loaded and does not touch Showing.
    unit.Showing = std::move(unit.Loaded);
    unit.Silence.Arm(*this, SilentShowSeconds, [this, &unit] { EndShow(unit); });
    Follow(unit);
    // The Ref is tested when the queue runs: for an ad that is gone by then, the sound stays on
    // and nothing is shown.
    RunOnTheUpdate([this, &unit, ad = Ref(unit.Showing.get())] {
        if (ad) {
            Mute(unit);
            ad->Show();
        }
    });
}

void QIVAdmob::Follow(Unit& unit) {
    ads::FullScreenAd& ad = *unit.Showing;
    // A report may still be in the queue when its show is abandoned, and must not touch the next one.
    const auto whileShowing = [this, shown = Ref(ad)](auto handler) {
        return Queued([shown, handler](const auto&... args) {
            if (shown) {
                handler(args...);
            }
        });
    };
    const bool rewarded = unit.Format == ads::Format::eRewarded;
    ad.OnOpened.Subscribe(
        whileShowing([this, rewarded] { rewarded ? ThrowOnRewardedShown() : ThrowOnInterstitialShown(); }));
    ad.OnPaid.Subscribe(
        whileShowing([this, &unit](const ads::Revenue& paid) { ReportRevenue(paid, unit.Id, unit.RevenueName); }));
    ad.OnRewardEarned.Subscribe(whileShowing([this] { mRewardSucceeded = true; }));
    ad.OnClosed.Subscribe(whileShowing([this, &unit] { OnClosed(unit); }));
    ad.OnFailedToOpen.Subscribe(whileShowing([this, &unit, rewarded](const std::string& error) {
        if (rewarded) {
            Log::Error("Rewarded ad failed to open full screen content with error : {}", error);
        } else {
            Log("QIVAdmob Interstitial ad failed to open full screen content: " + error);
        }
        EndShow(unit);
    }));
}

void QIVAdmob::OnClosed(Unit& unit) {
    if (unit.Format == ads::Format::eRewarded) {
        Unmute(unit);
        // mRewardSucceeded is read when the timer fires, not here. With a close at 10.0 s, a
        // reward at 10.1 s still counts, as the show ends at 10.2 s.
        unit.Silence.Arm(*this, RewardGraceSeconds, [this, &unit] { EndShow(unit, mRewardSucceeded); });
    } else {
        EndShow(unit);
    }
}

void QIVAdmob::EndShow(Unit& unit, bool watched) {
    // Close, failure and timeout may each get here; the first empties Showing and the later ones
    // do nothing. The sound is back and the unit is free before ReportEnd runs the caller's code,
    // which may ask for the next show.
    if (unit.Showing) {
        unit.Showing.reset();
        unit.Silence.Cancel();
        Unmute(unit);
        ReportEnd(unit, watched);
    }
}

void QIVAdmob::ReportEnd(const Unit& unit, bool watched) {
    if (unit.Format == ads::Format::eRewarded) {
        // Cleared before the callbacks run, so that a show started from them does not inherit this
        // reward.
        mRewardSucceeded = false;
        ThrowOnRewardedVideoWatchedEvent(watched);
    } else {
        ThrowOnInterstitialDismissed();
    }
}

// Only the show that lowered the volume puts it back: any other would restore a value that it never saved.

void QIVAdmob::Mute(const Unit& unit) {
    // An overlapping second show must not get in here: it would save the 0 set by the first as the
    // volume to restore.
    if (!mMutedFor) {
        mMutedFor = unit.Format;
        mPrevVolume = AudioListener::Volume();
        AudioListener::SetVolume(0);
    }
}

void QIVAdmob::Unmute(const Unit& unit) {
    // A rewarded show comes here at its close and again from EndShow; the second time mMutedFor no
    // longer matches and nothing happens.
    if (mMutedFor == unit.Format) {
        mMutedFor.reset();
        AudioListener::SetVolume(mPrevVolume);
    }
}

} // namespace vx
