// What a prop draws itself with: a few flat-shaded solids, written straight into a stretch's merged mesh.
//
// A prop's origin is on the ground, with +x away from the road and +z along it. It is run once for each mesh that it
// has a share in, and the sketch keeps only what belongs to the layer being built.
#pragma once

#include "content/roads/scenery/Plan.h"

#include <initializer_list>
#include <span>

namespace vx::Scenery {

/// Each has a material of its own.
enum Layer : unsigned {
    eSolid = 1,
    eFacade = 2,   ///< Walls with windows.
    ePrint = 4,    ///< Shop fronts, signs and posters.
    eOverhead = 8, ///< What spans the road below the high camera. It can carry prints too.
};

enum class Detail { eClose, eMiddle, eDistant };

/// A colour, and how much it glows after dark.
struct Coat {
    constexpr Coat(Color colour, float glow = 0) : Colour(colour), Glow(glow) {}
    constexpr Coat(uint32_t rgb, float glow = 0) : Coat(Color::Hex(rgb), glow) {}

    Color Colour;
    float Glow;
};

/// A soft patch on the ground, for the lightmap.
struct Pool {
    Vec2 Centre;
    Vec2 Radii;
    float Strength;
    bool IsLight; ///< Otherwise it is shade.
};

/// One level of a turned solid.
struct Ring {
    float Radius;
    float Y;
    Coat Paint;
};

struct Turning {
    int Sides = 6;
    float Rough = 0;  ///< How far the outline strays, as a share of the radius.
    Vec2 Stretch{1};  ///< In x and z.
    float Smooth = 0; ///< 0 shows every facet, 1 none.
};

class Sketch {
public:
    /// A vertex's alpha falls from 1 on the ground to 0 at this height; the shader fades the lightmap by it.
    static constexpr float AlphaHeight = 100;

    /// Metres to the side beyond which a prop is never seen in close detail.
    static constexpr float CloseReach = 32;
    /// Metres to the side beyond which a prop is seen only in distant detail.
    static constexpr float MiddleReach = 75;

    Sketch(const Plan& plan, unsigned layers, Detail detail, float closeReach = CloseReach)
        : mPlan(plan), mLayers(layers), mBestDetail(detail), mCloseReach(closeReach) {}

    void Draw(const Placement& placement);
    MeshData TakeMesh() { return std::move(mMesh); }
    const std::vector<Pool>& Pools() const { return mPools; }

    // What a prop asks.
    bool IsClose() const { return mDetail == Detail::eClose; }
    bool IsDistant() const { return mDetail == Detail::eDistant; }
    template <class T> T ByDetail(T close, T middle, T distant) const {
        return IsClose() ? close : IsDistant() ? distant : middle;
    }
    /// The prop's nth random number, which is the same in every mesh.
    float Dice(int n, float low = 0, float high = 1) const;
    /// Where the prop stands, and on which side.
    const Placement& At() const { return *mPlacement; }
    /// The point of the land above or below a point of the prop.
    Vec3 OnGround(float x, float z) const;

    /// Sends what follows to another layer. Every prop starts on eSolid.
    void Use(Layer layer) { mLayer = layer; }
    /// Turns what follows about the prop's upright axis.
    void Turn(float degrees);

    /// A convex face, seen from the side that `facing` points to.
    void Face(std::initializer_list<Vec3> corners, Vec3 facing, Coat coat);
    /// Stands on the middle of its base. It has an underside only when that is overhead.
    void Box(Vec3 base, Vec3 size, Coat coat);
    /// A ridged roof with its gables, the ridge along z.
    void Roof(Vec3 base, Vec3 size, Coat tiles, Coat gables);
    /// An open-ended bar.
    void Bar(Vec3 from, Vec3 to, float thickness, Coat coat, float endThickness = 0);
    /// A profile in x and y, drawn along z. It faces to the left of the way that its points run.
    void Run(std::initializer_list<Vec2> profile, float fromZ, float toZ, Coat coat);
    /// Rings from the bottom up.
    void Turned(Vec3 base, std::span<const Ring> rings, const Turning& how);
    void Turned(Vec3 base, std::initializer_list<Ring> rings, const Turning& how) {
        Turned(base, std::span{rings}, how);
    }
    /// A lumpy ball, darker below: foliage or a boulder.
    void Lump(Vec3 centre, Vec3 radii, Color colour);
    /// Part of the layer's texture on an upright panel. It reads the right way round on both sides of the road.
    void Picture(Vec3 base, Vec2 size, Vec3 facing, Rect uv, Coat coat, bool isRound = false);

    void Light(Vec2 centre, Vec2 radii, float strength) { AddPool({centre, radii, strength, true}); }
    void Shade(Vec2 centre, Vec2 radii, float strength) { AddPool({centre, radii, strength, false}); }

private:
    struct Corner {
        Vec3 Position;
        Coat Paint;
        Vec2 Uv;
        Vec3 Bend{0}; ///< Added to the face's normal.
    };

    bool IsWanted() const { return (mLayers & mLayer) != 0; }
    void AddFace(std::span<const Corner> corners, Vec3 facing, float shade = 1);
    void AddPool(Pool pool);

    const Plan& mPlan;
    unsigned mLayers;
    Detail mBestDetail;
    float mCloseReach;
    Detail mDetail = Detail::eClose;
    Layer mLayer = eSolid;
    const Placement* mPlacement = nullptr;
    Mat3 mBasis{1};
    MeshData mMesh;
    std::vector<Pool> mPools;
};

} // namespace vx::Scenery
