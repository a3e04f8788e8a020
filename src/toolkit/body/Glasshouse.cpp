// The cabin above the belt line: a canopy lofted along the roof's profile, with its windows cut out.
#include "toolkit/body/Bodywork.h"

#include "toolkit/shapes/Shapes.h"

#include <algorithm>

namespace vx {

namespace {

// Height of the roof's middle over its rails, at the roof's front and rear corners.
constexpr float RoofCrown = 0.055f;
constexpr float RailRadius = 0.04f;
constexpr float PillarWidth = 0.05f; // Of the paint between a window and the rail.
constexpr float FrameWidth = 0.016f;
constexpr float TubDepth = 0.36f;

/// A place on the canopy's profile, and the rail that runs beside it as pillar and roof edge.
struct Rib {
    Vec2 Middle; ///< (z, y) over the plan.
    Vec2 Rail;
    float Along; ///< 0 to 1 up the windscreen, 1 to 2 over the roof, 2 to 3 down the back.
};

Rib Mix(const Rib& a, const Rib& b, float t) {
    return {glm::mix(a.Middle, b.Middle, t), glm::mix(a.Rail, b.Rail, t), glm::mix(a.Along, b.Along, t)};
}

// Each step of Build reads what the one before it left in the members: first the ribs, then the
// sections and distances, then the canopy. The lists are appended to and not cleared, so one
// Glazier is good for one Build.
class Glazier {
public:
    // Needs a design that has a Cabin, which is dereferenced here. Hull and body are held by
    // reference and must outlive the Glazier.
    Glazier(const Hull& hull, Bodywork& body)
        : mHull(hull), mDesign(hull.GetDesign()), mCabin(*mDesign.Cabin), mBody(body),
          mIsPlayers(IsPlayersCar(hull.GetFineness())) {}

    void Build() {
        LayRibs();
        for (size_t i = 0; i < mRibs.size(); ++i) {
            mSections.push_back(Section(i));
            mDistances.push_back(i == 0 ? 0 : mDistances.back() + glm::distance(mRibs[i - 1].Middle, mRibs[i].Middle));
        }
        mCanopy = Shapes::Loft(mSections, {.Inside = Vec3{0, 0, mRibs[mRibs.size() / 2].Middle.x}});
        for (Vertex& vertex : mCanopy.Vertices) {
            // The loft leaves the section's index in Uv.x. Swapping it for the distance along the
            // profile puts Unrolled and ScreenOutline on one scale, so this has to come before any
            // window is cut.
            vertex.Uv.x = mDistances[size_t(vertex.Uv.x)];
            vertex.Normal.x = vertex.Position.x < 1e-4f ? 0 : vertex.Normal.x;
        }
        // Kept whole, because AddPillars takes its strips from this copy after AddWindow has
        // opened mCanopy on a player's car.
        mBody.Canopy = mCanopy;
        if (mCabin.IsOpen) {
            AddOpenScreen();
        } else {
            AddClosedCabin();
        }
        if (mIsPlayers) {
            AddTub();
        }
    }

private:
    static Vec2 Unrolled(const Vertex& vertex) { return {vertex.Position.x, vertex.Uv.x}; }
    // The rail's index in what Section returns: the fourth of eight points on a player's car,
    // otherwise the second. AddOpenScreen and AddTub count onwards from it, so a change to
    // Section's order must be matched here and there.
    size_t RailPlace() const { return mIsPlayers ? 3 : 1; }

