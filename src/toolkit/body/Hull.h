// The right half of a vehicle's body below the windows: a wall that runs round it, and the deck on top.
// Both are laid out on a rounded rectangle, the "plan", which is then bowed, tapered and flared into shape.
#pragma once

#include "toolkit/body/Design.h"
#include "toolkit/shapes/Cutting.h"

namespace vx {

class Hull {
public:
    /// Where fittings go. At the ends, u runs from the middle round the corner in half widths, and v up the wall.
    /// On the side, u runs from the front axle to the rear one, or along the whole of a hull without a cabin.
    /// On top, u runs from the middle in half widths, and v is the station.
    enum class Face { eFront, eRear, eSide, eTop };

    Hull(const Design& design, Fineness fineness);

    const Design& GetDesign() const { return mDesign; }
    Fineness GetFineness() const { return mFineness; }
    const Shape& Wall() const { return mWall; }
    const Shape& Deck() const { return mDeck; }
    /// The wall's lower edge, from the nose to the tail.
    const std::vector<Vec3>& Hem() const { return mHem; }

    /// Lays a face flat, in metres.
    Chart ChartOf(Face face) const;
    /// A face's (u, v) on its chart.
    Vec2 OnChart(Face face, Vec2 uv) const;
    Vertex PointOn(Face face, Vec2 uv) const;

    /// The deck's point over the plan's z, at a share of its half width.
    Vec3 DeckPoint(float across, float z) const;
    /// The share of the half width that the plan has at z: less than 1 in its corners.
    float PlanReach(float z) const;
    /// The x of the outside of the tyres on an axle.
    float TrackAt(float axleZ) const;

private:
    struct Column {
        float Across; ///< A share of the half width.
        float Z;
        float Endness; ///< 1 on the nose and the tail, 0 along the flank.
    };

    std::vector<Column> EndColumns(const EndDesign& end, float endZ, float inwards) const;
    void LayColumns();
    void BuildWall();
    void BuildDeck();
    void BlendSeam();
    Vec3 Place(const Column& column, int row) const;
    float HalfWidth(float z) const;
    float FlareAt(Vec3 point, float inset, float height) const;
    const EndDesign& EndNear(float z) const;

    const Design& mDesign;
    Fineness mFineness;
    std::vector<Column> mColumns;
    size_t mEndSpans = 0; ///< From the middle of an end to the middle of its corner.
    Shape mWall;
    Shape mDeck;
    std::vector<Vec3> mHem;
    float mGirth = 0;     ///< Along the wall from nose to tail.
    Vec3 mWallHeights{0}; ///< Along the profile at the nose, the tail and the side.
};

} // namespace vx
