/*
 * Refreshes the consent state, shows the form if one is required, and then answers the caller.
 * Platform reports pass through Queued, which logs an error and moves the next step to this
 * component's update, so answers arrive only while it is being updated.
 */
#include "services/ads/QIVAdmobConsent.h"

#include "engine/core/Log.h"
#include "foundation/FindOrCreate.h"

namespace vx {
namespace {

constexpr std::string_view LogPrefix = "[AdMob Consent]";

Ref<QIVAdmobConsent> instance;

} // namespace

QIVAdmobConsent& QIVAdmobConsent::Instance() { return FindOrCreate<QIVAdmobConsent>(instance, "QIVAdmobConsent"); }

bool QIVAdmobConsent::IsDestroyed() { return !instance; }

void QIVAdmobConsent::RequestConsent(bool /*hasInternetConnection*/, std::function<void(bool)> onConsent) {
    // Ignores the step's own result and asks the platform for the consent now in force. A failed
    // refresh skips the form and comes straight here.
    const auto answer = [onConsent = std::move(onConsent)](bool) { onConsent(Consent::AllowsAds()); };
    Consent::Refresh(Queued(
        "Update", [this, answer](bool ok) { ok ? Consent::AskIfRequired(Queued("Form", answer)) : answer(ok); }));
}

void QIVAdmobConsent::ShowPrivacyOptions(std::function<void(bool)> onComplete) {
    if (PrivacyOptionsRequired()) {
        Consent::AskAgain(Queued("Privacy options", std::move(onComplete)));
    } else {
        // This answer comes inside the call, not through the queue.
        onComplete(true);
    }
}

void QIVAdmobConsent::LogConsentState(std::string_view phase) {
    Log::Info("{} phase={} status={} canRequestAds={} privacyOptions={}", LogPrefix, phase, Consent::Status(),
              Consent::AllowsAds(), Consent::IsRequired() ? "Required" : "NotRequired");
}

// An empty error means success. The step's name is kept as a view until the report arrives, so
// pass a literal.
Consent::Done QIVAdmobConsent::Queued(std::string_view step, std::function<void(bool)> then) {
    return [self = Ref(this), step, then = std::move(then)](const std::string& error) {
        if (!error.empty()) {
            Log::Warning("{} {} failed: {}", LogPrefix, step, error);
        }
        if (self) {
            self->RunOnTheUpdate([then, ok = error.empty()] { then(ok); });
        }
    };
}

} // namespace vx