    std::array<Rib, 4> Corners() const {
        const auto z = [this](size_t i) { return mDesign.ZAt(mCabin.Stations[i]); };
        // Feet sink 0.01 below the deck, so that no gap shows where the canopy meets it.
        const auto foot = [this](float middle, float rail, float along) {
            return Rib{
                {middle, mHull.DeckPoint(0, middle).y - 0.01f}, {rail, mHull.DeckPoint(1, rail).y - 0.01f}, along};
        };
        const auto top = [this](float middle, float rail, float fall, float along) {
            const float y = mDesign.Height - fall;
            return Rib{{middle, y}, {rail, y - RoofCrown}, along};
        };
        // The nose lies at the high end of z, so taking the sweep off sets the rail's foot behind
        // the middle's and wraps the windscreen round. A run of 0.5 from foot to roof gives 0.1 +
        // 0.15 = 0.25; from about 0.57 onwards the cap of 0.27 holds.
        const float frontSweep = std::min(0.27f, 0.1f + (z(0) - z(1)) * 0.3f);
        const float rearSweep = std::min(0.22f, 0.08f + (z(2) - z(3)) * 0.16f);
        return {foot(z(0), z(0) - frontSweep, 0), top(z(1), z(1) - 0.1f, mCabin.RoofFall.x, 1),
                top(z(2), z(2) + 0.07f, mCabin.RoofFall.y, 2), foot(z(3), z(3) + rearSweep, 3)};
    }

    /// A place on one of the three arcs between the corners.
    Rib OnArc(const std::array<Rib, 4>& corners, size_t arc, float t) const {
        Rib rib = Mix(corners[arc], corners[arc + 1], t);
        const Vec2 chord = corners[arc + 1].Middle - corners[arc].Middle;
        const Vec2 fall = mCabin.RoofFall;
        // This swell makes the roof's middle crest exactly at the design's Height. With falls of
        // 0.04 and 0.09 it is 0.065 + 0.06 = 0.125; at t = 0.4 the chord lies 0.06 low and the
        // swell adds 0.125 * 0.48 = 0.06. The falls must not differ in sign, or the root fails.
        // The other arcs bulge outwards, square to their chord, by 3% of its length at t = 0.5.
        const Vec2 swell =
            arc == 1 ? Vec2{0, (fall.x + fall.y) / 2 + std::sqrt(fall.x * fall.y)} : Vec2{chord.y, -chord.x} * 0.06f;
        rib.Middle += swell * (2 * t * (1 - t));
        rib.Rail += swell * (2 * t * (1 - t));
        return rib;
    }

    void LayRibs() {
        constexpr float Fillet = 0.1f;
        constexpr int SpansByFineness[][3] = {{3, 4, 3}, {1, 2, 2}, {1, 2, 1}, {1, 1, 1}, {1, 1, 1}};
        const std::array<Rib, 4> corners = Corners();
        mRibs.push_back(corners[0]);
        for (size_t arc = 0; arc < 3; ++arc) {
            const int spans = SpansByFineness[int(mHull.GetFineness())][arc];
            const float length = glm::distance(corners[arc].Middle, corners[arc + 1].Middle);
            // Stops the arcs short of the roof's corners, so that a facet bridges each bend. An
            // arc 2 long loses 0.05 of its t, one 0.3 long the most allowed, 0.25. With no cut the
            // arcs meet in the corner itself, whose rib the earlier arc has already laid, and a
            // start rib would double it.
            const float cut = mHull.GetFineness() <= Fineness::eNear ? std::min(Fillet / length, 0.25f) : 0;
            const float from = arc > 0 ? cut : 0;
            const float to = arc < 2 ? 1 - cut : 1;
            if (from > 0) {
                const Rib start = OnArc(corners, arc, from);
                if (mIsPlayers) {
                    // Halfway between the sharp corner and the middle of the facet, which rounds
                    // the bend. It reads the previous arc's last rib from the back of the list, so
                    // it must go in before the start rib.
                    mRibs.push_back(Mix(corners[arc], Mix(mRibs.back(), start, 0.5f), 0.5f));
                }
                mRibs.push_back(start);
            }
            for (int i = 1; i <= spans; ++i) {
                mRibs.push_back(OnArc(corners, arc, glm::mix(from, to, float(i) / float(spans))));
            }
        }
    }

