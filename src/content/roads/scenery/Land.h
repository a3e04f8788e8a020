// The ground on both sides of a piece: a grid of heights that eases into the road's common profile at each end.
#pragma once

#include "content/roads/PieceSite.h"
#include "engine/render/MeshData.h"

namespace vx::Scenery {

class Land {
public:
    /// Metres from the centre line to where the road's shoulder ends and the land begins.
    static constexpr float Edge = 8.2f;
    /// Likewise to the edge of a bridge.
    static constexpr float DeckHalfWidth = 10.4f;

    /// From the road's [land] table and the piece's changes to it.
    Land(const PieceSite& site, const DataNode& common, const DataNode& own, uint32_t seed);

    /// The height of the mesh there, or of the water that covers it.
    float HeightAt(Vec2 place) const;
    bool IsFlooded(Vec2 place) const { return mWater && HeightAt(place) < *mWater + 0.3f; }
    const std::optional<float>& WaterLevel() const { return mWater; }
    Color VergeColour() const { return mVerge; }

    MeshData BuildGround(Stretch stretch) const;
    MeshData BuildWater() const;

private:
    float Shape(Vec2 place) const;
    float Ridge(Vec2 place) const;
    float DepthInTunnel(float z) const;
    float Corner(int column, int row) const;
    Vertex VertexAt(int column, int row) const;
    std::optional<Color> CropOf(int column, int row) const;
    void AddQuays(MeshData& mesh, Stretch stretch) const;

    PieceSite mSite;
    uint32_t mSeed;
    float mEndHills, mHills, mHillSize, mFlat, mRidge;
    Vec2 mBanks; ///< Left and right: above 0 a cutting, below it a valley.
    std::optional<float> mWater;
    bool mIsSea; ///< No ground at all.
    Color mVerge, mLush, mDry, mRock;
    std::optional<Color> mCover;
    std::vector<Color> mCrops;
    std::vector<float> mHeights; ///< Row by row.
};

} // namespace vx::Scenery
