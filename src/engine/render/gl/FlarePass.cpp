#include "engine/render/gl/FlarePass.h"

#include "engine/core/Time.h"
#include "engine/render/Flare.h"
#include "engine/scene/Object.h"

#include <map>

namespace vx::Gl {
namespace {

/// A lamp's glare is drawn this many metres nearer, and this share of its distance, so that its own car leaves it
/// whole.
constexpr float LampLead = 0.45f;
constexpr float LampLeadShare = 0.02f;
/// Brighter lamps grow no further, which keeps a close one from costing a whole screen of blending.
constexpr float LargestLamp = 2.5f;
/// A far lamp keeps a visible dot: sizes follow this power of the brightness.
constexpr float LampSizePower = 0.85f;
constexpr float SunFadeRate = 8; ///< Per second.
constexpr float SunProbeSize = 0.012f;
constexpr float NearestDepth = -1;
constexpr float SkyDepth = 1;

void AddElements(MeshData& quads, const Flare& flare, Vec3 centre, Vec2 scale, float strength) {
    for (const FlareStyle::Element& element : flare.Style->Elements) {
        const Color colour = element.Colour * Math::Lerp(flare.Colour, Colors::White, element.Whiteness);
        const Vec2 half = element.Size * scale;
        const size_t first = quads.Vertices.size();
        quads.AddPanel({Vec2{centre} * (1 - element.Along), centre.z}, {half.x, 0, 0}, {0, half.y, 0},
                       colour.WithAlpha(colour.A * strength));
        for (Vertex& vertex : std::span{quads.Vertices}.subspan(first)) {
            vertex.Uv = Vec2{element.Uv.X, element.Uv.Y} + vertex.Uv * Vec2{element.Uv.Width, element.Uv.Height};
        }
    }
}

/// Nothing for a point behind the camera, or too far off the screen to glare into it.
std::optional<Vec3> OnScreen(const View& view, Vec4 point) {
    constexpr float Margin = 1.3f;
    const Vec4 clip = view.ViewProjection * point;
    const bool isSeen = clip.w > 0 && std::max(std::abs(clip.x), std::abs(clip.y)) < clip.w * Margin;
    return isSeen ? std::optional{Vec3{clip} / clip.w} : std::nullopt;
}

void AddLamp(MeshData& quads, const Flare& flare, const View& view, Vec2 shape) {
    const Vec3 offset = flare.Owner().Position() - view.Eye;
    const float distance = glm::length(offset);
    const float nearer = std::max(distance * (1 - LampLeadShare) - LampLead, distance * 0.5f);
    const Vec3 sight = Math::Normalized(offset);
    float strength = flare.IsBeamed ? glm::smoothstep(0.0f, 0.5f, -glm::dot(sight, flare.Owner().Forward())) : 1;
    if (view.Air->FogEnd > 0) {
        strength *= 1 - glm::smoothstep(view.Air->FogEnd * 0.7f, view.Air->FogEnd, distance);
    }
    if (const auto centre = OnScreen(view, {view.Eye + sight * nearer, 1}); centre && strength > 0) {
        AddElements(quads, flare, *centre, shape * std::pow(std::min(flare.Brightness, LargestLamp), LampSizePower),
                    strength);
    }
}

} // namespace

void FlarePass::Draw(Painter& painter, const View& view, LayerMask layers) {
    const Vec2 shape{float(painter.TargetSize().y) / float(painter.TargetSize().x), 1};
    std::map<TexturePtr, MeshData> quads;
    for (const Flare* flare : Flare::Running()) {
        if (!flare->Style || flare->Brightness <= 0 || (layers & Layers::Mask(flare->Owner().Layer())) == 0) {
            continue;
        }
        if (!flare->Style->IsSun) {
            AddLamp(quads[flare->Style->Atlas], *flare, view, shape);
        } else if (const auto centre = OnScreen(view, {flare->Owner().Position() - view.Eye, 0});
                   centre && !view.IsFlipped) {
            if (const float strength = SunVisibility(painter, *centre) * flare->Brightness; strength > 0) {
                AddElements(quads[flare->Style->Atlas], *flare, {Vec2{*centre}, NearestDepth}, shape, strength);
            }
        }
    }
    for (auto& [atlas, data] : quads) {
        DrawQuads(painter, std::move(data), atlas);
    }
}

float FlarePass::SunVisibility(Painter& painter, Vec2 centre) {
    const auto seen = [this] {
        GLuint any = 0;
        glGetQueryObjectuiv(mSunQuery, GL_QUERY_RESULT, &any);
        return any != 0 ? 1.0f : 0.0f;
    };
    // The last frame's answer is ready without a wait. A frame on its own has none, and waits for its own.
    const bool follows = mSunQueryFrame + 1 == Time::FrameCount();
    if (follows) {
        mSunVisibility = Math::MoveTowards(mSunVisibility, seen(), SunFadeRate * Time::RealDelta());
    }
    MeshData probe;
    probe.AddPanel({centre, SkyDepth}, Axis::Right * SunProbeSize, Axis::Up * SunProbeSize, Colors::Clear);
    glBeginQuery(GL_ANY_SAMPLES_PASSED, mSunQuery);
    DrawQuads(painter, std::move(probe), mMaterial->GetTexture());
    glEndQuery(GL_ANY_SAMPLES_PASSED);
    mSunQueryFrame = Time::FrameCount();
    if (!follows) {
        mSunVisibility = seen();
    }
    return mSunVisibility;
}

void FlarePass::DrawQuads(Painter& painter, MeshData quads, const TexturePtr& atlas) {
    mQuads.Set(std::move(quads));
    mMaterial->Set("_MainTex", atlas);
    painter.DrawFlat(mQuads, *mMaterial);
}

} // namespace vx::Gl
