/*
 * Gathers what a camera or a still shows into a View: its matrix, its lights and the items to
 * draw. For a camera the lights come first, cut to the nearest few, because each item notes by bit
 * which of them reach it. Meshes outside the frustum or the camera's layers are left out, and the
 * others give an item for each detail that shows at their distance. A still brings its own sun and
 * parts, without culling or lamps. The view owns none of the materials, meshes, lights or air it
 * points to, so they must outlive it.
 */
#include "engine/render/gl/View.h"

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Still.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx::Gl {
namespace {

// Negates y after projection. This also reverses the winding of triangles, and View::IsFlipped
// tells of it.
Mat4 Flipped(const Mat4& projection) { return glm::scale(Mat4{1}, {1, -1, 1}) * projection; }

// The absolute matrix gives the half size of the upright box round the turned one: 1, 2, 3 turned
// a quarter about z becomes 2, 1, 3. At other angles the result may be looser than the mesh, but
// it still encloses it.
Bounds Moved(const Bounds& box, const Mat4& matrix) {
    const Vec3 centre{matrix * Vec4{box.Centre(), 1}};
    const Vec3 half =
        Mat3{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})} * (box.Size() * 0.5f);
    return {centre - half, centre + half};
}

// Zero inside the box, so a large mesh round the eye counts as near.
float DistanceTo(const Bounds& box, Vec3 point) { return glm::distance(point, glm::clamp(point, box.Min, box.Max)); }

DrawItem ItemOf(Mesh& mesh, Material& material, const Mat4& matrix, Color tint, float distance) {
    // A negative determinant means that the matrix mirrors, so triangles wind the other way.
    // Transposing turns rows into columns, of which the first three are kept.
    return {.Key = {.Look = &material, .Shape = &mesh, .IsMirrored = glm::determinant(Mat3{matrix}) < 0},
            .Placed = {.Rows = glm::mat3x4{glm::transpose(matrix)}, .Tint = tint.Rgba()},
            .Distance = distance};
}

bool Reaches(const Light& light, const Bounds& box) {
    const Vec3 position = light.Owner().Position();
    if (DistanceTo(box, position) >= light.Range) {
        return false;
    }
    if (light.What != Light::Kind::eSpot) {
        return true;
    }
    const Vec3 axis = light.Owner().Forward();
    const Vec3 offset = box.Centre() - position;
    const float along = glm::dot(offset, axis);
    const float half = light.SpotAngle * 0.5f * DegreesToRadians;
    // The box counts as a sphere here, and this is how far its centre lies outside the cone's
    // side, negative within. With a spot angle of 60, a centre 10 ahead and 10 aside gives 8.66 -
    // 5 = 3.66, so the box is reached if half its diagonal is more. The last test leaves out a box
    // wholly behind the light.
    const float outsideCone = glm::length(offset - axis * along) * std::cos(half) - along * std::sin(half);
    return outsideCone < glm::length(box.Size()) * 0.5f && along > -glm::dot(glm::abs(axis), box.Size() * 0.5f);
}

unsigned Reaching(const std::vector<const Light*>& lights, const Bounds& box, int layer) {
    unsigned bits = 0;
    for (size_t i = 0; i < lights.size(); ++i) {
        // Bit i stands for lights[i], so the list must keep its order from here on. Lights 0 and 1
        // together give 3.
        bits |= (lights[i]->CullingMask & Layers::Mask(layer)) != 0 && Reaches(*lights[i], box) ? 1U << i : 0;
    }
    return bits;
}

void KeepNearest(std::vector<const Light*>& lights, size_t most, Vec3 eye) {
    std::ranges::sort(lights, {}, [eye](const Light* light) {
        // The id settles equal distances, so that the same lights win in each frame.
        return std::pair{glm::distance(light->Owner().Position(), eye), light->Id()};
    });
    lights.resize(std::min(lights.size(), most));
}

