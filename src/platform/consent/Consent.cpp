/*
 * Looks up, asks for and stores the player's consent; the queries read the stored preference
 * together with the setting. Each request reports through Done in a later frame, even when there
 * is nothing to ask.
 */
#include "platform/consent/Consent.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "platform/PlatformCalls.h"
#include "platform/consent/ConsentForm.h"

namespace vx::Consent {
namespace {

constexpr std::string_view AnswerKey = "platform.consent";

bool IsAnswered() { return Preferences::Has(AnswerKey); }

} // namespace

void Refresh(Done done) {
    PlatformCalls::Answer(PlatformCall::eConsentUpdate,
                          [done = std::move(done)](bool ok) { done(ok ? "" : "the consent could not be looked up"); });
}

void AskIfRequired(Done done) {
    if (IsRequired() && !IsAnswered()) {
        AskAgain(std::move(done));
    } else {
        PlatformCalls::NextFrame([done = std::move(done)] { done({}); });
    }
}

void AskAgain(Done done) {
    PlatformCalls::Answer(PlatformCall::eConsentForm, [done = std::move(done)](bool ok) {
        if (!ok) {
            done("the form could not be shown");
            return;
        }
        OpenScreen<consent::ConsentForm>("ConsentForm", [done](bool agreed) {
            // A refusal is stored as 0 rather than left out: IsAnswered tests for the key alone,
            // so AskIfRequired does not ask again after a refusal.
            Preferences::SetInt(AnswerKey, agreed ? 1 : 0);
            Preferences::Save();
            // Called after the answer is stored, so that Status() and AllowsAds() already reflect
            // it.
            done({});
        });
    });
}

bool IsRequired() { return Settings::Flag("consent.required"); }

bool AllowsAds() { return !IsRequired() || Preferences::GetInt(AnswerKey) == 1; }

std::string_view Status() {
    if (!IsRequired()) {
        return "NotRequired";
    }
    return !IsAnswered() ? "Required" : AllowsAds() ? "Given" : "Refused";
}

} // namespace vx::Consent
