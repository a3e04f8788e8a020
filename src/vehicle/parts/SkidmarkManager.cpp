/*
 * Stores tyre marks as sections in a fixed ring, each linked to the one before it by a running
 * index, and turns the linked pairs into quads. Changes only set a flag, and OnAfterFrame hands
 * the mesh one new builder however many there were in the frame.
 */
#include "vehicle/parts/SkidmarkManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"

namespace vx {

void SkidmarkManager::OnCreate() {
    // Made even without a material, as OnAfterFrame uses it either way.
    mMesh = Mesh::From();
    if (MakeMaterial) {
        Owner().Add<MeshRenderer>(mMesh, MakeMaterial());
    }
}

// The sections are in world space.
void SkidmarkManager::OnFirstFrame() { Owner().SetPosition(Vec3{0}); }

void SkidmarkManager::OnAfterFrame() {
    if (std::exchange(mUpdated, false)) {
        // The builder may run after this manager has gone, so it holds a Ref and then yields an
        // empty mesh.
        mMesh->SetLazily([marks = Ref(*this)] { return marks ? marks->BuildMesh() : MeshData{}; });
    }
}

int SkidmarkManager::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0) {
        return NoMark;
    }
    Section& section = mSections[Slot(mNumMarks)];
    // Lifted off the road so that the two surfaces do not flicker through each other.
    const Vec3 centre = position + normal * groundOffset;
    section = {centre, normal, centre, centre, std::min(intensity, 1.0f), lastIndex};
    if (lastIndex != NoMark) {
        Section& last = mSections[Slot(lastIndex)];
        const Vec3 side = Math::Normalized(glm::cross(centre - last.Centre, normal)) * (markWidth / 2);
        section.Left += side;
        section.Right -= side;
        // A strip's first section has no direction of its own, so it takes the edges of the
        // second.
        if (last.LastIndex == NoMark) {
            last.Left = section.Left;
            last.Right = section.Right;
        }
    }
    mUpdated = true;
    return mNumMarks++;
}

void SkidmarkManager::ShiftSkidMarks(float distance) {
    for (Section& section : mSections) {
        section.Centre.z += distance;
        section.Left.z += distance;
        section.Right.z += distance;
    }
    mUpdated = true;
}

void SkidmarkManager::SetMaxMarks(int count) {
    if (count >= 1 && size_t(count) != mSections.size()) {
        // Slots depend on the ring's size, so old sections could not be found again. The running
        // count goes on.
        mSections.assign(size_t(count), {});
        mUpdated = true;
    }
}

MeshData SkidmarkManager::BuildMesh() const {
    MeshData mesh;
    const auto addEdge = [&mesh](const Section& section, float v) {
        const Color shade = Colors::Black.WithAlpha(section.Intensity);
        const uint32_t left = mesh.AddVertex({section.Left, section.Normal, {0, v}, shade, {}});
        mesh.AddVertex({section.Right, section.Normal, {1, v}, shade, {}});
        return left;
    };
    // Low quality draws the newer half, the marks nearest the car; the older ones lie far behind it.
    const int drawn = int(mSections.size()) / (Quality::IsLow() ? 2 : 1);
    for (const Section& section : mSections) {
        // Skips sections whose predecessor has been overwritten, which would join unrelated marks.
        // After 2000 marks in a ring of 1024, the link must be above 976, or above 1488 at low
        // quality.
        if (section.LastIndex != NoMark && section.LastIndex > mNumMarks - drawn) {
            const uint32_t back = addEdge(mSections[Slot(section.LastIndex)], 0);
            const uint32_t front = addEdge(section, 1);
            mesh.AddQuad(back, front, front + 1, back + 1);
        }
    }
    return mesh;
}

} // namespace vx
