// Makes what a stranger says about themselves safe to show and to fetch.
#pragma once

#include <string>
#include <string_view>

namespace vx::PeerIdentity {

/// Valid UTF-8 without control characters or square brackets, so that it can neither hold markup nor complete any.
std::string SafeName(std::string_view name);
/// The address if it is a web address on a host of the setting `online.avatar_hosts`; otherwise empty.
std::string TrustedAvatar(const std::string& address);

} // namespace vx::PeerIdentity
