// Recording the mix, and asking what is playing.
#include "content/sounds/Sounds.h"
#include "drive/Session.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <fmt/core.h>

namespace vx::Drive {

namespace {

void StartRecording(Session& session) {
    const std::string file = session.GetOptions().SoundFile;
    // Without a file no mixer is made and nothing is subscribed.
    if (file.empty()) {
        return;
    }
    Files::Write(file, ""); // A bad path is refused now, not after the run.
    // Shared by the frame handler, which feeds it, and the shutdown handler, which reads it, so it
    // lives until both are gone. The sound is written only at shutdown; until then the file stays
    // empty.
    const auto mixer = std::make_shared<Mixer>(Mixer::Output::eRecording);
    session.OnAfterFrame.Subscribe([mixer] { mixer->Update(); });
    Engine::AtShutdown([mixer, file] { Files::Write(file, mixer->RecordingAsWav()); });
}

std::optional<std::string> IsPlaying(Session& /*session*/, const std::string& name) {
    const std::vector<std::string> names = Sounds::Names();
    // An unknown name gives no value at all, so a misspelt sound is told apart from one that is
    // merely silent, which reads "false".
    if (std::ranges::find(names, name) == names.end()) {
        return std::nullopt;
    }
    // A source that plays but cannot be heard does not count. The tests for null come before each
    // use and must stay in that order.
    return fmt::format("{}", std::ranges::any_of(Audio::Playing(), [&name](const Ref<AudioSource>& source) {
                           return source && source->IsAudible() && source->Clip && source->Clip->Name() == name;
                       }));
}

const Topic Sound([](Vocabulary& words) {
    words.SetUps.emplace_back(StartRecording);
    words.Keys["sound.volume"] = [](Session&) { return fmt::format("{}", AudioListener::Volume()); };
    words.KeyFamilies["playing."] = IsPlaying;
});

} // namespace
} // namespace vx::Drive