    /// The cabin's side at a place of the side view.
    Vec3 OnSide(Vec2 place) const {
        // Starts a little within the deck's edge. DeckPoint shifts z by the pull of the ends, so
        // the z returned can differ from the one asked for.
        const Vec3 belt = mHull.DeckPoint(mHull.PlanReach(place.x) * 0.985f, place.x);
        const float rise = std::max(place.y - belt.y, 0.0f);
        // The side curves inwards faster the higher it rises: Lean is multiplied by 0.168 at a
        // rise of 0.2 and by 0.392 at 0.4. Below the belt the rise is held at 0, so the side drops
        // straight down.
        return {belt.x - mCabin.Lean * rise * (0.7f + 0.7f * rise), place.y, belt.z};
    }

    /// From below the belt, up the side, round the rail and over to the middle.
    std::vector<Vec3> Section(size_t index) const {
        const Rib& rib = mRibs[index];
        const Vec3 rail = OnSide(rib.Rail);
        const Vec3 middle{0, rib.Middle.y, mHull.DeckPoint(0, rib.Middle.x).z};
        const auto over = [&](float share) {
            // Squaring the share keeps the roof level at the middle, where the halves meet:
            // halfway to the rail it has dropped by a quarter of the whole.
            const Vec3 point = glm::mix(middle, rail, share * share);
            return Vec3{rail.x * share, point.y, point.z};
        };
        const float belt = mHull.DeckPoint(1, rib.Rail.x).y;
        if (!mIsPlayers) {
            const Vec3 foot = OnSide({rib.Rail.x, belt - 0.05f});
            return mHull.GetFineness() == Fineness::eNear ? std::vector{foot, rail, over(0.85f), middle}
                                                          : std::vector{foot, rail, middle};
        }
        const Vec2 path =
            glm::normalize(mRibs[std::min(index + 1, mRibs.size() - 1)].Rail - mRibs[index > 0 ? index - 1 : 0].Rail);
        // The rail's path runs rearwards, so this point lies below the rail and towards the side
        // window: behind a climbing windscreen rail, ahead of a falling rear one. The bound of
        // -0.4 keeps it at least 0.016 lower where the rail is steep.
        const Vec2 under = rib.Rail + Vec2{-path.y * 0.5f, std::min(path.x, -0.4f)} * RailRadius;
        // Keeps the foot below both the belt and the point above it, so that the section does not
        // fold over where the rail nears the deck.
        const float foot = std::min(belt - 0.04f, under.y - 0.02f);
        const Vec3 side = OnSide(under);
        const Vec3 top = over(1 - RailRadius / rail.x);
        return {OnSide({under.x, foot}),
                OnSide({under.x, (foot + under.y) / 2}),
                side,
                glm::mix(rail, (side + top) / 2.0f, 0.5f),
                top,
                over(0.66f),
                over(0.33f),
                middle};
    }

    /// The windscreen or the rear window, on the unrolled canopy.
    Outline ScreenOutline(float from, float to, float margin) const {
        std::vector<Vec2> points;
        for (size_t i = 1; i < mRibs.size(); ++i) {
            const Vec2 a{mSections[i - 1][RailPlace()].x - margin, mDistances[i - 1]};
            const Vec2 b{mSections[i][RailPlace()].x - margin, mDistances[i]};
            // Each place yields a point and its mirror image, so the list is not in outline order
            // until Around has arranged it. A place that falls exactly on an inner rib is found in
            // both neighbouring spans and gives its points twice.
            for (float along : {from, to}) {
                if (along >= mRibs[i - 1].Along && along <= mRibs[i].Along) {
                    const Vec2 point = glm::mix(a, b, Math::InverseLerp(mRibs[i - 1].Along, mRibs[i].Along, along));
                    points.insert(points.end(), {point, {-point.x, point.y}});
                }
            }
        }
        return Outlines::Rounded(Outlines::Around(points), 0.07f, CornerSteps(mHull.GetFineness()));
    }

