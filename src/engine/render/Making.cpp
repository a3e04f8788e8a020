#include "engine/render/Making.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace vx {
namespace {

/// Each helper holds what it is making, so that more of them raise the peak of memory: four cost a race a few MiB
/// more than none, and two nothing, for most of the gain.
constexpr unsigned MostHelpers = 2;
/// While this thread is busy with its own work, what the helpers make waits for it. Beyond this many they wait too,
/// so that the heap does not grow by a load's worth of meshes that later leave holes in it.
constexpr size_t MostWaiting = 16;
struct Job {
    MeshPtr ForMesh;
    TexturePtr ForTexture;
};

/// The helper that makes meshes ahead: one, as it shares the cores with the game and the driver. It stops once it has
/// made all that it was given, so that the memory that it used goes back with its thread's heap.
class AheadHelper {
public:
    AheadHelper() = default;
    AheadHelper(const AheadHelper&) = delete;
    AheadHelper& operator=(const AheadHelper&) = delete;
    ~AheadHelper() { Stop(); }

    /// A mesh, and its making.
    struct Order {
        std::weak_ptr<Mesh> For;
        std::weak_ptr<MeshAhead> Making;
    };

    void Add(std::span<const Order> jobs) {
        const std::scoped_lock adding(mLock);
        mJobs.insert(mJobs.end(), jobs.begin(), jobs.end());
        mIsHeld = true;
        if (!mIsWorking) {
            mThread = {}; // Joins the last one, which has nothing left to do.
            mIsWorking = true;
            mThread = std::jthread([this] { Work(); });
        }
        mWake.notify_all();
    }

    std::vector<MeshPtr> TakeDone() {
        std::vector<std::weak_ptr<Mesh>> done;
        {
            const std::scoped_lock taking(mLock);
            done.swap(mDone);
        }
        std::vector<MeshPtr> meshes;
        for (const std::weak_ptr<Mesh>& each : done) {
            if (MeshPtr mesh = each.lock()) {
                meshes.push_back(std::move(mesh));
            }
        }
        return meshes;
    }

    void Stop() {
        {
            const std::scoped_lock stopping(mLock);
            mIsStopping = true;
            mJobs.clear();
            mDone.clear();
            mWake.notify_all();
        }
        mThread = {};
        const std::scoped_lock stopped(mLock);
        mIsStopping = false;
    }

    /// While one is held, the helper begins no mesh.
    class Rest {
    public:
        explicit Rest(AheadHelper& helper) : mHelper(helper) {
            const std::scoped_lock resting(mHelper.mLock);
            ++mHelper.mResting;
        }
        Rest(const Rest&) = delete;
        Rest& operator=(const Rest&) = delete;
        ~Rest() {
            const std::scoped_lock waking(mHelper.mLock);
            --mHelper.mResting;
            mHelper.mIsHeld = false;
            mHelper.mWake.notify_all();
        }

    private:
        AheadHelper& mHelper;
    };

private:
    void Work() {
        for (;;) {
            std::shared_ptr<MeshAhead> job;
            std::weak_ptr<Mesh> mesh;
            {
                std::unique_lock waiting(mLock);
                mWake.wait(waiting, [this] { return mIsStopping || (mResting == 0 && !mIsHeld) || mJobs.empty(); });
                if (mIsStopping || mJobs.empty()) {
                    mIsWorking = false;
                    return;
                }
                job = mJobs.front().Making.lock(); // Gone with its mesh, or taken.
                mesh = mJobs.front().For;
                mJobs.pop_front();
            }
            if (job && job->Run()) {
                const std::scoped_lock done(mLock);
                mDone.push_back(std::move(mesh));
            }
        }
    }

    std::mutex mLock;
    std::condition_variable mWake;
    std::deque<Order> mJobs;
    std::vector<std::weak_ptr<Mesh>> mDone;
    int mResting = 0;
    bool mIsHeld = false; ///< Until the next making together is done, which would share the cores with it.
    bool mIsWorking = false;
    bool mIsStopping = false;
    std::jthread mThread; ///< Last, so that it is joined before the rest goes.
};

AheadHelper& Ahead() {
    static AheadHelper helper;
    return helper;
}

} // namespace

