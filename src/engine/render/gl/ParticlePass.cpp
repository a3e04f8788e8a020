/*
 * Builds quads for the running emitters on the chosen layers and adds them to the view as ordinary
 * items. Emitters that share a material share one mesh, and so one item. The items point at meshes
 * owned by the pass, which the next AddTo refills, so a view must be drawn before then.
 */
#include "engine/render/gl/ParticlePass.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"

#include <map>

namespace vx::Gl {
namespace {

void AddQuads(MeshData& quads, const ParticleEmitter& emitter, const View& view) {
    const ParticleDesc& desc = emitter.Desc;
    const Mat4 toWorld = desc.MovesWithObject ? emitter.Owner().WorldMatrix() : Mat4{1};
    const Vec3 screenRight = view.Facing * Axis::Right;
    const Vec3 screenUp = view.Facing * Axis::Up;
    for (const ParticleEmitter::Particle& particle : emitter.Particles()) {
        const Vec3 centre{toWorld * Vec4{particle.Position, 1}};
        // With Size 2 and Growth 3, a particle halfway through its life has a half extent of 2.
        const float half = 0.5f * particle.Size * Math::Lerp(1.0f, desc.Growth, particle.Age / particle.Life);
        const Vec3 sight = Math::Normalized(centre - view.Eye);
        const Vec3 travel = Mat3{toWorld} * particle.Velocity * (desc.Stretch * 0.5f);
        // The cross product vanishes without stretch or speed, or when the travel runs straight
        // along the sight. The quad then faces the screen, turned by Angle.
        const Vec3 side = Math::Normalized(glm::cross(travel, sight));
        const size_t first = quads.Vertices.size();
        if (side != Vec3{0}) {
            quads.AddPanel(centre, side * half, glm::cross(sight, side) * half + travel, emitter.ColourOf(particle));
        } else {
            const Vec2 turn =
                Vec2{std::cos(particle.Angle * DegreesToRadians), std::sin(particle.Angle * DegreesToRadians)} * half;
            quads.AddPanel(centre, screenRight * turn.x + screenUp * turn.y, screenUp * turn.x - screenRight * turn.y,
                           emitter.ColourOf(particle));
        }
        // Only the corners just added are moved into the emitter's part of the picture.
        for (Vertex& vertex : std::span{quads.Vertices}.subspan(first)) {
            vertex.Uv = Vec2{desc.Uv.X, desc.Uv.Y} + vertex.Uv * Vec2{desc.Uv.Width, desc.Uv.Height};
        }
    }
}

} // namespace

void ParticlePass::AddTo(View& view, LayerMask layers) {
    std::map<Material*, MeshData> quads;
    for (const ParticleEmitter* emitter : ParticleEmitter::Running()) {
        if (emitter->Desc.Look && !emitter->Particles().empty() &&
            (layers & Layers::Mask(emitter->Owner().Layer())) != 0) {
            AddQuads(quads[emitter->Desc.Look.get()], *emitter, view);
        }
    }
    mMeshes.resize(std::max(mMeshes.size(), quads.size()));
    auto mesh = mMeshes.begin();
    for (auto& [material, data] : quads) {
        mesh->Set(std::move(data));
        // The corners are in the world already, so the item needs no placement.
        view.Items.push_back({.Key = {.Look = material, .Shape = &*mesh++}});
    }
}

} // namespace vx::Gl
