#include "content/roads/RoadLook.h"

#include "content/roads/props/Prop.h"
#include "content/roads/scenery/Carriageway.h"
#include "content/roads/scenery/Lightmap.h"
#include "content/roads/scenery/Materials.h"
#include "content/roads/scenery/Tunnel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "world/camera/DisableRednererOnTopCamera.h"
#include "world/environment/PrefabLightmapData.h"
#include "world/environment/TimeOfDayManager.h"

#include <algorithm>
#include <limits>

namespace vx {
namespace {

using namespace Scenery;

constexpr float StretchLength = 100; // Props are merged, culled and simplified a stretch at a time.
constexpr float MiddleDetailFrom = 130;
constexpr float DistantDetailFrom = 330;
constexpr float SceneryReach = 660; // Where the fog has closed, and the shader has laid all flat.
constexpr float PrintReach = 450;
constexpr float LowPrintReach = 300;
// At low quality. Beyond the reach the fog has taken most of what stands there, and a stretch's props simplify at
// that share of the usual distances: a stretch is long, and the one ahead stays whole until it is near.
constexpr float LowPropReach = 420;
constexpr float LowPropDetailReach = 0.27f;
constexpr float LowCloseReach = 16; // Metres to the side: the nearest stretch is close detail only by the road.

/// The props of one mesh.
struct Selection {
    Stretch Along;
    Layer Wanted;
    bool IsExtra = false;
    Stretch Aside{0, std::numeric_limits<float>::infinity()}; ///< How far from the middle of the road they stand.

    bool Holds(const Placement& placement) const {
        const float out = std::abs(placement.Position.x);
        return placement.Position.z >= Along.From && placement.Position.z < Along.To && out >= Aside.From &&
               out < Aside.To && (placement.What->Layers & Wanted) != 0 && placement.IsExtra == IsExtra;
    }
};

MeshPtr PropMesh(const PlanPtr& plan, Selection selection, Detail detail, float closeReach = Sketch::CloseReach) {
    return Mesh::Lazy(
        [=] {
            Sketch sketch(*plan, selection.Wanted, detail, closeReach);
            for (const Placement& placement : plan->Placements) {
                if (selection.Holds(placement)) {
                    sketch.Draw(placement);
                }
            }
            return sketch.TakeMesh();
        },
        Making::eOnAnyThread);
}

class Dresser {
public:
    Dresser(Object& look, const PieceSite& site, TimeOfDayManager& lighting)
        : mLook(look), mSite(site), mPlan(Plan::Read(site)), mFile(Plan::FileOf(site.Road)),
          mMaterials(Materials::Of(lighting, site)) {}

    void AddRoad(Stretch stretch, bool inTunnel) {
        if (stretch.Length() > 0) {
            const MeshPtr mesh = Mesh::Lazy(
                [stretch, isTwoWay = mSite.IsTwoWay, asphalt = mFile["asphalt"].Colour(),
                 shoulder = mPlan->Ground.VergeColour()] {
                    return BuildCarriageway(stretch, isTwoWay, asphalt, shoulder);
                },
                Making::eOnAnyThread);
            inTunnel ? Add("Road", mesh, mMaterials.TunnelAsphalt) : AddLit("Road", mesh, mMaterials.Asphalt);
        }
    }

    void AddTunnel(Stretch stretch) {
        const TunnelStyle style(mFile["tunnel"]);
        // Every stretch of a tunnel is the same, so they are drawn as one.
        const MeshPtr lining = Mesh::Lazy(
            [style] {
                return BuildTunnel({0, StretchLength}, style);
            },
            Making::eOnAnyThread);
        const int count = std::max(Math::RoundToInt(stretch.Length() / StretchLength), 1);
        const float step = stretch.Length() / float(count);
        for (int i = 0; i < count; ++i) {
            Object& part = Add("Tunnel", lining, mMaterials.Tunnel).Owner();
            part.SetLocalPosition({0, 0, stretch.From + step * float(i)});
            part.SetLocalScale({1, 1, step / StretchLength});
        }
        if (mSite.HasTunnelEntrance()) {
            Add("Portal", Mesh::Lazy([=] { return BuildPortal(stretch.From, -1, style); }, Making::eOnAnyThread),
                mMaterials.Solid);
        }
        if (mSite.HasTunnelExit()) {
            Add("Portal", Mesh::Lazy([=] { return BuildPortal(stretch.To, 1, style); }, Making::eOnAnyThread),
                mMaterials.Solid);
        }
    }

