// A test with a running engine on a profile of its own. An error in the log that the test has not taken fails it.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <mutex>

namespace vx {

class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Queues input for the next frame.
    void Send(InputEvent event) { mInput.push_back(std::move(event)); }
    void Step(int frames = 1, float secondsEach = FrameSeconds);
    /// Runs that many real seconds of frames.
    void Wait(float seconds);
    /// Runs frames until the condition holds; false when the time runs out first.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// The same, paced by the real clock, for what happens on sockets and other threads.
    bool PaceUntil(const std::function<bool()>& condition, float seconds = 20);
    /// Loads a scene and runs frames until it is in.
    void LoadScene(const std::string& name);
    /// Shuts the engine down, and starts another on the same profile.
    void Restart(std::vector<std::string> settings = {});
    /// Only shuts it down; Restart brings it back.
    void Shutdown() { mEngine.reset(); }
    /// The errors and warnings logged since they were last taken, on any thread.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    const std::filesystem::path& ProfileFolder() const { return mProfile.Path(); }

private:
    Files::TemporaryFolder mProfile;
    std::mutex mLogged; ///< The disk's thread logs too.
    std::vector<std::string> mErrors;
    std::vector<std::string> mWarnings;
    std::vector<InputEvent> mInput;
    std::unique_ptr<Engine> mEngine;
};

} // namespace vx
