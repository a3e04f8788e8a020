/*
 * Brings the engine's static services up in order, steps them once per frame and takes them down
 * again. What the static methods share sits in one file-wide state, so they work without an Engine
 * at hand. A frame takes in time and input first, then runs physics steps, updates, routines,
 * tweens and the late hooks, and ends with the preferences. Holding stops parts of that path
 * through a counter kept in LifeCycle.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Making.h"
#include "engine/render/Quality.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/web/Web.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vx {

namespace {

struct State {
    Device Windowless;
    Device* CurrentDevice = nullptr;
    std::string LaunchAddress;
    std::vector<Action> ShutdownActions;
    bool IsQuitRequested = false;
};
State gState;

/// One phase's failure must not cost the frame its later phases, least of all the saving.
template <class Phase> void Guarded(const char* name, const Phase& phase) {
    try {
        phase();
    } catch (const std::exception& exception) {
        Log::Exception(name, exception);
    }
}

void AnnounceFocusChanges() {
    for (const InputEvent& event : Input::Events()) {
        if (const auto* focus = std::get_if<FocusEvent>(&event)) {
            LifeCycle::Broadcast([focus](Component& each) { each.OnApplicationPause(!focus->HasFocus); });
            // Comes after the broadcast, so that what components store in their pause hook is
            // saved too.
            Preferences::Save();
        }
    }
}

} // namespace

// Falls back on the windowless device, so callers need no null check.
Device& Device::Current() { return gState.CurrentDevice ? *gState.CurrentDevice : gState.Windowless; }

bool Device::IsPhone() { return Settings::Text("device") == "phone"; }

Engine::Engine(const EngineDesc& desc) {
#ifdef __GLIBC__
    // Threads that make pictures and meshes hand them to the main thread, which frees them. In an arena of their own
    // that memory could serve only them again, and the peak would grow by what each had made.
    mallopt(M_ARENA_MAX, 1);
#endif
    Settings::Load(desc.ProfileFolder / "settings.toml");
    // Applied after the file is loaded, so that these win over its values.
    for (const std::string& assignment : desc.Settings) {
        Settings::Override(assignment);
    }
    Profile::Open(desc.ProfileFolder);
    Preferences::Open(desc.ProfileFolder, desc.Save);

    Time::Reset();
    Clock::Set(desc.StartTime);
    Random::Seed(desc.Seed);
    Input::Reset();
    Screen::Reset();
    Screen::SetSize(desc.Width, desc.Height);
    gState.LaunchAddress = desc.LaunchAddress;
}

Engine::~Engine() {
    StopMakingAhead();
    // Components hear of the quit while their scenes still stand.
    LifeCycle::Broadcast([](Component& each) { each.OnApplicationQuit(); });
    Scenes::Shutdown();
    Web::Shutdown();
    // Each action leaves the list before it runs, so it may register another without disturbing
    // the one in progress; the loop then runs the newcomer next.
    while (!gState.ShutdownActions.empty()) {
        const Action action = std::move(gState.ShutdownActions.back());
        gState.ShutdownActions.pop_back();
        Guarded("the shutdown", action);
    }
    OnFrameBegin().Clear();
    Templates::Clear();
    Audio::Reset();
    Lighting::Current() = {};
    Quality::SetLevel(Quality::Full);
    Quality::Force(std::nullopt);
    LifeCycle::Reset();
    // Stays open until here, so that quitting components and shutdown actions can still store
    // values.
    Preferences::Close();
    Profile::Close();
    gState = {};
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): only the engine's owner may run frames.
void Engine::Frame(float realSeconds, std::span<const InputEvent> events) {
    Time::BeginFrame(realSeconds, !AreFramesHeld());
    Input::BeginFrame(events);
    Audio::Advance(Time::RealDelta());
    // Loads and replies wait while frames are held, but focus changes and the frame-begin event
    // below still come through.
    if (!AreFramesHeld()) {
        Scenes::AdvanceLoad();
        Web::DeliverReplies();
    }
    AnnounceFocusChanges();
    Guarded("the start of the frame", [] { OnFrameBegin().Fire(); });
    LifeCycle::RunFirstFrameHooks();

    // A frame may hold no step or several. Triggers are looked for after each one, before the next
    // step moves things on.
    while (Time::NextPhysicsStep()) {
        LifeCycle::RunPhase(Hook::ePhysicsStep);
        Physics::DetectTriggers();
    }

    LifeCycle::RunPhase(Hook::eUpdate);

    RoutineRunner::ResumeAll();
    Tweens::Advance();

    LifeCycle::RunPhase(Hook::eAfterFrame);

    LifeCycle::EndFrame();
    Preferences::EndFrame(Time::RealDelta());
}

void Engine::SetDevice(Device* device) { gState.CurrentDevice = device; }
void Engine::RequestQuit() { gState.IsQuitRequested = true; }
bool Engine::IsQuitRequested() { return gState.IsQuitRequested; }
const std::string& Engine::LaunchAddress() { return gState.LaunchAddress; }
void Engine::HoldFrames() { ++LifeCycle::Holds; }
// Stops at zero, so a surplus release cannot cancel a later hold: release and then hold from 0
// gives 1, not 0.
void Engine::ReleaseFrames() { LifeCycle::Holds = std::max(LifeCycle::Holds - 1, 0); }
bool Engine::AreFramesHeld() { return LifeCycle::Holds > 0; }
void Engine::AtShutdown(Action action) { gState.ShutdownActions.push_back(std::move(action)); }

Event<>& Engine::OnFrameBegin() {
    // Outlives the engine, which is why the destructor clears its listeners.
    static Event<> event;
    return event;
}

} // namespace vx
