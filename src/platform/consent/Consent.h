// The player's consent to ads. It is asked for only when the setting `consent.required` says so, and is then kept.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vx::Consent {

/// The error is empty on success.
using Done = std::function<void(const std::string& error)>;

void Refresh(Done done);
void AskIfRequired(Done done);
/// Shows the form whatever was answered before.
void AskAgain(Done done);

bool IsRequired();
bool AllowsAds();
/// "NotRequired", "Required", "Given" or "Refused".
std::string_view Status();

} // namespace vx::Consent
