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

struct Job {
    MeshPtr ForMesh;
    TexturePtr ForTexture;
};

} // namespace

void MakeTogether(std::span<const MeshPtr> meshes, std::span<const TexturePtr> textures, const Made& onMade) {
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
    std::deque<Job> made;
    size_t next = 0;
    const auto work = [&] {
        for (;;) {
            Job job;
            {
                const std::scoped_lock taking(lock);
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
    // This thread hands each on as it comes, so that little is held at once.
    for (size_t handed = 0; handed < jobs.size(); ++handed) {
        Job job;
        {
            std::unique_lock waiting(lock);
            ready.wait(waiting, [&made] { return !made.empty(); });
            job = std::move(made.front());
            made.pop_front();
        }
        if (onMade && (job.ForMesh || job.ForTexture)) {
            onMade(job.ForMesh, job.ForTexture);
        }
    }
}

} // namespace vx
