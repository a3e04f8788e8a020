// Keeps a race's tyre marks in one ring of sections, and draws them as one mesh.
#pragma once

#include "foundation/Singletons.h"

#include <memory>
#include <vector>

namespace vx {

class Material;
class Mesh;
struct MeshData;

class SkidmarkManager final : public QIVSingleManager<SkidmarkManager> {
public:
    static constexpr int NoMark = -1;
    /// Makes the marks' material, which darkens the road by the vertices' alpha. Without it nothing is drawn.
    static inline std::shared_ptr<Material> (*MakeMaterial)() = nullptr;

    // Metres.
    float markWidth = 0.275f;
    float groundOffset = 0.02f;

    /// Adds a section to the strip that ends at lastIndex, or begins one after NoMark. Returns the new end.
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex);
    /// Moves every mark along z, with the world.
    void ShiftSkidMarks(float distance);
    /// A new size clears the ring.
    void SetMaxMarks(int count);
    /// The sections ever added.
    int MarkCount() const { return mNumMarks; }
    /// The marks in the ring; at low quality only the newer half of it.
    MeshData BuildMesh() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    struct Section {
        Vec3 Centre{0};
        Vec3 Normal{0};
        Vec3 Left{0};
        Vec3 Right{0};
        float Intensity = 0;
        int LastIndex = NoMark;
    };

    size_t Slot(int index) const { return size_t(index) % mSections.size(); }

    std::vector<Section> mSections = std::vector<Section>(1024);
    int mNumMarks = 0;
    bool mUpdated = false;
    std::shared_ptr<Mesh> mMesh;
};

} // namespace vx
