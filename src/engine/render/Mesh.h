// A shared mesh. It is built from its generator when it is first drawn, so a run that draws nothing never builds it.
#pragma once

#include "engine/render/GpuCopy.h"
#include "engine/render/Making.h"
#include "engine/render/MeshData.h"

#include <atomic>
#include <functional>
#include <optional>

namespace vx {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
public:
    /// Captures by value, and gives the same triangles every time: they are dropped once the GPU has them.
    using Generator = std::function<MeshData()>;

    struct Part {
        MeshPtr Source;
        Mat4 Matrix{1};
    };

    static MeshPtr Lazy(Generator generator, Making making = Making::eOnMainThread);
    static MeshPtr From(MeshData data = {});
    /// The parts as one mesh, joined when it is first needed.
    static MeshPtr Merged(std::vector<Part> parts);
    /// How many meshes there are, so that a check can see that a scene let go of all of its own.
    static int Alive() { return gAlive; }

    /// Builds the triangles if they are not there.
    const MeshData& Data();
    const Bounds& GetBounds();
    /// Replaces the triangles.
    void Set(MeshData data);
    /// Replaces the triangles with those that the generator makes when they are next needed.
    void SetLazily(Generator generator, Making making = Making::eOnMainThread);
    /// Whether the triangles are still to be made by a generator that may run where asked.
    bool IsMissing(Making where) const;
    /// Hands the making of its missing triangles to a job for another thread, which it takes them from when they are
    /// needed. Null when they are not missing from here or are already handed on.
    std::shared_ptr<MeshAhead> SendAhead();

    // For the renderer.
    /// Grows with every change.
    int Version() const { return mVersion; }
    /// Frees the triangles, if the generator can make them again.
    void Trim();
    GpuSlot Gpu;

private:
    inline static std::atomic<int> gAlive = 0; // Helper threads make meshes too.
    struct Counted {
        Counted() { ++gAlive; }
        Counted(const Counted& /*original*/) : Counted() {}
        Counted& operator=(const Counted&) = default;
        ~Counted() { --gAlive; }
    };

    Counted mCounted;
    Generator mGenerator;
    Making mMaking = Making::eOnMainThread;
    std::optional<MeshData> mData;
    std::shared_ptr<MeshAhead> mAhead; ///< Its making, while a helper has it.
    std::optional<Bounds> mBounds;
    int mVersion = 0;
};

} // namespace vx
