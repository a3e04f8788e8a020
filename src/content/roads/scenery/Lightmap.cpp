/*
 * Bakes the light on the ground of one piece into a picture. The props near the road are drawn
 * into a sketch, the sketch's mesh is flattened along the sun's rays onto a mask of two samples
 * each way per texel, and the sketch's pools are blended in afterwards. Shadows and pools write
 * different channels, so neither step disturbs the other.
 */
#include "content/roads/scenery/Lightmap.h"

#include "content/roads/scenery/Sketch.h"

#include <algorithm>
#include <array>

namespace vx::Scenery {
namespace {

constexpr float HalfWidth = 36; // Metres. Further out, the ground is seen too flatly to show a shadow.
constexpr float TexelsPerMetre = 2;
constexpr int Samples = 2;   // Each way in a texel, for the shadows' edges.
constexpr float EndFade = 7; // Metres. A shadow cannot fall on the next piece, so it fades before the joint.
constexpr float SideFade = 6;
constexpr float LowestCaster = 0.3f;

/// Which samples of the ground lie in shadow.
class ShadowMask {
public:
    explicit ShadowMask(glm::ivec2 size) : mSize(size), mCovered(size_t(size.x * size.y)) {}

    // Both ranges run from the rounded-up start to just before the rounded-up end, so triangles
    // that share an edge leave no gap: corners at y 1.2 and 3.5 fill rows 2 and 3. A triangle with
    // no height gets no rows, and so no division by zero.
    void Fill(std::array<Vec2, 3> corners) {
        std::ranges::sort(corners, {}, [](Vec2 corner) { return corner.y; });
        const auto [a, b, c] = corners;
        const auto cross = [](Vec2 from, Vec2 to, float y) {
            return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        };
        const auto cell = [](float at, int count) { return int(std::ceil(std::clamp(at, 0.0f, float(count)))); };
        for (int row = cell(a.y, mSize.y); row < cell(c.y, mSize.y); ++row) {
            const auto y = float(row);
            const int one = cell(cross(a, c, y), mSize.x);
            const int other = cell(y < b.y ? cross(a, b, y) : cross(b, c, y), mSize.x);
            std::fill_n(mCovered.begin() + row * mSize.x + std::min(one, other), std::abs(one - other), 1);
        }
    }

    /// The share of a texel that is covered, softened with the samples round it.
    float Coverage(int x, int y) const {
        // The weights 1, 2, 1 each way add up to 16. The third sample is shared with the next
        // texel, so the mask needs one row and column beyond the picture's own.
        int sum = 0;
        for (int row = 0; row < 3; ++row) {
            const uint8_t* first = &mCovered[size_t((y * Samples + row) * mSize.x + x * Samples)];
            sum += (first[0] + 2 * first[1] + first[2]) * (row == 1 ? 2 : 1);
        }
        return float(sum) / 16;
    }

private:
    glm::ivec2 mSize;
    std::vector<uint8_t> mCovered;
};

void AddShadows(Image& image, const MeshData& casters, Vec2 origin, Vec3 towardsSun) {
    ShadowMask mask(glm::ivec2{image.Width, image.Height} * Samples + 1);
    // Shadow offset per metre of height, which needs a sun above the horizon: towards {0.6, 0.8,
    // 0} it is -0.75 in x, so a top 4 m up lands 3 m away.
    const Vec2 slant = Vec2{towardsSun.x, towardsSun.z} / -towardsSun.y;
    for (size_t first = 0; first < casters.Indices.size(); first += 3) {
        std::array<Vec2, 3> corners{};
        float tallest = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vertex& vertex = casters.Vertices[casters.Indices[first + i]];
            // Undoes the alpha that Sketch::AddFace stores, which gives the height above the
            // prop's base.
            const float height = std::max((1 - vertex.Colour.A) * Sketch::AlphaHeight, 0.0f);
            corners[i] =
                (Vec2{vertex.Position.x, vertex.Position.z} + slant * height - origin) * (TexelsPerMetre * Samples);
            tallest = std::max(tallest, height);
        }
        if (tallest > LowestCaster) {
            mask.Fill(corners);
        }
    }
    const auto fade = [](int at, int count, float metres) {
        return std::min(float(std::min(at, count - 1 - at)) / (metres * TexelsPerMetre), 1.0f);
    };
    uint8_t* green = &image.Pixels[1];
    for (int y = 0; y < image.Height; ++y) {
        const float strength = 255 * fade(y, image.Height, EndFade);
        for (int x = 0; x < image.Width; ++x, green += Image::Channels) {
            const float coverage = mask.Coverage(x, y);
            *green = coverage > 0 ? uint8_t(coverage * strength * fade(x, image.Width, SideFade)) : 0;
        }
    }
}

void AddPool(Image& image, const Pool& pool, Vec2 origin) {
    const Vec2 centre = (pool.Centre - origin) * TexelsPerMetre - 0.5f;
    const Vec2 radii = pool.Radii * TexelsPerMetre;
    // The outermost columns stay clear, as they go on for ever.
    const glm::ivec2 low = glm::max(glm::ivec2{centre - radii}, {1, 0});
    const glm::ivec2 high = glm::min(glm::ivec2{centre + radii} + 1, {image.Width - 2, image.Height - 1});
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = (Vec2{x, y} - centre) / radii;
            const float inside = std::max(1 - glm::dot(offset, offset), 0.0f);
            uint8_t& value = image.Pixels[size_t((y * image.Width + x) * Image::Channels + (pool.IsLight ? 0 : 2))];
            // Takes a share of what is left up to 255, so overlapping pools cannot overflow while
            // Strength is at most 1: two of 0.5 give 127, then 191 at a common centre.
            value = uint8_t(float(value) + float(255 - value) * inside * inside * pool.Strength);
        }
    }
}

} // namespace

Image BakeLightmap(const Plan& plan, Vec3 towardsSun) {
    Sketch sketch(plan, eSolid | eFacade | eOverhead, Detail::eMiddle);
    for (const Placement& placement : plan.Placements) {
        // A prop outside the picture can still throw a shadow into it: one of size 4 counts up to
        // 48 m out.
        if (!placement.IsExtra && std::abs(placement.Position.x) < HalfWidth + 3 * placement.Size) {
            sketch.Draw(placement);
        }
    }
    Image image(int(2 * HalfWidth * TexelsPerMetre), int(plan.Site.Length * TexelsPerMetre), Colors::Black);
    const Vec2 origin{-HalfWidth, plan.Site.Whole().From};
    AddShadows(image, sketch.TakeMesh(), origin, towardsSun);
    for (const Pool& pool : sketch.Pools()) {
        AddPool(image, pool, origin);
    }
    return image;
}

Vec4 LightmapScaleOffset(const PieceSite& site) { return {0.5f / HalfWidth, 1 / site.Length, 0.5f, 0.5f}; }

} // namespace vx::Scenery
