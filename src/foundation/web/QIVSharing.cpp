/*
 * Hands the joined subject and text to Links::Share under an exception guard, and tests whether a
 * text parses as a web address.
 */
#include "foundation/web/QIVSharing.h"

#include "engine/web/Url.h"
#include "foundation/Texts.h"
#include "foundation/scheduling/SafeExecutor.h"
#include "platform/links/Links.h"

namespace vx::QIVSharing {

void Share(const std::string& /*headline*/, const std::string& subject, const std::string& text) {
    // Capturing by reference is enough, because Guard runs the action before it returns.
    SafeExecutor::Guard("Share Exception", [&] { Links::Share(std::string(Texts::Trim(subject + '\n' + text))); });
}

bool IsShareTextUrl(std::string_view text) {
    const std::optional<Url> url = Url::Parse(Texts::Trim(text));
    return url && url->IsWeb();
}

} // namespace vx::QIVSharing
