/*
 * Registers a car's id with the link and sends its states under that id; without a link the id is
 * still kept, but states are dropped.
 */
#include "multiplayer/sync/RtmView.h"

#include "multiplayer/NetworkUtils.h"

namespace vx {

void RtmView::SetViewId(uint8_t id) {
    mViewId = id;
    if (RtmInterface* link = NetworkUtils::Rtm()) {
        link->UpdateViewDictionary(*this);
    }
}

void RtmView::Serialize(const RtmMessages::PlayerState& state) const {
    if (RtmInterface* link = NetworkUtils::Rtm()) {
        link->SendToAll(false, state, mViewId);
    }
}

} // namespace vx
