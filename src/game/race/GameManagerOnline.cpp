// An online race: two cars, the wait until both players are ready, the ways it can end, and the rematch.
#include "game/race/GameManager.h"

#include "contracts/IVehicleControlInterface.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "foundation/QIVUtils.h"
#include "foundation/config/Multiplayer.h"
#include "foundation/config/Switches.h"
#include "foundation/timers/GameSpeed.h"
#include "foundation/web/URLLoader.h"
#include "game/hud/Hud.h"
#include "game/race/GameOverInfo.h"
#include "game/race/RaceMode.h"
#include "game/race/RaceRules.h"
#include "localisation/LocalizedStringBuilder.h"
#include "multiplayer/MultiplayerManager.h"
#include "multiplayer/MultiplayerModeManager.h"
#include "multiplayer/sync/CarEntity.h"
#include "multiplayer/sync/RtmPlayerSync.h"
#include "multiplayer/sync/RtmView.h"
#include "player/PlayerData.h"
#include "services/games/GameServiceInterface.h"
#include "vehicle/opponent/OpponentVehicleController.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

namespace {

using Config::Game::GameOverInfo;
using Words = LocalizedStringBuilder;

constexpr size_t PlateLength = 12;
/// Real seconds that a finished player waits for the opponent's time. It comes within the difference of the two
/// starts and a message's way, a second or two at 300 ms each way; an opponent who is gone is noticed sooner.
constexpr float OpponentTimeWaitSeconds = 15;

MultiplayerManager& Room() { return MultiplayerManager::Instance(); }

/// Both games give the leader's car view 1 and the inner lane, and the other car view 2 and the outer one.
struct Seat {
    int Lane;
    uint8_t ViewId;
};
constexpr Seat LeaderSeat{2, 1};
constexpr Seat GuestSeat{3, 2};

void Connect(Object& car, const Seat& seat, bool isLocal) {
    const BuildScope whole;
    car.Add<CarEntity>().SetIsLocal(isLocal);
    car.Add<RtmView>().SetViewId(seat.ViewId);
    car.Add<RtmPlayerSync>();
}

std::string ShownName(const RtmParticipant& participant, const std::string& fallback) {
    return participant.Name.empty() ? fallback : Utf8::ToUpper(participant.Name);
}

} // namespace

void GameManager::LoadOnlineCars() {
    const bool isSimulated = Config::Game::Multiplayer::SimulationEnabled();
    const bool leads = !isSimulated && Room().IsLeader();
    const Seat own = leads ? LeaderSeat : GuestSeat;
    const Seat other = leads ? GuestSeat : LeaderSeat;
    SeedPicks(isSimulated ? Random::Range(0, PickSeedCount) : Room().ObviousRandomSeed);

    const auto goOnWithBoth = [this] {
        if (PlayerVehicle && OpponentVehicle) {
            LoadTraffic(0.4f);
        }
    };
    LoadCar(GameScenario::Instance().Vehicle(), own.Lane, [=, this](Object& car) {
        PlayerVehicle = car;
        Connect(car, own, true);
        goOnWithBoth();
    });
    LoadCar(GameScenario::Instance().OpponentVehicle(), other.Lane, [=, this](Object& car) {
        OpponentVehicle = car;
        Connect(car, other, false);
        OpponentVehicleSetup(car);
        goOnWithBoth();
    });
}

void GameManager::OpponentVehicleSetup(Object& vehicle) {
    OpponentVehicleController& puppet = OpponentVehicleController::Convert(vehicle);
    mOpponentVehicleController = puppet;
    const RtmParticipant& opponent = Room().Opponent();
    if (!opponent.Name.empty()) {
        puppet.SetPlate(std::string(Utf8::CutToLength(opponent.Name, PlateLength)));
    }
    puppet.SetBodyColor(opponent.BodyColor);
    puppet.SetRimColor(opponent.RimColor);

    if (Object* arrow = QIVUtils::LoadItem("MultiplayerVehicleArrow")) {
        Object& body = puppet.MainCollider->Owner();
        const Vec3 half = puppet.MainCollider->Size() * body.LocalScale() * 0.5f;
        arrow->SetParent(&body);
        arrow->SetLocalPosition({0, half.y, half.z});
    }
}