    Outline SideOutline() const {
        std::vector<Vec2> rail;
        for (const std::vector<Vec3>& section : mSections) {
            rail.emplace_back(section[RailPlace()].z, section[RailPlace()].y);
        }
        const Vec2 front = rail.front();
        const float endZ = mDesign.ZAt(mCabin.WindowEnd.x);
        const Vec2 end{endZ, mHull.DeckPoint(1, endZ).y + 0.018f};
        rail.emplace_back(0, -10); // Keeps the inset off the foot.
        Outline outline = Outlines::Inset(Outlines::Around(rail), PillarWidth);
        // LeftOf keeps what lies to the left of the line from its first point to its second. In
        // (z, y) this line runs forwards and keeps what is above the belt; the next runs downwards
        // and keeps what is ahead of the window's rear end.
        outline = Outlines::LeftOf(outline, end, front + Vec2{0, 0.03f});
        outline = Outlines::LeftOf(outline, {mDesign.ZAt(mCabin.WindowEnd.y), mDesign.Height}, end);
        if (mCabin.Kick > 0) {
            // Takes off the lower rear corner: a Kick of 0.05 removes a triangle 0.05 high and
            // 0.13 long.
            outline = Outlines::LeftOf(outline, end + Vec2{0, mCabin.Kick}, end + Vec2{mCabin.Kick * 2.6f, 0});
        }
        return Outlines::Rounded(outline, 0.04f, CornerSteps(mHull.GetFineness()));
    }

    void AddWindow(const Chart& chart, const Outline& outline, const Coat& frameCoat) {
        if (!mIsPlayers) {
            // Other cars keep the canopy closed and wear the glass as a skin just above it, which
            // saves cutting the hole.
            Shape glass = Coated("window", Cutting::Copy(mCanopy, chart, outline).Piece);
            mBody[CarPart::eGlass].Add(glass.Inflate(InlayLift(mHull.GetFineness())));
            return;
        }
        Shape frame = Cutting::Remove(mCanopy, chart, outline).Piece;
        if (mHull.GetFineness() == Fineness::eLean) {
            mBody[CarPart::eGlass].Add(frame);
            return;
        }
        // Remove also leaves its hole in the piece it cuts, so afterwards frame holds just the rim
        // round the glass.
        const Shape glass = Cutting::Remove(frame, chart, Outlines::Inset(outline, FrameWidth)).Piece;
        mBody[CarPart::eGlass].Add(glass);
        mBody[CarPart::eCabin].Add(frameCoat.On(frame));
    }

    void AddPillars(const Outline& window) {
        constexpr float HalfWidth = 0.04f;
        constexpr float Rake = 0.12f;
        for (float station : mCabin.Pillars) {
            const Vec2 foot{mDesign.ZAt(station), mDesign.Belt.Evaluate(station)};
            const Vec2 top = foot + Vec2{-Rake, 1};
            const Vec2 half{HalfWidth, 0};
            const Outline strip =
                Outlines::LeftOf(Outlines::LeftOf(window, foot + half, top + half), top - half, foot - half);
            Shape pillar = Cutting::Copy(mBody.Canopy, Cutting::FromSide, strip).Piece;
            // Twice the lift, because the glass of other cars already lies one lift above the
            // canopy.
            pillar.Inflate(2 * InlayLift(mHull.GetFineness()));
            mBody[CarPart::eCabin].Add(Coated(mIsPlayers ? "piano" : "plastic", pillar));
            if (mIsPlayers) {
                mBody[CarPart::eCabin].Add(Coated("void", pillar.Flip()));
            }
        }
    }

