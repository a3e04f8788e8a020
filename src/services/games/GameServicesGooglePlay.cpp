/*
 * Carries sign-in, avatar, scores, achievements and the cloud save over to the platform, whose
 * answers mostly return through Queued and so are handled from the update queue. For the cloud
 * save, LoadGameDatasWithGMS_UI lets the player pick a slot, and OpenSlot and ReadSlot then fill
 * mOpenedSlot and the remembered bytes. From then on SaveGame writes to that slot and
 * LoadGameDatas applies those bytes. Until a slot has been opened, both answer false.
 */
#include "services/games/GameServicesGooglePlay.h"

#include "engine/core/Random.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/storage/Settings.h"
#include "foundation/QIVUtils.h"
#include "foundation/scheduling/MainThreadQueues.h"
#include "foundation/scheduling/SafeExecutor.h"
#include "foundation/web/URLLoader.h"
#include "platform/games/GameServices.h"
#include "player/PlayerData.h"

#include <fmt/format.h>

namespace vx {
namespace {

games::GameServices& Platform() { return games::GameServices::Current(); }

/// A handler for the platform that hands its answer to the queue.
template <class Handler> auto Queued(Handler handler) {
    return [handler](const auto& answer) {
        // The platform's answer is captured by copy, as the reference may be dead by the time the
        // queue runs.
        UpdateDistpatcherManager::Instance().RunOnTheUpdate([handler, answer] { handler(answer); });
    };
}

void Tell(const GameServiceInterface::Answer& callback, bool answer) {
    if (callback) {
        callback(answer);
    }
}

std::string DescribeProgress() {
    const PlayerData& player = PlayerData::Instance();
    return fmt::format("Cash : {}, Gold : {}, Multiplayer Race Coin : {}, Num of Cars : {}", player.Cash.Get(),
                       player.Gold.Get(), player.MultiPlayerRaceCoin.Get(), VehicleInfo::GetOwnedVehicleCount());
}

/// "Save" and seven digits.
std::string NewSlotName(const std::vector<std::string>& namesInUse) {
    std::string name;
    do {
        name = fmt::format("Save{}", Random::Range(1000000, 9999999));
    } while (std::ranges::count(namesInUse, name) > 0);
    return name;
}

/// Empty for a picture that only the GPU has; the picker then shows its own.
Database::Blob EncodeCover(const GameServiceInterface::Picture& cover) {
    const std::string png = cover && cover->GetKind() == Texture::Kind::eImage ? Png::Encode(cover->Pixels()) : "";
    return {png.begin(), png.end()};
}

} // namespace

void GameServicesGooglePlay::Initialize() {
    UpdateDistpatcherManager::Instance().Init();
    const std::vector<std::string> ids = Settings::List("games.leaderboard_ids");
    // Ids are matched to LeaderboardNames by position. With five ids the boards DRIVER to TIME_TWO
    // get one, and ReportScore ignores the other three; ids past the eighth are not mapped.
    for (size_t index = 0; index < std::min(ids.size(), LeaderboardNames.size()); ++index) {
        mLeaderBoardIDs[LeaderboardNames[index]] = ids[index];
    }
    Platform().Activate({ids, Settings::List("games.achievement_ids")});
}

void GameServicesGooglePlay::SignIn(Answer connectionState, bool silent) {
    const auto answer = Queued([this, connectionState = std::move(connectionState)](bool signedIn) {
        Tell(connectionState, signedIn);
        OnAuthenticatedEvent.Fire(signedIn);
        // Dropped whatever the outcome, so PlayerAvatarTexture falls back to the guest's picture
        // until FetchAvatar has a new one; a failed fetch leaves it at that.
        mPlayerAvatarTexture = nullptr;
        if (signedIn && !PlayerAvatarURL().empty()) {
            FetchAvatar();
        }
    });
    silent ? Platform().SignInSilently(answer)
           : Platform().SignInWithDialog(PlayerData::Instance().PlayerName.Get(), answer);
}

void GameServicesGooglePlay::FetchAvatar() {
    URLLoader::Instance().LoadTexture(PlayerAvatarURL(), Queued([this](const Picture& picture) {
                                          if (picture) {
                                              mPlayerAvatarTexture = picture;
                                              OnProfilePhotoReadyEvent.Fire(picture);
                                          }
                                      }));
}

void GameServicesGooglePlay::SignOut() {
    // No call goes to the platform, so IsAuthenticated keeps answering from its session; clearing
    // the picture is what makes PlayerAvatarTexture give the guest's.
    mPlayerAvatarTexture = nullptr;
    OnAuthenticatedEvent.Fire(false);
    OnProfilePhotoReadyEvent.Fire(GuestAvatarTexture());
}

bool GameServicesGooglePlay::IsAuthenticated() const { return Platform().SignedIn().has_value(); }

std::string GameServicesGooglePlay::PlayerName() const {
    return IsAuthenticated() ? Platform().SignedIn()->Name : PlayerData::Instance().PlayerName.Get();
}

std::string GameServicesGooglePlay::PlayerID() const {
    return IsAuthenticated() ? std::to_string(Platform().SignedIn()->Id) : "";
}

std::string GameServicesGooglePlay::PlayerAvatarURL() const {
    return IsAuthenticated() ? Platform().SignedIn()->AvatarAddress : "";
}

void GameServicesGooglePlay::ShowLeaderboardUI() { Platform().ShowLeaderboards(); }

void GameServicesGooglePlay::ShowAchievementsUI() { Platform().ShowAchievements(); }

void GameServicesGooglePlay::UnlockAchievement(const std::string& achievementID, Answer callback) {
    Platform().Unlock(achievementID, Queued([callback = std::move(callback)](bool ok) { Tell(callback, ok); }));
}

void GameServicesGooglePlay::ReportScore(std::string_view leaderboard, int64_t score) {
    if (const auto found = mLeaderBoardIDs.find(leaderboard); found != mLeaderBoardIDs.end()) {
        Platform().PostScore(found->second, score, [id = found->second](bool ok) {
            if (!ok) {
                QIVUtils::Log("GAME SERVICES REPORTSCORE ERROR " + id);
            }
        });
    }
}

void GameServicesGooglePlay::LoadGameDatasWithGMS_UI(SlotAnswer onLoaded) {
    using Kind = games::SlotChoice::Kind;
    // Forgotten before the picker opens: if the player closes it or a read fails, SaveGame has no
    // slot to write to, and the former slot is not taken up again.
    mOpenedSlot.reset();
    RememberSave({});
    const auto onChoice = [this, onLoaded = std::move(onLoaded)](const games::SlotChoice& choice) {
        if (choice.What != Kind::eChosen) {
            onLoaded({}, choice.What == Kind::eClosed ? "closed" : "error");
        } else if (choice.Name.empty()) {
            OpenSlot(NewSlotName(choice.NamesInUse), onLoaded);
        } else {
            OpenSlot(choice.Name, onLoaded);
        }
    };
    Platform().PickSlot({.Title = "Select saved game", .OnChoice = Queued(onChoice)});
}

void GameServicesGooglePlay::OpenSlot(const std::string& name, const SlotAnswer& onLoaded) {
    Platform().OpenSlot(name, Queued([this, onLoaded](const std::optional<games::Slot>& slot) {
                            if (!slot) {
                                onLoaded({}, "error");
                            } else if (slot->Description == games::Slot::Unwritten) {
                                // There is nothing to read. The remembered hash has been empty
                                // since the picker opened, so the first SaveGame finds a state
                                // with bytes in it changed.
                                mOpenedSlot = slot->Name;
                                onLoaded({}, "success");
                            } else {
                                ReadSlot(slot->Name, onLoaded);
                            }
                        }));
}

void GameServicesGooglePlay::ReadSlot(const std::string& name, const SlotAnswer& onLoaded) {
    Platform().ReadSlot(name, Queued([this, name, onLoaded](const std::optional<Database::Blob>& data) {
                            if (!data) {
                                onLoaded({}, "error");
                                return;
                            }
                            // AcceptSave calls back before it returns, which is why the lambda may
                            // capture by reference.
                            AcceptSave({data->begin(), data->end()},
                                       [&](const std::optional<CloudSave::SaveMeta>& meta, const std::string& status) {
                                           // A save that cannot be parsed does not become the
                                           // opened slot, so SaveGame does not write over it.
                                           if (status == "success") {
                                               mOpenedSlot = name;
                                           }
                                           onLoaded(meta, status);
                                       });
                        }));
}

void GameServicesGooglePlay::SaveGame(const Picture& cover, Answer onComplete, bool saveEvenIfUnchanged) {
    // Answers false, not success, when no slot is open, or when the state's hash equals the
    // remembered one and the caller does not insist.
    if (!mOpenedSlot || !(saveEvenIfUnchanged || HasChangedSinceSave())) {
        Tell(onComplete, false);
        return;
    }
    PlayerData& player = PlayerData::Instance();
    // The old revision and date are captured here, before Commit lets NextSave change them. If
    // revision 7 becomes 8 and the write fails, it is set back to 7.
    const Answer finish = [&player, onComplete = std::move(onComplete), revision = player.SaveRevision.Get(),
                           date = player.SavedToCloudDate.Get()](bool saved) {
        if (!saved) {
            player.SaveRevision.Set(revision);
            player.SavedToCloudDate.Set(date);
        }
        Tell(onComplete, saved);
    };
    // An exception in Commit, say while the cover is encoded, may come after NextSave has changed
    // PlayerData; finish(false) undoes that.
    if (!SafeExecutor::Guard(
            "GooglePlay SaveGame Exception", [&] { Commit(cover, finish); }, QIVAnalytics::LogLevel::Error)) {
        finish(false);
    }
}

void GameServicesGooglePlay::Commit(const Picture& cover, const Answer& finish) {
    const std::string bytes = NextSave();
    const games::Slot slot{.Name = *mOpenedSlot, .Description = DescribeProgress(), .Cover = EncodeCover(cover)};
    // The bytes are captured by copy, so that what is remembered is what was written, even if the
    // player's state has moved on since.
    Platform().CommitSlot(slot, {bytes.begin(), bytes.end()},
                          Queued([this, bytes, finish](const std::optional<games::Slot>& saved) {
                              // The player may have opened another slot while the write ran.
                              // Remembering these bytes then would make them pass for the content
                              // of the new slot; the write itself still counts as a success.
                              if (saved && saved->Name == mOpenedSlot) {
                                  RememberSave(bytes);
                              }
                              finish(saved.has_value());
                          }));
}

void GameServicesGooglePlay::LoadGameDatas(const Answer& done, bool applyAfterLoad) {
    // Works from the bytes that a read or a save left in memory; the platform is not asked.
    // OnGameLoadedToPlayerPrefs fires for an attempt to apply them, whether it succeeds or not,
    // and stays silent when there was nothing to apply.
    bool answer = !mLastOpenedSaveGameData.empty();
    if (answer && applyAfterLoad) {
        answer = TryApplyLoadedGameDatasToPlayerPrefs();
        OnGameLoadedToPlayerPrefs.Fire(answer);
    }
    Tell(done, answer);
}

} // namespace vx