void GameManager::BeginOnlineRace() {
    GameOverInfo::Instance().ResetMultiplayer();
    PauseRace(false);
    mUIManager->StartTimer->Hide(0, 0);
    mUIManager->HideGamePlayMenu(true, 0, 0);
    FillStartMenu();

    UIMultiplayerStartMenu& menu = *mUIManager->MultiplayerStartMenu;
    const Action buyNitro = [this, &menu] {
        BuyNitro();
        menu.SetPlayerNitro(true, false);
    };
    const Action ready = [this, &menu] {
        menu.SetPlayerState(true);
        Room().SendReady();
        StartMultiplayerRace();
    };
    menu.Show(
        buyNitro, ready, [this](bool isFree) { EndMultiplayerGame(true, !isFree, true); },
        [this, &menu] {
            menu.SetOpponentNitro(mOpponentVehicleController && mOpponentVehicleController->GetNitroLevel() > 0);
        });

    MultiplayerManager& room = Room();
    room.OnPeerDisconntectedEvent.Subscribe(this, &GameManager::OnPeerDisconnected);
    room.OnConnectionLostEvent.Subscribe(this, &GameManager::OnConnectionLost);
    room.OnLoadGameEvent.Subscribe(this, &GameManager::ReloadGameMultiplayer);
    room.OnOppenentReadyEvent.Subscribe(this, &GameManager::OnOpponentReadyToRace);
    room.OnOppenentFinishedEvent.Subscribe(this, &GameManager::OnOpponentFinished);
    room.OnOppenentRaceAgainEvent.Subscribe(this, &GameManager::OnOppenentRaceAgain);
    ShowBothInRace();
    mMultiplayerModeManager->OnCompletedEvent.Subscribe(this, &GameManager::OnMultiplayerGameFinish);
    mMultiplayerModeManager->Init(mUIManager->CarrierMultiGauge.Get(), mVehicleControlInterface.Get(),
                                  mOpponentVehicleController.Get());

    // Nobody was listening while the scene loaded.
    DelayedInvoke().InvokeNextFrame(this, [this] {
        if (!Room().Player().InRoom) {
            OnConnectionLost();
        } else if (!Room().Opponent().InRoom) {
            OnPeerDisconnected();
        }
    });
}

void GameManager::FillStartMenu() {
    UIMultiplayerStartMenu& menu = *mUIManager->MultiplayerStartMenu;
    const RtmParticipant& opponent = Room().Opponent();
    const GameServiceInterface& account = GameServiceInterface::Instance();
    const auto& guestPicture = Room().AvatarGuestTexture;
    menu.SetPlayerNitro(GameScenario::Instance().UseNitro, PlayerData::Instance().Gold.Get() > 0);
    menu.SetPlayerState(false);
    menu.SetOpponentNitro(mOpponentVehicleController->GetNitroLevel() > 0);
    menu.SetOpponentState(opponent.IsReady);
    menu.SetPlayer(Room().Player(), ShownName(Room().Player(), account.PlayerName()));
    menu.SetOpponent(opponent, ShownName(opponent, Words::Guest()));
    menu.SetPlayerAvatar(account.PlayerAvatarTexture() ? account.PlayerAvatarTexture() : guestPicture);
    menu.SetOpponentAvatar(guestPicture);
    if (!opponent.AvatarURL.empty()) {
        URLLoader::Instance().LoadTexture(opponent.AvatarURL,
                                          [page = Ref(menu)](const std::shared_ptr<Texture>& picture) {
                                              if (page && picture) {
                                                  page->SetOpponentAvatar(picture);
                                              }
                                          });
    }
}

void GameManager::OnOpponentReadyToRace() {
    Room().OnOppenentReadyEvent.Unsubscribe(this);
    mUIManager->MultiplayerStartMenu->SetOpponentState(Room().Opponent().IsReady);
    mUIManager->MultiplayerStartMenu->SetFreeQuitState(false);
    StartMultiplayerRace();
}

