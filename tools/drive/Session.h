// One run of the real game on a stepped clock, as the script's commands see it.
#pragma once

#include "drive/Vocabulary.h"
#include "engine/Engine.h"
#include "engine/storage/Files.h"

#include <chrono>
#include <memory>

namespace vx::Drive {

struct Options {
    std::string Script;
    std::string Profile;
    std::vector<std::string> Settings;
    std::vector<std::string> Switches; ///< "NAME=VALUE", over the build's switches.
    uint64_t Seed = 1;
    std::string Date = "2026-01-01T12:00:00Z";
    std::string Size = "1280x720";
    std::string Quality = "full";
    std::string SoundFile;
    std::string Link;
    bool Draw = false;
    bool RealTime = false;
    bool Verbose = false;
    std::optional<int> CourseMetres;    ///< Of online races, in place of the real course
    std::optional<float> SearchSeconds; ///< Of online searches, in place of the real time-out
};

/// What the frames since the last `stats` cost.
struct FrameStats {
    std::vector<float> Milliseconds;
    int MostDrawCalls = 0;
    int MostTriangles = 0;
};

class Session {
public:
    explicit Session(Options options);
    ~Session();

    const Options& GetOptions() const { return mOptions; }
    /// Shuts the game down. Throws Failure if that logs an error.
    void Finish();

    /// Queues input for the next frame.
    void Send(InputEvent event) { mInput.push_back(std::move(event)); }
    /// Runs a frame, starting the game first if need be. Throws Failure for a logged error, or a game that has quit.
    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the time runs out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Starts the game, unless it has started, and runs frames until its first scene is in.
    void Start();
    /// Goes straight to a scene, in place of the entry scene or of the current one.
    void OpenScene(const std::string& name);

    /// The value of a key. Throws ScriptError for an unknown one.
    std::string Read(const std::string& key);
    /// Runs one command, given as its words.
    void Execute(const Words& words);
    void AllowError(std::string text) { mAllowedErrors.push_back(std::move(text)); }
    /// Throws Failure if the game has logged an error that the script has not allowed.
    void CheckErrors();

    /// Before each frame: the place for a driver to Send its keys.
    Event<> OnBeforeFrame;
    /// After each frame, and inside its measured time: the place to draw and to mix.
    Event<> OnAfterFrame;
    FrameStats Stats;
    float FrameSeconds = 1.0f / 60;

private:
    void Pace();

    Options mOptions;
    std::unique_ptr<Files::TemporaryFolder> mTemporaryProfile;
    std::vector<std::string> mErrors;
    std::vector<std::string> mAllowedErrors;
    std::vector<InputEvent> mInput;
    std::chrono::steady_clock::time_point mNextFrameDue;
    bool mStarted = false;
    std::unique_ptr<Engine> mEngine;
};

} // namespace vx::Drive
