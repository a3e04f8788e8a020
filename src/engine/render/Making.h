// Where a lazy mesh's or texture's generator may run, and the making of many of them at once over the cores.
#pragma once

#include "engine/render/MeshData.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace vx {

class Mesh;
class Texture;

enum class Making {
    eOnMainThread,
    /// On a helper thread, while the main thread waits for it: the generator reads what it captured and what the
    /// game holds still meanwhile, and changes nothing but what it returns.
    eOnAnyThread,
};

/// Called on the thread that asked, for each mesh or texture as it is made; the other is null.
using Made = std::function<void(const std::shared_ptr<Mesh>&, const std::shared_ptr<Texture>&)>;
/// Called on the thread that asked whenever nothing made waits for it: it does a little of its own work, which must
/// not touch what is being made, and says whether there is more to do now. After each hand-over it is asked again.
using Meanwhile = std::function<bool()>;

/// Makes every mesh and texture here that is missing and may be made on any thread, shared out among helper threads,
/// and returns when all are made. The others are left to be made when they are needed.
void MakeTogether(std::span<const std::shared_ptr<Mesh>> meshes, std::span<const std::shared_ptr<Texture>> textures,
                  const Made& onMade = {}, const Meanwhile& meanwhile = {});

/// Starts making these meshes on a helper thread while the game goes on, so that they are ready when they first appear:
/// those that are missing, may be made on any thread and are not on the GPU already. Their generators must read
/// nothing but what they captured. So as not to slow the making that a frame waits for, the helper begins only once the
/// next MakeTogether is done, and rests while another is at work.
void MakeAhead(std::span<const std::shared_ptr<Mesh>> meshes);
/// The meshes that have been made ahead since the last call, for the renderer to take to the GPU at once rather than
/// leave them in the heap until they appear.
std::vector<std::shared_ptr<Mesh>> TakeMadeAhead();
/// Waits for the mesh that is being made ahead, if any, and gives the rest back to their meshes. The engine calls it
/// as it shuts down, before what the generators use goes.
void StopMakingAhead();

/// A mesh's triangles as a helper makes them ahead. Whoever needs them first takes them: made, being made, when it
/// waits, or not begun, when it makes them itself.
class MeshAhead {
public:
    explicit MeshAhead(std::function<MeshData()> generator) : mGenerator(std::move(generator)) {}

    /// Throws what the generator threw.
    MeshData Take();
    /// When no helper has begun, none will.
    void Drop();
    /// On the helper: makes them, unless they have been taken over or dropped. False when it did not.
    bool Run();

private:
    enum class State { eWaiting, eMaking, eMade, eGone };

    std::function<MeshData()> mGenerator;
    std::mutex mLock;
    std::condition_variable mMade;
    State mState = State::eWaiting;
    std::optional<MeshData> mResult;
    std::exception_ptr mError;
};

} // namespace vx