    void AddOutdoors(TimeOfDayManager& lighting) {
        for (int i = 0; i < Math::RoundToInt(mSite.Length / StretchLength); ++i) {
            const float from = mSite.Whole().From + float(i) * StretchLength;
            AddStretch({from, from + StretchLength});
        }
        if (mPlan->Ground.WaterLevel()) {
            Add("Water", Mesh::Lazy([plan = mPlan] { return plan->Ground.BuildWater(); }, Making::eOnAnyThread),
                mMaterials.Water);
        }
        for (const Placement& placement : mPlan->Placements) {
            if (placement.What->Attach) {
                placement.What->Attach(mLook, placement, mSite);
            }
        }
        // The hour is chosen at the scene's first frame, before anything is drawn, and only read here.
        mBaked.Lightmaps = {Texture::Lazy(
            [plan = mPlan, hours = Ref<TimeOfDayManager>(lighting)] {
                return BakeLightmap(*plan, hours ? hours->Sets[size_t(hours->GetIndex())].TowardsSun : Axis::Up);
            },
            {}, Making::eOnAnyThread)};
        mLook.Add<PrefabLightmapData>(mBaked);
    }

private:
    MeshRenderer& Add(const char* name, MeshPtr mesh, const MaterialPtr& material) {
        auto& renderer = mLook.AddChild(name).Add<MeshRenderer>(std::move(mesh), material);
        renderer.DrawDistance = SceneryReach;
        return renderer;
    }

    MeshRenderer& AddLit(const char* name, MeshPtr mesh, const MaterialPtr& material) {
        MeshRenderer& renderer = Add(name, std::move(mesh), material);
        mBaked.Renderers.push_back({.Renderer = renderer, .LightmapOffsetScale = LightmapScaleOffset(mSite)});
        return renderer;
    }

    bool HasAny(const Selection& selection) const {
        return std::ranges::any_of(mPlan->Placements, [&](const Placement& one) { return selection.Holds(one); });
    }

    /// None where the stretch has no such props. Solid ones are seen in less detail further off, but those far to
    /// the side only ever in the least, so they have a renderer of their own rather than a copy in every detail.
    std::vector<MeshRenderer*> AddProps(const char* name, Selection selection, const MaterialPtr& material) {
        std::vector<MeshRenderer*> added;
        if (selection.Wanted != eSolid) {
            if (HasAny(selection)) {
                added.push_back(&AddLit(name, PropMesh(mPlan, selection, Detail::eClose), material));
            }
            return added;
        }
        Selection near = selection;
        Selection far = selection;
        near.Aside.To = far.Aside.From = Sketch::MiddleReach;
        if (HasAny(near)) {
            MeshRenderer& renderer = AddLit(name, PropMesh(mPlan, near, Detail::eClose), material);
            renderer.LowQualityMesh = PropMesh(mPlan, near, Detail::eClose, LowCloseReach);
            renderer.Details = {{MiddleDetailFrom, PropMesh(mPlan, near, Detail::eMiddle)},
                                {DistantDetailFrom, PropMesh(mPlan, near, Detail::eDistant)}};
            added.push_back(&renderer);
        }
        if (HasAny(far)) {
            added.push_back(&AddLit(name, PropMesh(mPlan, far, Detail::eDistant), material));
        }
        return added;
    }

    void AddStretch(Stretch stretch) {
        AddLit("Ground",
               Mesh::Lazy([plan = mPlan, stretch] { return plan->Ground.BuildGround(stretch); }, Making::eOnAnyThread),
               mMaterials.Ground);
        for (MeshRenderer* props : AddProps("Props", {stretch, eSolid}, mMaterials.Solid)) {
            props->LowQualityDistance = LowPropReach;
            props->LowDetailReach = LowPropDetailReach;
        }
        AddProps("Facades", {stretch, eFacade}, mMaterials.Facade);
        for (MeshRenderer* extras : AddProps("Extras", {stretch, eSolid, true}, mMaterials.Solid)) {
            extras->LowQualityDistance = 0;
        }
        for (MeshRenderer* prints : AddProps("Prints", {stretch, ePrint}, mMaterials.Print)) {
            prints->DrawDistance = PrintReach;
            prints->LowQualityDistance = LowPrintReach;
            prints->Dissolves = true;
        }
        for (MeshRenderer* overhead : AddProps("Overhead", {stretch, eOverhead}, mMaterials.Print)) {
            overhead->Owner().Add<DisableRednererOnTopCamera>();
        }
    }

    Object& mLook;
    const PieceSite& mSite;
    PlanPtr mPlan;
    DataNode mFile;
    const Materials& mMaterials;
    PrefabLightmapData mBaked;
};

} // namespace

void DressPiece(Object& look, const PieceSite& site, TimeOfDayManager& lighting) {
    Dresser dresser(look, site, lighting);
    const Stretch whole = site.Whole();
    const Stretch roofed = site.Tunnel.value_or(Stretch{whole.To, whole.To});
    dresser.AddRoad({whole.From, roofed.From}, false);
    dresser.AddRoad(roofed, true);
    dresser.AddRoad({roofed.To, whole.To}, false);
    if (site.Tunnel) {
        dresser.AddTunnel(roofed);
    }
    if (roofed.Length() < whole.Length()) {
        dresser.AddOutdoors(lighting);
    }
}

} // namespace vx
