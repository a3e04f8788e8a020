/*
 * Keeps an engine running for a test and advances it frame by frame. Warnings and errors pass from
 * the log's sink into lists guarded by a mutex, where a test can take them; errors still there at
 * the end fail it.
 */
#include "support/EngineTest.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

#include <thread>

namespace vx {

EngineTest::EngineTest() {
    Log::SetSink([this](Log::Level level, std::string_view text) {
        if (level != Log::Level::eInfo) {
            const std::scoped_lock lock(mLogged);
            (level == Log::Level::eError ? mErrors : mWarnings).emplace_back(text);
        }
    });
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that what it logs while shutting down is still caught. The sink
    // refers to this object and is removed before the members go.
    mEngine.reset();
    Log::SetSink({});
    for (const std::string& error : mErrors) {
        ADD_FAILURE() << "The log has an error: " << error;
    }
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock lock(mLogged);
    return std::exchange(mErrors, {});
}

std::vector<std::string> EngineTest::TakeWarnings() {
    const std::scoped_lock lock(mLogged);
    return std::exchange(mWarnings, {});
}

void EngineTest::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) {
        // The queued input goes to the first frame, and later frames get none.
        mEngine->Frame(secondsEach, std::exchange(mInput, {}));
    }
}

void EngineTest::Wait(float seconds) { Step(Math::RoundToInt(seconds / FrameSeconds)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last.
    for (int frames = Math::RoundToInt(seconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

bool EngineTest::PaceUntil(const std::function<bool()>& condition, float seconds) {
    return StepUntil(
        [&condition] {
            std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds));
            return condition();
        },
        seconds);
}

void EngineTest::LoadScene(const std::string& name) {
    const auto load = Scenes::Load(name);
    ASSERT_TRUE(StepUntil([&load] { return load->IsDone; }));
}

void EngineTest::Restart(std::vector<std::string> settings) {
    // Assigning alone would start the new engine while the old one still held the profile.
    mEngine.reset();
    mEngine = std::make_unique<Engine>(EngineDesc{.ProfileFolder = mProfile.Path(), .Settings = std::move(settings)});
}

} // namespace vx
