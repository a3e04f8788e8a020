/*
 * Funnels orientation requests into one static policy and touches the screen only when the outcome
 * differs or the caller forces it. In a fixed build both entry points set the configured
 * orientation and leave the policy alone. Otherwise they store the wish and call
 * ApplyOrientationPolicy, which locks the screen, frees it, or puts the change off until the
 * cooldown ends. Routines on the lifecycle object call it again after the startup grace, a resume
 * or a cooldown.
 */
#include "ui/screen/ScreenSizeManager.h"

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/Object.h"
#include "foundation/QIVUtils.h"
#include "foundation/config/Switches.h"

#include <fmt/format.h>

namespace vx {

namespace {

using Mode = Config::Game::OrientationMode;

// Logged as its number, so a lastAppliedMode of -1 means that nothing has been applied since
// Initialize.
enum class Applied { eNothing = -1, eLocked, eAutoRotation };

struct Policy {
    bool AutoRotationRequested = false;
    bool ActivePortrait = false;
    bool StartupGraceCompleted = false;
    double BlockedUntil = 0; ///< Real seconds since the start.
    Applied LastApplied = Applied::eNothing;
    bool LastAppliedPortrait = false;
    bool SkipLogged = false;
    bool DelayLogged = false;
};

Policy sPolicy;
Ref<ScreenSizeManager> sLifecycle;

bool IsFixed() { return Config::Game::ActiveOrientationMode() != Mode::Both; }

float CooldownLeft() { return float(std::max(sPolicy.BlockedUntil - Time::RealNow(), 0.0)); }

const char* Word(bool flag) { return flag ? "True" : "False"; }

void Allow(bool portrait, bool landscape) { Screen::AllowedRotations() = {portrait, portrait, landscape, landscape}; }

void ApplyFixedOrientation(Mode mode) {
    // Landscape remains a rotation between the two landscape sides. Portrait and LandscapeLeft
    // allow no rotation and are requested outright.
    Allow(false, mode == Mode::Landscape);
    Screen::RequestOrientation(mode == Mode::Portrait        ? ScreenOrientation::ePortrait
                               : mode == Mode::LandscapeLeft ? ScreenOrientation::eLandscapeLeft
                                                             : ScreenOrientation::eAutoRotation);
}

void LockScreenOrientation(bool portrait) {
    // A screen that is already in LandscapeRight stays there when landscape is locked, instead of
    // turning upside down; otherwise the left side is taken.
    const bool isRight = Screen::Orientation() == ScreenOrientation::eLandscapeRight;
    const ScreenOrientation landscape =
        isRight ? ScreenOrientation::eLandscapeRight : ScreenOrientation::eLandscapeLeft;
    Allow(false, false);
    Screen::RequestOrientation(portrait ? ScreenOrientation::ePortrait : landscape);
}

void StartAutoRotationPolicyCooldown(bool policyChanged) {
    // A forced repeat of the same policy does not prolong the wait; only a real change blocks the
    // next one.
    if (policyChanged) {
        constexpr float Cooldown = ScreenSizeManager::AutoRotationPolicyCooldownSeconds;
        sPolicy.BlockedUntil = Time::RealNow() + Cooldown;
        QIVUtils::Log(
            fmt::format("[OrientationCooldown] Auto rotation policy changes blocked for {:g} seconds.", Cooldown));
    }
}

void LogOrientationPolicy(std::string_view stage, bool force, bool enableAutoRotation) {
    // Indexed by the number of the ScreenOrientation, so the order must match that enum.
    constexpr const char* Orientations[] = {"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight",
                                            "AutoRotation"};
    QIVUtils::Log(fmt::format("[OrientationPolicy] frame={} time={:.3f} stage={} force={} autoRotationRequested={} "
                              "startupGraceCompleted={} enableAutoRotation={} activePortrait={} lastAppliedMode={} "
                              "cooldownRemaining={:.3f} screenOrientation={} screen={}x{}",
                              Time::FrameCount(), Time::RealNow(), stage, Word(force),
                              Word(sPolicy.AutoRotationRequested), Word(sPolicy.StartupGraceCompleted),
                              Word(enableAutoRotation), Word(sPolicy.ActivePortrait), int(sPolicy.LastApplied),
                              CooldownLeft(), Orientations[int(Screen::Orientation())], Screen::Width(),
                              Screen::Height()));
}

void EnableAutoRotation(bool changed, bool force) {
    Allow(true, true);
    Screen::RequestOrientation(ScreenOrientation::eAutoRotation);
    StartAutoRotationPolicyCooldown(changed);
    LogOrientationPolicy("PolicyAfterEnable", force, true);
    QIVUtils::Log("[GameplayOrientation] enable auto rotation");
}

void DisableAutoRotation(bool changed, bool force) {
    QIVUtils::Log("[GameplayOrientation] disable auto rotation");
    LockScreenOrientation(sPolicy.ActivePortrait);
    StartAutoRotationPolicyCooldown(changed);
    LogOrientationPolicy("PolicyAfterLock", force, false);
    QIVUtils::Log(fmt::format("[Orientation] Auto rotation disabled. Portrait={}.", Word(sPolicy.ActivePortrait)));
}

} // namespace

void ScreenSizeManager::Initialize(bool portrait) {
    if (IsFixed()) {
        ApplyFixedOrientation(Config::Game::ActiveOrientationMode());
        return;
    }
    // The fields not named fall back to their defaults. With LastApplied at eNothing the call
    // below counts as a change, and with the grace not completed it locks the screen, even if
    // rotation was requested.
    sPolicy = {.AutoRotationRequested = Config::Game::AutomaticOrientationEnabled(), .ActivePortrait = portrait};
    if (sPolicy.AutoRotationRequested && !sLifecycle) {
        Object& object = Object::Create("OrientationLifecycle");
        // The grace and cooldown routines run on this object, so it must survive scene changes for
        // them to finish.
        object.KeepAcrossScenes();
        sLifecycle = object.Add<ScreenSizeManager>();
    }
    ApplyOrientationPolicy();
}

void ScreenSizeManager::SetAutoRotationEnabled(bool enabled, bool activePortrait) {
    if (IsFixed()) {
        ApplyFixedOrientation(Config::Game::ActiveOrientationMode());
        return;
    }
    sPolicy.AutoRotationRequested = enabled;
    sPolicy.ActivePortrait = activePortrait;
    ApplyOrientationPolicy();
}

// A fixed build has no grace to wait for, so it reports true at once.
bool ScreenSizeManager::StartupGraceCompleted() { return IsFixed() || sPolicy.StartupGraceCompleted; }

void ScreenSizeManager::ApplyOrientationPolicy(bool force) {
    const bool enable = sPolicy.AutoRotationRequested && sPolicy.StartupGraceCompleted;
    const Applied wanted = enable ? Applied::eAutoRotation : Applied::eLocked;
    // The held orientation matters only while locked: going from a portrait lock to a landscape
    // lock is a change, but a new ActivePortrait during rotation is not.
    const bool changed =
        sPolicy.LastApplied != wanted || (!enable && sPolicy.LastAppliedPortrait != sPolicy.ActivePortrait);
    // Not even `force` gets a change past the cooldown. If one change is applied at 10 s and
    // another is asked for at 11 s, 2 s are left and the second waits until about 13 s. The wish
    // stays in sPolicy, so the latest one wins.
    if (changed && CooldownLeft() > 0) {
        if (!std::exchange(sPolicy.DelayLogged, true)) {
            LogOrientationPolicy("PolicyDelayedCooldown", force, enable);
        }
        ScheduleOrientationPolicyAfterCooldown();
        return;
    }
    if (!changed && !force) {
        // Logged once, until the next application clears the flag, so that repeated requests do
        // not flood the log.
        if (!std::exchange(sPolicy.SkipLogged, true)) {
            LogOrientationPolicy("PolicySkippedCached", force, enable);
        }
        return;
    }
    sPolicy.SkipLogged = false;
    sPolicy.DelayLogged = false;
    LogOrientationPolicy("PolicyBeforeApply", force, enable);
    // Recorded after the log line above, which therefore still shows the previous mode.
    sPolicy.LastApplied = wanted;
    sPolicy.LastAppliedPortrait = sPolicy.ActivePortrait;
    enable ? EnableAutoRotation(changed, force) : DisableAutoRotation(changed, force);
}

void ScreenSizeManager::ScheduleOrientationPolicyAfterCooldown() {
    // One wait serves all requests made during a cooldown, as it reads the policy only when it
    // ends.
    if (sLifecycle && !std::exchange(sLifecycle->mIsWaitingForCooldown, true)) {
        sLifecycle->StartRoutine(sLifecycle->ApplyAfterCooldown());
    }
}

void ScreenSizeManager::OnFirstFrame() { StartRoutine(EndStartupGrace()); }

void ScreenSizeManager::OnApplicationPause(bool paused) {
    if (paused) {
        // A new pause within the grace time cancels the pending reapplication; the next resume
        // starts a full wait again.
        StopRoutine(mOrientationResumeRoutine);
    } else if (mApplicationWasPaused) {
        mOrientationResumeRoutine = StartRoutine(ApplyAfterResume());
    }
    mApplicationWasPaused = paused;
}

Routine ScreenSizeManager::EndStartupGrace() {
    co_await RealSeconds{OrientationGraceSeconds};
    sPolicy.StartupGraceCompleted = true;
    // Forced, so that the orientation is requested again even if the policy still equals the one
    // last applied.
    ApplyOrientationPolicy(true);
}

Routine ScreenSizeManager::ApplyAfterResume() {
    co_await RealSeconds{OrientationGraceSeconds};
    ApplyOrientationPolicy(true);
}

Routine ScreenSizeManager::ApplyAfterCooldown() {
    co_await RealSeconds{CooldownLeft()};
    // Cleared before the policy is applied, so that ApplyOrientationPolicy can schedule another
    // wait if some cooldown is left.
    mIsWaitingForCooldown = false;
    ApplyOrientationPolicy();
}

} // namespace vx
