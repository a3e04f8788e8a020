#include "content/roads/RoadPieces.h"

#include "content/roads/RoadLook.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "foundation/config/Layers.h"
#include "world/RaceRules.h"
#include "world/environment/LightSwitcher.h"
#include "world/environment/RoadCubeMapInfo.h"
#include "world/road/RoadInfo.h"
#include "world/road/RoadLayout.h"

namespace vx {
namespace {

constexpr float HalfWidth = PieceSite::HalfWidth;
constexpr float GroundWidth = 20;
constexpr float BarrierX = HalfWidth + 0.55f; // The middle of a box one metre thick.
constexpr float BarrierHeight = 3;
constexpr float ReflectionHeight = 18; // Above the traffic and the drone, within the reach of a car's upward ray.
constexpr float ZoneDepth = 12;        // More than the fastest car covers between two physics steps.
constexpr float ZoneHeight = 4;
constexpr float ZoneSpread = 14; // From a mouth to the middle of the zone on either side of it.
constexpr float DummyLength = 4800;
constexpr float WaitingSpacing = 2000; // Metres behind the start, where the pieces lie until the road is built.

BoxCollider& AddBox(Object& parent, std::string name, int layer, Vec3 centre, Vec3 size, bool isTrigger = false) {
    Object& box = parent.AddChild(std::move(name), centre);
    box.SetLayer(layer);
    return box.Add<BoxCollider>(BoxCollider::Desc{.Size = size, .IsTrigger = isTrigger});
}

RoadInfo& AddPiece(Object& piece, float length, float groundLength) {
    auto& info = piece.Add<RoadInfo>();
    info.Length = length;
    info.BaseCollider =
        AddBox(piece, "Ground", Config::Layers::RoadLayer(), {0, -0.5f, 0}, {GroundWidth, 1, groundLength});
    return info;
}

void AddReflection(Object& piece, const PieceSite& site, Stretch stretch, bool inTunnel) {
    if (stretch.Length() > 0) {
        BoxCollider& box = AddBox(piece, "Reflection", Layers::IgnoreRaycast, {0, ReflectionHeight, stretch.Middle()},
                                  {GroundWidth, 1, stretch.Length()});
        box.Owner().Add<RoadCubeMapInfo>().Cube = PieceReflection(site, inTunnel);
    }
}

// A zone on each side of the mouth: whichever way a car drives, the one that it enters last is the one that holds.
void AddMouth(Object& piece, float z, float inwards) {
    for (const bool isInside : {false, true}) {
        const Vec3 centre{0, ZoneHeight / 2 + 0.1f, z + inwards * (isInside ? ZoneSpread : -ZoneSpread)};
        BoxCollider& box = AddBox(piece, isInside ? "TunnelZone" : "DaylightZone", Config::Layers::TunnelLayer(),
                                  centre, {2 * HalfWidth, ZoneHeight, ZoneDepth}, true);
        auto& zone = box.Owner().Add<LightSwitcher>();
        zone.SwitchOn = zone.EnvLightReduce = isInside;
        zone.EnvLightResume = !isInside;
    }
}

void BuildPiece(Object& piece, const PieceSite& site, TimeOfDayManager& lighting) {
    RoadInfo& info = AddPiece(piece, site.Length, site.Length);
    for (const float side : {-1.0f, 1.0f}) {
        AddBox(piece, "Barrier", Config::Layers::RoadBarrierLayer(), {side * BarrierX, BarrierHeight / 2, 0},
               {1, BarrierHeight, site.Length});
    }
    const Stretch whole = site.Whole();
    const Stretch roofed = site.Tunnel.value_or(Stretch{whole.To, whole.To});
    AddReflection(piece, site, {whole.From, roofed.From}, false);
    AddReflection(piece, site, roofed, true);
    AddReflection(piece, site, {roofed.To, whole.To}, false);
    info.RoofFrom = roofed.From;
    info.RoofTo = roofed.To;
    if (site.HasTunnelEntrance()) {
        AddMouth(piece, roofed.From, 1);
    }
    if (site.HasTunnelExit()) {
        AddMouth(piece, roofed.To, -1);
    }
    DressPiece(piece.AddChild("Look"), site, lighting);
}

std::optional<Stretch> ReadTunnel(const RoadLayout::Piece& piece) {
    const DataNode node = piece.Data["tunnel"];
    if (!node) {
        return std::nullopt;
    }
    const Vec2 ends = node.Vector2();
    if (ends.x >= ends.y || ends.x < -piece.Length / 2 || ends.y > piece.Length / 2) {
        node.Fail("must run forwards, within the piece");
    }
    return Stretch{ends.x, ends.y};
}

} // namespace

void AddRoadPieces(Object& parent, std::string_view sceneName, TimeOfDayManager& lighting) {
    const RoadLayout layout = RoadLayout::Load(sceneName);
    const std::string_view road = RoadLayout::RoadOfScene(sceneName);
    float z = 0;
    for (const RoadLayout::Piece& piece : layout.Pieces) {
        const PieceSite site{.Road = std::string(road),
                             .Name = piece.Name,
                             .Length = piece.Length,
                             .Tunnel = ReadTunnel(piece),
                             .IsNight = road != sceneName,
                             .IsTwoWay = RaceRules::IsTwoWay(),
                             .Data = piece.Data,
                             .RoadData = layout.Data};
        z -= WaitingSpacing;
        BuildPiece(parent.AddChild(piece.Name, {0, 0, z}), site, lighting);
    }
    // The road manager stretches its ground.
    AddPiece(parent.AddChild(std::string(RoadLayout::DummyName)), DummyLength, 1).IsDummy = true;
}

} // namespace vx
