/*
 * Queues answers to platform calls and hands them out as frames begin. Answer, AnswerAfterDisk and
 * NextFrame all end in Desk::Ask, which applies the fault, posts the job, if there is one, to a
 * worker and files a Pending. Deliver then runs at each frame's beginning and tells the outcomes
 * that are due. The worker reports back through the shared atomic Progress.
 */
#include "platform/PlatformCalls.h"

#include "engine/PerEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Worker.h"

#include <atomic>
#include <map>
#include <utility>

namespace vx::PlatformCalls {
namespace {

enum class Progress { eWorking, eSucceeded, eFailed };

struct Pending {
    int64_t AskedInFrame;
    double DueAt;
    std::shared_ptr<std::atomic<Progress>> State;
    Outcome Tell;

    // An answer asked for in frame 10 can go out in frame 11 at the earliest, even with no
    // lateness and no job, so a caller never gets its outcome from inside its own call.
    bool IsDue() const {
        return AskedInFrame < Time::FrameCount() && DueAt <= Time::RealNow() && *State != Progress::eWorking;
    }
};

class Desk final : public Referent {
public:
    Desk() { Engine::OnFrameBegin().Subscribe(this, &Desk::Deliver); }

    void Ask(const PlatformFault& fault, Action job, Outcome outcome) {
        // A stalled call drops the job along with the outcome, so the disk is not touched either.
        if (fault.Stalls) {
            return;
        }
        const auto state =
            std::make_shared<std::atomic<Progress>>(fault.Fails ? Progress::eFailed : Progress::eSucceeded);
        // The state turns to eWorking before the job is posted; set afterwards, it could overwrite
        // a result that the worker had already stored.
        if (job && !fault.Fails) {
            *state = Progress::eWorking;
            StartJob(std::move(job), state);
        }
        mPending.push_back({Time::FrameCount(), Time::RealNow() + fault.LateSeconds, state, std::move(outcome)});
    }

    std::map<PlatformCall, PlatformFault> Faults;
    std::unique_ptr<Worker> Disk;

private:
    void StartJob(Action job, const std::shared_ptr<std::atomic<Progress>>& state) {
        if (!Disk) {
            Disk = std::make_unique<Worker>();
        }
        Disk->Post([job = std::move(job), state] {
            try {
                job();
                *state = Progress::eSucceeded;
            } catch (const std::exception& error) {
                Log::Warning("Platform: {}", error.what());
                *state = Progress::eFailed;
            }
        });
    }

    void Deliver() {
        std::vector<Pending> due;
        // The list is emptied and refilled before any outcome runs, so an outcome that makes
        // another call appends to mPending without upsetting a loop over it.
        for (Pending& pending : std::exchange(mPending, {})) {
            (pending.IsDue() ? due : mPending).push_back(std::move(pending));
        }
        for (const Pending& pending : due) {
            try {
                if (pending.Tell) {
                    pending.Tell(*pending.State == Progress::eSucceeded);
                }
            } catch (const std::exception& error) {
                Log::Exception("an answer of the platform", error);
            }
        }
    }

    std::vector<Pending> mPending;
};

} // namespace

void Answer(PlatformCall call, Outcome outcome) { AnswerAfterDisk(call, {}, std::move(outcome)); }

void AnswerAfterDisk(PlatformCall call, Action job, Outcome outcome) {
    Desk& desk = PerEngine<Desk>();
    desk.Ask(desk.Faults[call], std::move(job), std::move(outcome));
}

void NextFrame(Action action) {
    PerEngine<Desk>().Ask({}, {}, [action = std::move(action)](bool) { action(); });
}

void Inject(PlatformCall call, PlatformFault fault) { PerEngine<Desk>().Faults[call] = fault; }

void WaitForDisk() {
    if (const auto& disk = PerEngine<Desk>().Disk) {
        disk->Finish();
    }
}

} // namespace vx::PlatformCalls