    void AddClosedCabin() {
        const Coat seal = Coat::Named("piano");
        const Outline side = SideOutline();
        AddWindow(Unrolled, ScreenOutline(0.02f, 0.93f, PillarWidth * 0.8f), seal);
        AddWindow(Unrolled, ScreenOutline(2.1f, 2.1f + 0.8f * mCabin.RearWindow, PillarWidth * 1.5f), seal);
        AddWindow(Cutting::FromSide, side, mCabin.Frame);
        if (mHull.GetFineness() <= Fineness::eNear) {
            AddPillars(side);
        }
        // Comes after the windows, since on a player's car they are cut from mCanopy and the roof
        // is what remains.
        mBody[CarPart::eRoof].Add(mCabin.Roof.On(mCanopy));
    }

    void AddOpenScreen() {
        std::vector<Vec3> frame;
        size_t top = 0;
        // Ends on the first rib at or past 0.97, so the frame follows the ribs before it. The
        // first rib has Along 0 and the last 3, so top is at least 1 and stays in range.
        for (; mRibs[top].Along < 0.97f; ++top) {
            frame.push_back(mSections[top][RailPlace()]);
        }
        const std::vector<Vec3>& header = mSections[top - 1];
        // Skips the point next to the rail, so that the tube turns the corner in one sweep on its
        // way to the middle.
        frame.insert(frame.end(), header.begin() + long(RailPlace()) + 2, header.end());
        frame.front().y -= 0.02f;
        mBody[CarPart::eRoof].Add(mCabin.Roof.On(Shapes::Tube(frame, 0.026f, 8)));
        Shape glass = Cutting::Copy(mCanopy, Unrolled, ScreenOutline(0, mRibs[top - 1].Along, 0)).Piece;
        // With no roof over it the screen is seen from both sides, hence the flipped second copy.
        mBody[CarPart::eGlass].Add(glass).Add(glass.Flip());
    }

    /// Opens the deck under the canopy.
    void AddTub() {
        constexpr float Ledge = 0.05f;
        std::vector<Vec2> footprint;
        for (const std::vector<Vec3>* end : {&mSections.front(), &mSections.back()}) {
            for (size_t i : {RailPlace(), RailPlace() + 2, end->size() - 1}) {
                const Vec3 point = (*end)[i];
                footprint.insert(footprint.end(), {{point.x, point.z}, {-point.x, point.z}});
            }
        }
        float narrowest = mDesign.Width;
        for (const Rib& rib : mRibs) {
            // PlanReach gives exactly 1 away from the rounded ends, so ribs beside a corner do not
            // narrow the tub.
            if (mHull.PlanReach(rib.Rail.x) == 1) {
                narrowest = std::min(narrowest, OnSide({rib.Rail.x, 0}).x);
            }
        }
        const Outline within = Outlines::LeftOf(Outlines::Around(footprint), {narrowest, 0}, {narrowest, 1});
        const Outline outline = Outlines::Inset(within, mCabin.IsOpen ? Ledge : 0.012f);
        const Cutout hole = Cutting::Remove(mBody.Deck, Cutting::FromAbove, outline);
        const Bounds extent = hole.Piece.Extent();
        std::vector<Vec3> floor;
        // Keeps the half with x above 0. The floor is measured from the hole's highest edge while
        // the walls drop TubDepth from their own edge, so they reach the floor or pass below it
        // and leave no gap.
        for (const Vec2& point : Outlines::LeftOf(outline, {0, 1}, {0, 0})) {
            floor.emplace_back(point.x, extent.Max.y - TubDepth, point.y);
        }
        Shape tub = hole.Walls(Axis::Up * -TubDepth);
        mBody[CarPart::eCabin].Add(Coated("lining", tub.AddFace(floor, Axis::Up)));
    }

    const Hull& mHull;
    const Design& mDesign;
    const CabinDesign& mCabin;
    Bodywork& mBody;
    bool mIsPlayers;
    std::vector<Rib> mRibs;
    Sections mSections;
    std::vector<float> mDistances; ///< Of each rib along the profile.
    Shape mCanopy;
};

} // namespace

void AddGlasshouse(const Hull& hull, Bodywork& body) { Glazier(hull, body).Build(); }

} // namespace vx
