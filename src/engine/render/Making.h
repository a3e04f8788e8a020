// Where a lazy mesh's or texture's generator may run, and the making of many of them at once over the cores.
#pragma once

#include <functional>
#include <memory>
#include <span>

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

/// Makes every mesh and texture here that is missing and may be made on any thread, shared out among helper threads,
/// and returns when all are made. The others are left to be made when they are needed.
void MakeTogether(std::span<const std::shared_ptr<Mesh>> meshes, std::span<const std::shared_ptr<Texture>> textures,
                  const Made& onMade = {});

} // namespace vx
