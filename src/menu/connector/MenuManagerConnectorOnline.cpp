// Finds an opponent: a friend by a room's code, or anyone, among cars of the same tier at first.
#include "foundation/config/Game.h"
#include "foundation/config/Multiplayer.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/connector/MenuManagerConnector.h"
#include "multiplayer/MultiplayerManager.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"
#include "player/VehicleInfo.h"
#include "services/games/GameServiceInterface.h"
#include "ui/dialogs/UIMessageBox.h"
#include "ui/sound/SoundController.h"

#include <fmt/format.h>

namespace vx {

namespace {

using Config::Game::ExternalPause;
using Say = LocalizedStringBuilder;

constexpr int NoCountdown = -1;
// Seconds.
constexpr float TierStep = 2; ///< Each lower tier is searched for this much less.
constexpr float FailureDelay = 0.3f;
constexpr float RaceStartDelay = 1;

MultiplayerManager& Online() { return MultiplayerManager::Instance(); }

void LeaveRoom() { Online().LeaveRoom(false); }

bool IsRandomSearch() { return GameScenario::Instance().MultiRaceType() == GameScenario::EMultiRaceType::eRANDOM; }

int TierOfCar() {
    const VehicleInfo* car = VehicleInfo::GetVehicleInfoByName(GameScenario::Instance().Vehicle());
    return car && RemoteConfig::Instance().smartMatchMaking() ? car->Tier : 0;
}

void ShowPleaseWait(const std::string& inviter) {
    UIMessageBox::Instance().ShowWithOneButton(Say::MultiPlayerRace(), Say::PleaseWaitForConnection(inviter),
                                               Say::Cancel(), LeaveRoom, LeaveRoom);
}

} // namespace

void MenuManagerConnector::WireOnline() {
    View().OnSearchMultiplayerGameEvent.Subscribe(this, &MenuManagerConnector::StartSearch);
    View().OnCancelMultiplayerSearchEvent.Subscribe(this, &MenuManagerConnector::CancelSearch);
    View().OnMultiplayerCheckCreditsEvent.Subscribe(this, [](const std::function<void(bool)>& answer) {
        if (answer) {
            answer(true);
        }
    });

    MultiplayerManager& online = Online();
    online.AvatarGuestTexture = AvatarGuestTexture;
    online.OnRoomConnectedEvent.Subscribe(this, [this] { mMatchMakingCarTierTimer.Stop(); });
    online.OnLeftRoomSilentEvent.Subscribe(this, [this] {
        if (mIsSearching) {
            SearchTier(mMatchMakingCarTier - 1, mMatchMakingCarTierTimer.Interval() - TierStep);
        }
    });
    online.OnLoadGameEvent.Subscribe(this, &MenuManagerConnector::OnRoomSetUp);
    online.OnInvitationReceivedEvent.Subscribe(this, &MenuManagerConnector::OnInvitationReceived);
    ListenToRoom();

    mMatchMakingCarTierTimer.OnTick.Subscribe(this, [] { Online().LeaveRoom(true); });
    mMatchMakingTimer.OnTick.Subscribe(this, [] {
        if (!ExternalPause) {
            LeaveRoom();
        }
    });
    mMatchMakingTimer.OnIntegerSubTick.Subscribe(this, [this](int seconds) {
        if (!ExternalPause && !IsRandomSearch()) {
            View().SetMultiplayerSearchingTime(seconds);
        }
    });
}

void MenuManagerConnector::ListenToRoom() {
    // The manager drops these two once a room is set up, so each search subscribes anew.
    MultiplayerManager& online = Online();
    online.OnPeerDisconntectedEvent.Unsubscribe(this);
    online.OnPeerDisconntectedEvent.Subscribe(this, [this] {
        Online().AbandonRoom();
        FailSearch();
    });
    online.OnLeftRoomEvent.Unsubscribe(this);
    online.OnLeftRoomEvent.Subscribe(this, [this] {
        UIMessageBox::Instance().CloseWidget();
        FailSearch();
    });
}

void MenuManagerConnector::StartSearch(const std::string& roomCode) {
    if (ExternalPause) {
        return;
    }
    EndSearch();
    ListenToRoom();
    mIsSearching = true;
    // Whoever is met, the search lasts until their set-up has come: a game that takes the seat and says nothing more
    // would otherwise hold the player for good. A random search shows no countdown.
    mMatchMakingTimer.Start(this);
    if (IsRandomSearch()) {
        // The shortened interval of an earlier fallback holds for as long as this menu does.
        return SearchTier(TierOfCar(), mMatchMakingCarTierTimer.Interval());
    }
    View().SetMultiplayerSearching(Say::WaitingOpponent(), true);
    View().SetMultiplayerSearchingTime(int(std::ceil(mMatchMakingTimer.Interval())));
    JoinRoom(MultiplayerManager::FriendRace, roomCode);
}

void MenuManagerConnector::SearchTier(int tier, float seconds) {
    mMatchMakingCarTier = tier;
    View().SetMultiplayerSearching(Say::SearchingOpponent(), true);
    View().SetMultiplayerSearchingTime(NoCountdown);
    JoinRoom(MultiplayerManager::RandomRace, tier > 0 ? fmt::format("rnd/AllP/Car{}", tier) : "rnd/AllP");
    // After the room is asked for: a timer of no time left expires as it starts, and leaves the room at once.
    if (tier > 0) {
        mMatchMakingCarTierTimer.SetInterval(seconds);
        mMatchMakingCarTierTimer.Start(this);
    }
}

void MenuManagerConnector::JoinRoom(int kind, const std::string& roomName) const {
    const GameServiceInterface& services = GameServiceInterface::Instance();
    const bool known = services.IsAuthenticated();
    Online().CreateRoom(kind, roomName, known ? services.PlayerName() : "", known ? services.PlayerAvatarURL() : "");
}

void MenuManagerConnector::EndSearch() {
    mIsSearching = false;
    mSearchOutcome.Cancel();
    for (QIVTimer* timer : {&mMatchMakingCarTierTimer, &mMatchMakingTimer}) {
        timer->Stop();
        timer->Reset();
    }
}

void MenuManagerConnector::FailSearch() {
    // A connect that fails while the road is being chosen is tried again, and reported, by the search.
    if (!mIsSearching) {
        return;
    }
    EndSearch();
    mSearchOutcome.InvokeLater(this, FailureDelay, [this] {
        GiveCreditsBack();
        View().SetMultiplayerSearching(Say::FailedTryAgain(), false);
        View().SetMultiplayerSearchingTime(NoCountdown);
        View().SetNextButtonState(true);
    });
}

void MenuManagerConnector::CancelSearch() {
    EndSearch();
    Online().AbandonRoom();
    GiveCreditsBack();
}

void MenuManagerConnector::OnRoomSetUp() {
    if (ExternalPause) {
        return;
    }
    EndSearch();
    SelectMultiplayerMode();
    Config::Game::Multiplayer::ConsecutiveRaceCount = 0;
    mSearchOutcome.InvokeLater(this, RaceStartDelay, [this] { View().LoadGame(); });
}

void MenuManagerConnector::TakeCredits() {
    Saved<int>& coins = PlayerData::Instance().MultiPlayerRaceCoin;
    coins.Add(-1);
    View().SetCredits(coins.Get(), true, false, 0.3f);
    SoundController::Instance().PlayCashRegisterSound();
    mCreditsTaken = true;
}

void MenuManagerConnector::GiveCreditsBack() {
    if (std::exchange(mCreditsTaken, false)) {
        DelayedInvoke(this, FailureDelay, [this] {
            Saved<int>& coins = PlayerData::Instance().MultiPlayerRaceCoin;
            coins.Add(1);
            View().SetCredits(coins.Get(), true, true, 0.5f);
        });
    }
}

void MenuManagerConnector::OnInvitationReceived(const std::string& inviter, bool shouldAccept) {
    if (ExternalPause) {
        return;
    }
    if (!shouldAccept) {
        return ShowPleaseWait(inviter);
    }
    const auto accept = [this, inviter] {
        Online().AcceptInvitation();
        DelayedInvoke(this, 0.2f, [inviter] { ShowPleaseWait(inviter); });
    };
    UIMessageBox::Instance().ShowWithTwoButton(Say::Invitation(), Say::YouHaveBeenInvited(inviter), Say::Accept(),
                                               Say::Decline(), accept, LeaveRoom);
}

} // namespace vx
