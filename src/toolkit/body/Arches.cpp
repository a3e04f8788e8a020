// The wheel arches: their openings, lips and dark wells.
#include "toolkit/body/Bodywork.h"

#include "toolkit/shapes/Shapes.h"

namespace vx {

namespace {

/// An arch's edge from its front foot to its rear foot, as (z, y), grown by some margin.
std::vector<Vec2> ArchPath(const Hull& hull, float axle, float margin) {
    // Indexed by fineness, finest first. 14 spans give 15 points on the curve and, with the two
    // feet, a path of 17.
    constexpr int Spans[] = {14, 8, 6, 4, 3};
    const Design& design = hull.GetDesign();
    const int spans = Spans[int(hull.GetFineness())];
    const float radius = design.ArchRadius() + margin;
    // From the ground straight up to the height of the wheel's centre, over it in a half circle,
    // and down again to the ground.
    std::vector<Vec2> path{{axle + radius, 0}};
    for (int i = 0; i <= spans; ++i) {
        const float angle = Pi * float(i) / float(spans);
        path.emplace_back(axle + radius * std::cos(angle), design.Wheel.Radius + radius * std::sin(angle));
    }
    path.emplace_back(axle - radius, 0);
    return path;
}

std::vector<float> AxlesInHull(const Design& design) {
    std::vector<float> axles = design.Axles;
    // An axle beyond station 1 lies outside the hull, where there is no flank to open.
    std::erase_if(axles, [&](float z) { return design.StationAt(z) > 1; });
    return axles;
}

/// The wall's point at a place of the side view, or straight above it where the wall has ended.
Vec3 OnWall(const Hull& hull, Vec2 place) {
    const std::vector<Vec3>& hem = hull.Hem();
    for (size_t i = 1; i < hem.size(); ++i) {
        // The hem runs from front to rear, so z falls from one point to the next. The half-open
        // range gives a place on a shared point to one span only.
        if (hem[i].z <= place.x && place.x < hem[i - 1].z) {
            const Vec3 foot = glm::mix(hem[i - 1], hem[i], Math::InverseLerp(hem[i - 1].z, hem[i].z, place.x));
            // The wall does not reach below its hem, so the feet of the path, at height 0, are
            // lifted onto it.
            if (place.y <= foot.y) {
                return foot;
            }
        }
    }
    // Looked up on the hull's own wall, because body.Wall already has its openings cut when the
    // arches are added.
    const std::optional<Vertex> point = Cutting::Locate(hull.Wall(), Cutting::FromSide, place);
    return {point ? point->Position.x : hull.TrackAt(place.x) - 0.1f, place.y, place.x};
}

void AddArch(const Hull& hull, float axle, Bodywork& body) {
    constexpr float Proud = 0.012f;
    const Design& design = hull.GetDesign();
    const std::vector<Vec2> edge = ArchPath(hull, axle, 0);
    // Built with the same number of spans as the edge, so that equal indices belong together
    // below.
    const std::vector<Vec2> rim = ArchPath(hull, axle, design.ArchLip);
    // The back of the well lies 0.12 further in than the tyre's width, measured from the track.
    const float wellX = hull.TrackAt(axle) - design.Wheel.Width - 0.12f;
    Sections lip;
    Sections well;
    std::vector<Vec3> back;
    for (size_t i = 0; i < edge.size(); ++i) {
        const Vec3 inner = OnWall(hull, edge[i]);
        const Vec3 outer = OnWall(hull, rim[i]);
        const Vec3 face = inner + Axis::Right * Proud;
        if (IsPlayersCar(hull.GetFineness())) {
            // The player's car gets a third point, six tenths of the way out to the rim and
            // raised, which gives the lip a rounded profile with a crease. Others get a flat strip
            // of two points.
            const Vec3 ridge = glm::mix(inner, outer, 0.6f);
            lip.push_back({outer, Vec3{std::max(face.x - 0.003f, ridge.x + 0.004f), ridge.y, ridge.z}, face});
        } else {
            lip.push_back({outer + Axis::Right * 0.004f, face});
        }
        back.emplace_back(wellX, inner.y, inner.z);
        well.push_back({face, back.back()});
    }
    const Vec3 hub{wellX, design.Wheel.Radius, axle};
    // On other cars a lip in body paint is left out, and one of another part is kept.
    if (IsPlayersCar(hull.GetFineness()) || design.ArchCoat.Part != CarPart::ePaint) {
        body.Add(design.ArchCoat, Shapes::Loft(lip, {.Creases = {1}, .Inside = hub - Axis::Right}));
    }
    // The well is seen from within, hence the flip. The last face closes it at the back and looks
    // outwards.
    body.Add("void", Shapes::Loft(well, {.Inside = hub}).Flip().AddFace(back, Axis::Right));
}

} // namespace

std::vector<Outline> ArchOutlines(const Hull& hull) {
    std::vector<Outline> outlines;
    if (hull.GetFineness() <= Fineness::eNear) {
        for (float axle : AxlesInHull(hull.GetDesign())) {
            outlines.push_back(Outlines::Around(ArchPath(hull, axle, 0)));
        }
    }
    return outlines;
}

void AddArches(const Hull& hull, Bodywork& body) {
    // Further away, the wheels stand just outside an unbroken flank.
    if (hull.GetFineness() > Fineness::eNear) {
        return;
    }
    // Every opening is cut before any lip or well is added.
    for (const Outline& outline : ArchOutlines(hull)) {
        Cutting::Remove(body.Wall, Cutting::FromSide, outline);
    }
    for (float axle : AxlesInHull(hull.GetDesign())) {
        AddArch(hull, axle, body);
    }
}

} // namespace vx