MeshData MeshAhead::Take() {
    std::unique_lock taking(mLock);
    if (mState == State::eWaiting) {
        mState = State::eGone;
        taking.unlock();
        return mGenerator();
    }
    mMade.wait(taking, [this] { return mState == State::eMade; });
    mState = State::eGone;
    if (mError) {
        std::rethrow_exception(mError);
    }
    return std::move(*mResult);
}

void MeshAhead::Drop() {
    const std::scoped_lock dropping(mLock);
    if (mState == State::eWaiting) {
        mState = State::eGone;
    }
}

bool MeshAhead::Run() {
    {
        const std::scoped_lock beginning(mLock);
        if (mState != State::eWaiting) {
            return false;
        }
        mState = State::eMaking;
    }
    std::optional<MeshData> result;
    std::exception_ptr error;
    try {
        result = mGenerator();
    } catch (...) {
        error = std::current_exception();
    }
    {
        const std::scoped_lock finishing(mLock);
        mResult = std::move(result);
        mError = error;
        mState = State::eMade;
    }
    mMade.notify_all();
    return true;
}

void MakeAhead(std::span<const MeshPtr> meshes) {
    std::vector<AheadHelper::Order> jobs;
    for (const MeshPtr& mesh : meshes) {
        if (mesh && !(mesh->Gpu.Copy && mesh->Gpu.Copy->Holds(mesh->Version()))) {
            if (std::shared_ptr<MeshAhead> job = mesh->SendAhead()) {
                jobs.push_back({.For = mesh, .Making = job});
            }
        }
    }
    if (!jobs.empty()) {
        Ahead().Add(jobs);
    }
}

std::vector<MeshPtr> TakeMadeAhead() { return Ahead().TakeDone(); }

void StopMakingAhead() { Ahead().Stop(); }

void MakeTogether(std::span<const MeshPtr> meshes, std::span<const TexturePtr> textures, const Made& onMade,
                  const Meanwhile& meanwhile) {
    const AheadHelper::Rest rest(Ahead());
    // Each is made once, by one helper. Pictures go first: they take longest.
    std::vector<Job> jobs;
    std::set<const void*> seen;
    for (const TexturePtr& texture : textures) {
        if (texture && texture->IsMissing(Making::eOnAnyThread) && seen.insert(texture.get()).second) {
            jobs.push_back({.ForTexture = texture});
        }
    }
    for (const MeshPtr& mesh : meshes) {
        if (mesh && mesh->IsMissing(Making::eOnAnyThread) && seen.insert(mesh.get()).second) {
            jobs.push_back({.ForMesh = mesh});
        }
    }
    std::mutex lock;
    std::condition_variable ready;
    std::condition_variable roomy;
    std::deque<Job> made;
    size_t next = 0;
    const auto work = [&] {
        for (;;) {
            Job job;
            {
                std::unique_lock taking(lock);
                roomy.wait(taking, [&] { return made.size() < MostWaiting || next == jobs.size(); });
                if (next == jobs.size()) {
                    return;
                }
                job = jobs[next++];
            }
            try {
                job.ForMesh ? void(job.ForMesh->GetBounds()) : void(job.ForTexture->Pixels());
            } catch (...) {
                job = {}; // It stays missing, and fails again where it is needed, on the main thread.
            }
            {
                const std::scoped_lock giving(lock);
                made.push_back(std::move(job));
            }
            ready.notify_one();
        }
    };
    const size_t count =
        std::min<size_t>(jobs.size(), std::clamp(std::thread::hardware_concurrency(), 1U, MostHelpers));
    std::vector<std::jthread> helpers; // They are joined before this returns.
    for (size_t i = 0; i < count; ++i) {
        helpers.emplace_back(work);
    }
    // This thread hands each on as it comes, so that little is held at once, and does its own work in between.
    bool hasMore = bool(meanwhile);
    for (size_t handed = 0; handed < jobs.size(); ++handed) {
        Job job;
        {
            std::unique_lock waiting(lock);
            while (hasMore && made.empty()) {
                waiting.unlock();
                hasMore = meanwhile();
                waiting.lock();
            }
            ready.wait(waiting, [&made] { return !made.empty(); });
            job = std::move(made.front());
            made.pop_front();
        }
        roomy.notify_one();
        if (onMade && (job.ForMesh || job.ForTexture)) {
            onMade(job.ForMesh, job.ForTexture);
        }
        hasMore = bool(meanwhile);
    }
}

} // namespace vx