void GameManager::StartMultiplayerRace() {
    const auto isSet = [](const RtmParticipant& each) { return each.IsReady && each.InRoom; };
    if (mRaceEnded || !isSet(Room().Player()) || !isSet(Room().Opponent())) {
        return;
    }
    GameSpeed::Release(GameSpeed::EHolder::eRacePause);
    mVehicleControlInterface->InitVehicle(true);
    mVehicleControlInterface->StartRace(false);
    mOpponentVehicleController->StartRace();
    mVehicleManager->SetPausedState(false);
    mUIManager->MultiplayerStartMenu->SetStartingRaceState(true, [this] {
        Room().SendStartInfo();
        OnRaceStarted();
    });
}

// The race is decided on race time, and not on who crossed first: each game starts when it hears of the other's
// ready, so their clocks differ by as much as a message takes, and so may the order in which they cross. A game that
// finishes therefore waits for the other's time. The other sends it when it finishes, or, when its clock passes the
// time that it heard without a finish, its race time then, which can only lose. Both games then compare the same two
// times. Only an opponent who goes quiet cuts the wait short.
//
// A game whose link fails cannot hear the other's time, and the other hears only that it left. Both decide from what
// the finished one's finish did: one that went out while the link lived reached the other, which loses to it, and the
// finished game wins as against a time that never came; one that was lost with the link never came, and the game that
// is left wins as against an opponent who left. A time that crossed the finish in the last round trip before the
// link failed is the one case where the two may differ.

void GameManager::OnMultiplayerGameFinish() {
    Room().SendFinishInfo(RaceTime());
    if (Room().Opponent().FinishTime != RtmParticipant::NOT_FINISHED || !Room().Opponent().InRoom) {
        EndMultiplayerGame(false, false, false);
        return;
    }
    mGameState = EGameState::eBeforeGameOver;
    mUIManager->HideGamePlayMenu(true);
    mUIManager->Reset();
    PauseRace(false);
    mOpponentTimeWait.InvokeLater(this, OpponentTimeWaitSeconds, [this] { EndMultiplayerGame(false, false, false); });
}

void GameManager::OnOpponentFinished() {
    if (Room().Player().FinishTime != RtmParticipant::NOT_FINISHED) {
        Room().OnOppenentFinishedEvent.Unsubscribe(this);
        EndMultiplayerGame(false, false, false);
    } else {
        ConcedeIfBeaten();
    }
}

// Each frame until the race is paid. The opponent's finish that awaited its car may be carried to the line by the time
// since its last believed state alone, as a car that stands past its line reports no more; and a race clock that
// passes the opponent's time concedes.
void GameManager::TickOnline() {
    if (!mRaceEnded) {
        Room().TakeProvenOpponentFinish();
    }
    ConcedeIfBeaten();
}

void GameManager::ConcedeIfBeaten() {
    const float opponent = Room().Opponent().FinishTime;
    if (mRaceEnded || Room().Player().FinishTime != RtmParticipant::NOT_FINISHED || RaceTime() <= opponent) {
        return;
    }
    Room().OnOppenentFinishedEvent.Unsubscribe(this);
    Room().SendFinishInfo(RaceTime());
    GameOverInterstitials();
}

void GameManager::OnPeerDisconnected() {
    const bool hadStarted = mGameState != EGameState::eNothing;
    WithdrawRematch();
    mUIManager->mGameOverManager->SetOpponentStatus(hadStarted ? Words::LeftRace() : Words::Cancelled());
    // An opponent who finished and then left has decided as against a time that never came: ours loses to theirs.
    if (!mRaceEnded && !mPlayerVehicleCrashedNonInfiniteMode) {
        EndMultiplayerGame(false, false, !hadStarted);
    }
}

