/*
 * Keeps the save as Base64 text in the preferences: loading decodes it and passes it to
 * AcceptSave, and saving encodes mLastOpenedSaveGameData and writes it back.
 */
#include "services/games/GameServicesStandalone.h"

#include "engine/storage/Digest.h"
#include "engine/storage/Preferences.h"
#include "foundation/QIVUtils.h"
#include "player/PlayerData.h"

#include <fmt/format.h>

namespace vx {

void GameServicesStandalone::SignIn(Answer, bool silent) { QIVUtils::Log(fmt::format("silent : {}", silent)); }

std::string GameServicesStandalone::PlayerName() const { return PlayerData::Instance().PlayerName.Get(); }

void GameServicesStandalone::LoadGameDatasWithGMS_UI(SlotAnswer onLoaded) {
    const std::string stored = Preferences::GetText(SaveKey());
    if (stored.empty()) {
        // Nothing stored counts as a successful load of an empty save, and no earlier save stays
        // remembered.
        RememberSave({});
        onLoaded(CloudSave::CreateEmptySaveMeta(), "success");
    } else {
        // A text that is not Base64 goes on as it is, to be refused like any other damaged save.
        AcceptSave(Digest::FromBase64(stored).value_or(stored), onLoaded);
    }
}

void GameServicesStandalone::SaveGame(const Picture&, Answer onComplete, bool saveEvenIfUnchanged) {
    const bool saves = saveEvenIfUnchanged || HasChangedSinceSave();
    if (saves) {
        RememberSave(NextSave());
        Preferences::SetText(SaveKey(), Digest::ToBase64(mLastOpenedSaveGameData));
    }
    // False means that nothing had changed and so nothing was written, not that a write failed.
    if (onComplete) {
        onComplete(saves);
    }
}

} // namespace vx
