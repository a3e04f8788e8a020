// How the platform answers: exactly once, at the start of a later frame, also while frames are held.
// Tests make a kind of call fail, stall or answer late here.
#pragma once

#include "engine/core/Event.h"

namespace vx {

enum class PlatformCall {
    eAdsStart,
    eAdLoad,
    eAdOpen,
    eAdClose,
    eConsentUpdate,
    eConsentForm,
    eSignIn,
    ePostScore,
    eUnlockAchievement,
    eReadPage,
    eListSlots,
    eOpenSlot,
    eReadSlot,
    eCommitSlot,
    eDeleteSlot,
    eReminderPermission,
};

struct PlatformFault {
    bool Fails = false;
    bool Stalls = false;   ///< Never answers.
    float LateSeconds = 0; ///< Real time.
};

namespace PlatformCalls {

using Outcome = std::function<void(bool ok)>;

void Answer(PlatformCall call, Outcome outcome);
/// Does the job off the main thread first, after those asked for before it. One that throws has failed.
void AnswerAfterDisk(PlatformCall call, Action job, Outcome outcome);
/// At the start of the next frame; no fault applies.
void NextFrame(Action action);

/// Holds for that kind of call until it is replaced; `{}` mends it.
void Inject(PlatformCall call, PlatformFault fault);
/// Blocks until the disk has caught up. A stepped clock calls it between frames, so that its runs repeat exactly.
void WaitForDisk();

} // namespace PlatformCalls
} // namespace vx
