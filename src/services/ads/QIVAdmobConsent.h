// Brings the player's consent up to date before the ad network starts, with the platform's form if one is needed.
#pragma once

#include "foundation/scheduling/MainThreadQueues.h"
#include "platform/consent/Consent.h"

namespace vx {

class QIVAdmobConsent final : public UpdateDisptacher {
public:
    /// It ends with its scene.
    static QIVAdmobConsent& Instance();
    static bool IsDestroyed();

    /// Answers once, with whether ads may be requested. An earlier consent still counts when the platform fails.
    void RequestConsent(bool hasInternetConnection, std::function<void(bool canRequestAds)> onConsent);
    bool PrivacyOptionsRequired() const { return Consent::IsRequired(); }
    void ShowPrivacyOptions(std::function<void(bool succeeded)> onComplete);
    static void LogConsentState(std::string_view phase);

    void OnUpdate() override { TickUpdateDispatcher(); }

private:
    Consent::Done Queued(std::string_view step, std::function<void(bool ok)> then);
};

} // namespace vx