void GatherLights(View& view, const Frustum& frustum) {
    const Light* sun = nullptr;
    for (const Light* light : Light::Running()) {
        if (light->LightmapBakeType == Light::BakeType::eBaked) {
            continue;
        }
        if (light->What == Light::Kind::eSun) {
            // The strongest sun wins, and of equals the first.
            sun = !sun || light->Intensity > sun->Intensity ? light : sun;
        } else if (light->Intensity > 0 && frustum.Touches(light->Owner().Position(), light->Range)) {
            (light->What == Light::Kind::eSpot ? view.Spots : view.Points).push_back(light);
        }
    }
    if (sun) {
        view.ToSun = -sun->Owner().Forward();
        view.SunLight = sun->Colour.Rgb() * sun->Intensity;
    }
    KeepNearest(view.Spots, MostSpots, view.Eye);
    KeepNearest(view.Points, MostPoints, view.Eye);
}

void GatherMesh(View& view, const Frustum& frustum, const MeshRenderer& renderer) {
    const Mat4 matrix = renderer.Owner().WorldMatrix();
    const Bounds box = Moved(renderer.GetMesh()->GetBounds(), matrix);
    const float distance = DistanceTo(box, view.Eye);
    if (!frustum.Touches(box)) {
        return;
    }
    for (const MeshRenderer::Showing& shown : renderer.ShowingAt(distance)) {
        // An empty range of the pattern would draw no pixels.
        if (!shown.Shape || shown.Keep.x >= shown.Keep.y) {
            continue;
        }
        DrawItem item = ItemOf(*shown.Shape, *renderer.SharedMaterial(), matrix, renderer.Tint, distance);
        item.Key.Spots = Reaching(view.Spots, box, renderer.Owner().Layer());
        item.Key.Points = Reaching(view.Points, box, renderer.Owner().Layer());
        // An index of -1 becomes a huge size_t, so it fails the first test just as one past the
        // end does.
        if (size_t(renderer.LightmapIndex) < view.Air->Lightmaps.size() &&
            view.Air->Lightmaps[size_t(renderer.LightmapIndex)]) {
            item.Key.Lightmap = renderer.LightmapIndex;
            item.Placed.LightmapScaleOffset = renderer.LightmapScaleOffset;
        }
        item.Key.KeepFrom = shown.Keep.x;
        item.Key.KeepTo = shown.Keep.y;
        view.Items.push_back(item);
    }
}

} // namespace

View View::Of(const Camera& camera) {
    View view{.ViewProjection =
                  (camera.Target ? Flipped(camera.Projection()) : camera.Projection()) * camera.ViewMatrix(),
              .Eye = camera.Owner().Position(),
              .Facing = camera.Owner().Rotation(),
              .IsFlipped = camera.Target != nullptr,
              .Air = &Lighting::Current(),
              .ReplacementShader = camera.ReplacementShader};
    const Frustum frustum(view.ViewProjection);
    GatherLights(view, frustum);
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        const bool isComplete = renderer->GetMesh() && renderer->SharedMaterial();
        if (!isComplete || (camera.CullingMask & Layers::Mask(renderer->Owner().Layer())) == 0) {
            continue;
        }
        // A mirror cannot show itself.
        if (!camera.Target || renderer->SharedMaterial()->GetTexture() != camera.Target) {
            GatherMesh(view, frustum, *renderer);
        }
    }
    return view;
}

View View::Of(const Still& still, float aspect) {
    constexpr float Near = 0.2f;
    constexpr float Far = 2000;
    const Quat facing = Math::LookRotation(still.LookAt - still.Eye);
    const Mat4 projection = glm::perspectiveRH_NO(still.FieldOfView * DegreesToRadians, aspect, Near, Far);
    View view{.ViewProjection = Flipped(projection) * Camera::ViewMatrix(still.Eye, facing),
              .Eye = still.Eye,
              .Facing = facing,
              .IsFlipped = true,
              .Air = &still.Air,
              .ToSun = -Math::Normalized(still.SunDirection),
              .SunLight = still.SunColor.Rgb()};
    // These keys keep their defaults: no lamps, no lightmap and the whole pattern.
    for (const Still::Part& part : still.Parts) {
        if (part.Shape && part.Look) {
            const float distance = DistanceTo(Moved(part.Shape->GetBounds(), part.Matrix), still.Eye);
            view.Items.push_back(ItemOf(*part.Shape, *part.Look, part.Matrix, part.Tint, distance));
        }
    }
    return view;
}

} // namespace vx::Gl
