/*
 * Steps the game frame by frame and turns the errors it logs into exceptions. Waiting, starting
 * and opening a scene all go through Frame, which paces itself, lets the hooks add input, hands
 * the queue to the engine and then checks for errors. The log sink fills the error list, from
 * whichever thread logs, and CheckErrors empties it, both under one lock. The engine must go
 * before the sink does, since the sink writes into this session.
 */
#include "drive/Session.h"

#include "content/Content.h"
#include "drive/Script.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/web/Web.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace vx::Drive {

namespace {

using SteadyClock = std::chrono::steady_clock;

std::mutex gErrorLock; // Errors may be logged from any thread.

} // namespace

Session::Session(Options options) : mOptions(std::move(options)) {
    const std::optional<DateTime> date = DateTime::ParseIso(mOptions.Date);
    if (!date) {
        throw ScriptError("--date needs a time such as 2026-01-01T12:00:00Z, not \"" + mOptions.Date + '"');
    }
    const auto [width, height] = ToSize(mOptions.Size);
    if (mOptions.Profile.empty()) {
        // The session owns the folder, and resets the engine before its members go, so the profile
        // outlasts the game that uses it.
        mTemporaryProfile = std::make_unique<Files::TemporaryFolder>();
        mOptions.Profile = mTemporaryProfile->Path();
    }
    mEngine = std::make_unique<Engine>(EngineDesc{.ProfileFolder = mOptions.Profile,
                                                  .Settings = mOptions.Settings,
                                                  .Seed = mOptions.Seed,
                                                  .StartTime = *date,
                                                  .Width = width,
                                                  .Height = height,
                                                  .LaunchAddress = mOptions.Link,
                                                  .Save = Content::SaveMarks()});
    Content::Install();
    for (const auto& setUp : Vocabulary::Get().SetUps) {
        setUp(*this);
    }
    Log::SetSink([this](Log::Level level, std::string_view text) {
        if (level == Log::Level::eError) {
            const std::scoped_lock lock(gErrorLock);
            mErrors.emplace_back(text);
        } else if (level == Log::Level::eWarning || mOptions.Verbose) {
            fmt::print(stderr, "{}{}\n", level == Log::Level::eWarning ? "warning: " : "", text);
        }
    });
}

Session::~Session() {
    // The sink holds this session's address: it stays while the engine shuts down and may still
    // log, and is cleared before the error list is destroyed.
    mEngine.reset();
    Log::SetSink({});
}

void Session::Finish() {
    // Frame must not be called after this, as mEngine is now empty. The destructor's own reset
    // then does nothing.
    mEngine.reset();
    CheckErrors();
}

void Session::Frame() {
    if (Engine::IsQuitRequested()) {
        throw Failure("expected a running game, found that it has quit");
    }
    if (!std::exchange(mStarted, true)) {
        Content::Start();
    }
    // Pacing sleeps, so it comes before the clock is read and stays out of the measured time.
    Pace();
    OnBeforeFrame.Fire();
    const auto begin = SteadyClock::now();
    // The queue is emptied as it is handed over. What OnBeforeFrame sent is in this frame; what
    // OnAfterFrame sends waits for the next.
    mEngine->Frame(FrameSeconds, std::exchange(mInput, {}));
    OnAfterFrame.Fire();
    Stats.Milliseconds.push_back(std::chrono::duration<float, std::milli>(SteadyClock::now() - begin).count());
    CheckErrors();
}

// A server answers in real time, so while a request is out the stepped clock must not run ahead of the real one.
void Session::Pace() {
    if (!mOptions.RealTime && !Web::IsBusy()) {
        return;
    }
    // After a hitch the frames catch up, but not without end.
    constexpr std::chrono::milliseconds LongestCatchUp{250};
    const auto now = SteadyClock::now();
    // This also covers the first paced frame and the first after an unpaced stretch, when the due
    // time is long past. At 60 frames a second, 100 ms of delay is made up by about six quick
    // frames without sleep, while 300 ms is written off.
    if (mNextFrameDue < now - LongestCatchUp) {
        mNextFrameDue = now;
    }
    mNextFrameDue += std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<float>(FrameSeconds));
    std::this_thread::sleep_until(mNextFrameDue);
}

void Session::Wait(double seconds) {
    // The quit is the condition, so a game that quits meanwhile ends the wait quietly, where one
    // more Frame would throw Failure.
    RunUntil([] { return Engine::IsQuitRequested(); }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The time is a count of stepped frames, fixed at the start: 0.5 s at 1/60 is 30 frames. The
    // condition is tested before the first and again after the last, so zero seconds tests it once
    // and runs none.
    for (int64_t frames = std::llround(seconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

void Session::Start() {
    while (Scenes::ActiveIndex() < 0) {
        Frame();
    }
}

void Session::OpenScene(const std::string& name) {
    if (!Scenes::Exists(name)) {
        throw ScriptError("there is no scene \"" + name + '"');
    }
    // Marked as started so that Frame does not call Content::Start and bring up the entry scene as
    // well.
    mStarted = true;
    for (const auto load = Scenes::Load(name); !load->IsDone;) {
        Frame();
    }
}

std::string Session::Read(const std::string& key) {
    const Vocabulary& words = Vocabulary::Get();
    if (const auto found = words.Keys.find(key); found != words.Keys.end()) {
        return found->second(*this);
    }
    // A whole name has gone first. A family that gives none for the rest of the name leaves the
    // key to the next prefix that fits.
    for (const auto& [prefix, read] : words.KeyFamilies) {
        if (const auto value = key.starts_with(prefix) ? read(*this, key.substr(prefix.size())) : std::nullopt) {
            return *value;
        }
    }
    throw ScriptError("there is no key \"" + key + '"');
}

void Session::Execute(const Words& words) {
    FindCommand(words).Run(*this, Words(words.begin() + 1, words.end()));
    CheckErrors();
}

void Session::CheckErrors() {
    const std::scoped_lock lock(gErrorLock);
    // The list is emptied before any throw, so an error caught by the caller is not thrown again
    // by the next check.
    for (const std::string& error : std::exchange(mErrors, {})) {
        const auto allows = [&error](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(mAllowedErrors, allows)) {
            throw Failure("expected no error, found: " + error);
        }
    }
}

} // namespace vx::Drive
