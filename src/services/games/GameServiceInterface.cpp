/*
 * Keeps the bytes of the last opened save with their hash, and picks the avatar to show. A
 * subclass reads a slot and passes its bytes to AcceptSave, which parses and remembers them;
 * applying them to the player's progress is a separate step. HasChangedSinceSave compares the hash
 * of the current state with the remembered one, so a save can be skipped when nothing differs.
 */
#include "services/games/GameServiceInterface.h"

#include "engine/core/DateTime.h"
#include "engine/storage/Digest.h"
#include "foundation/scheduling/SafeExecutor.h"
#include "player/PlayerData.h"
#include "services/games/GameServicesGooglePlay.h"

namespace vx {

GameServiceInterface& GameServiceInterface::Instance() {
    using Single = QIVSingletone<GameServicesGooglePlay>;
    if (Single::IsDestroyed()) {
        Single::Instance().Initialize();
    }
    return Single::Instance();
}

std::string GameServiceInterface::ComputeSaveHash(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    const std::string hex = Digest::Md5(bytes);
    std::string digest;
    // Two hex digits make one byte: "ff" becomes 255. The 32 digits of an MD5 give 16 bytes, which
    // are 24 characters in Base64.
    for (size_t at = 0; at < hex.size(); at += 2) {
        digest += char(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    return Digest::ToBase64(digest);
}

const GameServiceInterface::Picture& GameServiceInterface::PlayerAvatarTexture() const {
    return IsAuthenticated() && mPlayerAvatarTexture ? mPlayerAvatarTexture : mGuestAvatarTexture;
}

bool GameServiceInterface::TryApplyLoadedGameDatasToPlayerPrefs() {
    bool applied = false;
    const auto apply = [&] {
        applied = !mLastOpenedSaveGameData.empty() && CloudSave::SetSaveGameData(mLastOpenedSaveGameData);
    };
    SafeExecutor::Guard(mFailureTexts.ApplyError, apply, QIVAnalytics::LogLevel::Error);
    if (applied) {
        mLastSaveHash = ComputeSaveHash(mLastOpenedSaveGameData);
    }
    return applied;
}

void GameServiceInterface::AcceptSave(std::string bytes, const SlotAnswer& onLoaded) {
    // An empty slot is a new one: there is nothing in it to load over the player's progress.
    std::optional<CloudSave::SaveMeta> meta;
    // Empty bytes skip the parser and count as a success without metadata; bytes that fail to
    // parse are remembered as none, so they cannot be applied later.
    const bool sound =
        bytes.empty() || SafeExecutor::Guard(
                             mFailureTexts.ParseError, [&] { meta = CloudSave::BuildSaveMetaFromBytes(bytes); },
                             QIVAnalytics::LogLevel::Error);
    RememberSave(sound ? std::move(bytes) : std::string());
    onLoaded(meta, sound ? "success" : "fail");
}

void GameServiceInterface::RememberSave(std::string bytes) {
    // The hash has to be taken before the move empties bytes.
    mLastSaveHash = ComputeSaveHash(bytes);
    mLastOpenedSaveGameData = std::move(bytes);
}

bool GameServiceInterface::HasChangedSinceSave() const {
    return ComputeSaveHash(CloudSave::GetSaveGameDataByteArray()) != mLastSaveHash;
}

std::string GameServiceInterface::NextSave() {
    // Set first, so that the bytes built next can carry the new date.
    PlayerData::Instance().SavedToCloudDate.Set(CloudSave::SavedToCloudDateNow());
    return CloudSave::GetNextSaveGameDataByteArray();
}

} // namespace vx
