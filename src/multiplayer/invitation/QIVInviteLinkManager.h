// Reads the invitation link that the game was started with and those that arrive while it runs, and writes new ones.
#pragma once

#include "foundation/Singletons.h"
#include "multiplayer/invitation/InviteLinkParameters.h"

namespace vx {

class QIVInviteLinkManager final : public QIVSingleManager<QIVInviteLinkManager> {
public:
    /// Asks for the menu, prepared for an invitation race; the scene loader answers. It lasts for the run.
    static Event<>& OnLoadInvitationRace();

    /// After a link that arrived while the game was running.
    Event<> OnInviteLinkReceived;

    /// Making the manager has already read the launch link.
    void Initialize() const {}
    /// True if the link carries any pair. One that is no address leaves the last link's pairs as they are.
    bool HandleDeepLink(std::string_view url);
    /// Empty when the last link had none of that name.
    std::string GetInviteLinkParameter(std::string_view parameter) const { return mInviteLinks.Get(parameter); }
    static std::string InviteLink(const std::vector<std::pair<std::string, std::string>>& parameters = {});

    /// For a plug-in that delivers links itself. In the entry scene the link is left to the start-up.
    void OnNativeDeepLinkReceived(std::string_view url);
    static bool CanLoadInvitationRaceImmediately();
    void LoadInvitationRaceIfNeeded() const;

    void OnCreate() override;

private:
    void OnDeepLinkActivated(std::string_view url, bool mayLoad);

    InviteLinkParameters mInviteLinks;
};

} // namespace vx