void GameManager::OnConnectionLost() {
    WithdrawRematch();
    mUIManager->mGameOverManager->SetPlayerStatus(Words::LeftRace());
    mFinishOutlivedLink =
        Room().Player().FinishTime != RtmParticipant::NOT_FINISHED && Room().IsOwnFinishAcknowledged();
    EndMultiplayerGame(false, false, !mFinishOutlivedLink);
}

void GameManager::EndMultiplayerGame(bool quitRoom, bool penalty, bool cancelled) {
    if (quitRoom) {
        mUIManager->mGameOverManager->SetPlayerStatus(Words::LeftRace());
        WithdrawRematch();
        Room().LeaveRoomAndDisconnect();
    }
    // The first cause stands.
    if (!mRaceEnded) {
        GameOverInfo::Instance().QuitPenaltyMultiplayer = penalty;
        GameOverInfo::Instance().MultiplayerCancelled = cancelled;
        GameOverInterstitials();
    }
}

bool GameManager::HasWonOnline() const {
    const auto time = [](const RtmParticipant& participant) {
        return participant.FinishTime == RtmParticipant::NOT_FINISHED ? std::nullopt
                                                                      : std::optional(participant.FinishTime);
    };
    const RtmParticipant& player = Room().Player();
    const RtmParticipant& opponent = Room().Opponent();
    // An opponent whose finish stands counts as present, whether it stayed or not, and so do we once ours has gone out.
    return RaceRules::WinsOnline({.Own = time(player),
                                  .Opponent = time(opponent),
                                  .IsInRoom = player.InRoom || mFinishOutlivedLink,
                                  .IsOpponentInRoom = opponent.InRoom || time(opponent).has_value(),
                                  .IsCancelled = GameOverInfo::Instance().MultiplayerCancelled,
                                  .Leads = Room().IsLeader()});
}

void GameManager::FinishOnlineRace() {
    GameOverInfo& info = GameOverInfo::Instance();
    info.isMultiplayerRace = true;
    info.MultiplayerWin = mIWinMultiplayer;
    info.PlayerName = ShownName(Room().Player(), Words::Guest());
    info.OpponentName = ShownName(Room().Opponent(), Words::Guest());
    info.PlayerVehicleName = Room().Player().VehicleName;
    info.OpponentVehicleName = Room().Opponent().PaintedPicture();
    info.PlayerAvatar = mUIManager->MultiplayerStartMenu->Player.Avatar->GetTexture();
    info.OpponentAvatar = mUIManager->MultiplayerStartMenu->Opponent.Avatar->GetTexture();
    if (mIWinMultiplayer) {
        mAnalytics.SendLevelComplete(1);
    } else {
        mAnalytics.SendLevelFail(info.MultiplayerCancelled ? "cancelled" : "lost");
    }
}

void GameManager::ShowBothInRace() {
    mUIManager->mGameOverManager->SetOpponentStatus(Words::InRace());
    mUIManager->mGameOverManager->SetPlayerStatus(Words::InRace());
}

void GameManager::WithdrawRematch() {
    mUIManager->mGameOverManager->SetRaceAgainState(false);
    mUIManager->mGameOverManager->HideRaceAgainButton();
}

void GameManager::OnRaceAgainButtonClicked() {
    if (Room().Player().RaceAgain) {
        return;
    }
    mUIManager->mGameOverManager->SetPlayerStatus(Words::RaceAgain());
    Room().SendRaceAgain();
    WithdrawRematch();
    RaceAgainMultiplayer();
}

void GameManager::OnOppenentRaceAgain() {
    Room().OnOppenentRaceAgainEvent.Unsubscribe(this);
    mUIManager->mGameOverManager->SetOpponentStatus(Words::RaceAgain());
    RaceAgainMultiplayer();
}

void GameManager::RaceAgainMultiplayer() {
    if (Room().Player().RaceAgain && Room().Opponent().RaceAgain) {
        Room().SendRoomSetup();
    }
}

void GameManager::ReloadGameMultiplayer() {
    if (BeginExit()) {
        Config::Game::Multiplayer::ConsecutiveRaceCount += 1;
        GameScenario::Instance().UseNitro = false;
        LoadGame();
    }
}

} // namespace vx
