// What a lorry carries behind its cab: a box, a tank or a tipper, on a chassis with a lamp bar.
#include "toolkit/body/Bodywork.h"

#include "toolkit/shapes/Shapes.h"

namespace vx {

namespace {

constexpr float CabGap = 0.2f;
constexpr Surface Enamel{.Gloss = 0.55f, .Tint = 0};

/// The right half of a box that spans the middle, without its hidden faces.
const Color Gravel = Color::Hex(0x9a8a72);

// Only x from 0 to half is built, and the faces at the middle and underneath are left out. heights
// must run from low to high, since the second one gets the upward face.
Shape HalfBox(float half, Vec2 heights, Vec2 ends) {
    const auto at = [&](float x, int y, int z) { return Vec3{x, heights[y], ends[z]}; };
    Shape box;
    box.AddFace({at(half, 0, 0), at(half, 1, 0), at(half, 1, 1), at(half, 0, 1)}, Axis::Right);
    box.AddFace({at(0, 1, 0), at(half, 1, 0), at(half, 1, 1), at(0, 1, 1)}, Axis::Up);
    for (int end : {0, 1}) {
        // The normal points away from the other end, in whichever order they come: for ends {-4,
        // 3} it is -7 at the first and +7 at the second.
        box.AddFace({at(0, 0, end), at(half, 0, end), at(half, 1, end), at(0, 1, end)},
                    {0, 0, ends[end] - ends[1 - end]});
    }
    return box;
}

// Builds the cargo of one vehicle. It keeps references to the design and the body, so both must
// outlive it, and it needs a design whose Cargo is set.
class Loader {
public:
    // With a hull of 2 m and a cargo of 6 m, NoseZ is 4 and the hull ends at z = 2, so the cargo
    // runs from mFront = 1.8 back to mRear = -3.96. The initialisers read mDesign and mFineness,
    // which must stay declared ahead of the members that use them.
    Loader(const Hull& hull, Bodywork& body)
        : mDesign(hull.GetDesign()), mCargo(*mDesign.Cargo), mBody(body), mFineness(hull.GetFineness()),
          mHalf(mDesign.Width / 2), mFront(mDesign.ZAt(1) - CabGap), mRear(-mDesign.NoseZ() + 0.04f),
          mLift(2 * InlayLift(mFineness)) {}

    void Build() {
        switch (mCargo.What) {
        case CargoDesign::Kind::eBox: AddBox(); break;
        case CargoDesign::Kind::eTank: AddTank(); break;
        case CargoDesign::Kind::eTipper: AddTipper(); break;
        }
        AddChassis();
        AddLamps();
    }

private:
    void Add(Shape shape, Color colour) { mBody[CarPart::eTrim].Add(shape.Paint(colour, Enamel)); }

    /// A rectangle on the rear, in layers counted outwards.
    Shape OnRear(Vec2 least, Vec2 most, float layer) const {
        // The panel goes to the midpoint of its two corners. Each layer lies one mLift further
        // back, which keeps overlapping panels from flickering through one another.
        return Shapes::Panel(most - least).Move({(least + most) / 2.0f, mRear - mLift * layer});
    }

    void AddLivery() {
        // Two slanted bands sweep along the side; x runs from the rear, y up the box.
        const auto band = [&](float start, float width, Color colour) {
            std::vector<Vec3> corners;
            // The top corners lie 0.2 further forward than the lower ones, which gives the slant:
            // the wide band covers shares 0.05 to 0.29 at its foot and 0.25 to 0.49 at its top.
            for (const Vec2& p : {Vec2{start, 0.04f}, Vec2{start + width, 0.04f}, Vec2{start + width + 0.2f, 0.96f},
                                  Vec2{start + 0.2f, 0.96f}}) {
                corners.emplace_back(mHalf + mLift, glm::mix(mCargo.Floor, mCargo.Top, p.y),
                                     glm::mix(mRear, mFront, p.x));
            }
            Add(Shape().AddFace(corners, Axis::Right), colour);
        };
        band(0.05f, 0.24f, mCargo.Band);
        band(0.32f, 0.06f, mCargo.Band.Shaded(0.6f));
        Add(OnRear({0, mCargo.Floor + 0.7f}, {mHalf - 0.08f, mCargo.Floor + 1.15f}, 1), mCargo.Band);
    }

    void AddBox() {
        Add(HalfBox(mHalf, {mCargo.Floor, mCargo.Top}, {mRear, mFront}), mCargo.Colour);
        AddLivery();
        if (mFineness == Fineness::eFar) {
            return;
        }
        mBody.Add("plastic", OnRear({0, mCargo.Floor}, {0.02f, mCargo.Top}, 2));
        mBody.Add("alloy",
                  HalfBox(mHalf + mLift, {mCargo.Top - 0.09f, mCargo.Top + mLift}, {mRear - 3 * mLift, mRear + 0.12f}));
        mBody.Add("alloy", HalfBox(mHalf + 2 * mLift, {mCargo.Floor - 0.06f, mCargo.Floor + 0.08f},
                                   {mRear - 3 * mLift, mFront + mLift}));
        mBody.Add("alloy", OnRear({mHalf - 0.08f, mCargo.Floor}, {mHalf, mCargo.Top}, 2));
        for (float x : {0.25f, 0.72f}) { // The doors' locking bars.
            mBody.Add("alloy", OnRear({x, mCargo.Floor}, {x + 0.035f, mCargo.Top}, 2));
            mBody.Add("plastic", OnRear({x, mCargo.Floor + 0.4f}, {x + 0.25f, mCargo.Floor + 0.45f}, 3));
        }
        // The alloy frame along the top edge reaches three lifts behind the rear, so this panel
        // needs the fourth layer to show.
        mBody.Add("red", OnRear({mHalf - 0.25f, mCargo.Top - 0.08f}, {mHalf - 0.08f, mCargo.Top - 0.01f}, 4));
    }

    void AddTank() {
        // One count for each Fineness, in the order of the enum; a new level needs an entry here
        // too.
        constexpr int Segments[] = {16, 16, 16, 10, 6};
        const float radius = (mCargo.Top - mCargo.Floor) / 2;
        const auto barrel = [&](const std::vector<Vec2>& profile) {
            // The profile gives radii from 0 to 1 against z in metres. The barrel is laid along z
            // and loses its left half while its radius is still 1; then the scaling makes an oval
            // that just fills the height from Floor to Top.
            Shape shape = Shapes::Lathe(profile, Segments[int(mFineness)]).Turn(Vec3{90, 0, 0});
            Cutting::Remove(shape, Cutting::FromAbove, Outlines::Rectangle({-9, -20}, {0, 20}));
            return shape.Scale({mHalf - 0.04f, radius, 1}).Move({0, mCargo.Floor + radius, 0});
        };
        const Shape tank =
            barrel({{0, mRear}, {0.7f, mRear + 0.1f}, {1, mRear + 0.4f}, {1, mFront - 0.3f}, {0, mFront}});
        // Paint changes the shape it is called on, so a copy is painted and the bare tank stays
        // for the stripe.
        mBody[CarPart::eTrim].Add(Shape(tank).Paint(mCargo.Colour, {.Gloss = 1, .Metal = 0.55f, .Tint = 0}));
        const float middle = mCargo.Floor + radius;
        const Outline stripe = Outlines::Rectangle({-20, middle - 0.22f}, {20, middle + 0.22f});
        Add(Cutting::Copy(tank, Cutting::FromSide, stripe).Piece.Inflate(mLift), mCargo.Band);
        if (mFineness == Fineness::eNear) {
            mBody.Add("alloy", HalfBox(0.4f, {mCargo.Top - 0.12f, mCargo.Top + 0.1f}, {mRear + 0.6f, mFront - 0.6f}));
            mBody.Add("plastic", OnRear({0.2f, mCargo.Floor}, {0.24f, mCargo.Top}, 2));
            for (float y = mCargo.Floor + 0.2f; y < mCargo.Top; y += 0.33f) { // The ladder's rungs.
                mBody.Add("plastic", OnRear({0, y}, {0.2f, y + 0.035f}, 2));
            }
        }
    }

    void AddTipper() {
        // The wall lies 5 cm inside the full width, so that the ribs stand out from it by 4 cm and
        // the rim by 5.
        const float side = mHalf - 0.05f;
        Add(HalfBox(side, {mCargo.Floor, mCargo.Top}, {mRear, mFront}), mCargo.Colour);
        // The rim's colour and the load show from afar, so that they do not pop in.
        Add(HalfBox(mHalf, {mCargo.Top - 0.1f, mCargo.Top + 0.02f}, {mRear - 0.04f, mFront + 0.03f}), mCargo.Band);
        if (mFineness == Fineness::eFar) {
            // A flat sheet stands for the heap here, 1 cm above the rim's top so that the rim's
            // own upper face does not cover it.
            const float top = mCargo.Top + 0.03f;
            const Vec2 ends{mRear + 0.3f, mFront - 0.3f};
            mBody[CarPart::eTrim].Add(
                Shape()
                    .AddFace(
                        {{0, top, ends.x}, {side - 0.2f, top, ends.x}, {side - 0.2f, top, ends.y}, {0, top, ends.y}},
                        Axis::Up)
                    .Paint(Gravel, Surfaces::Rubber));
            return;
        }
        for (float along : {0.02f, 0.34f, 0.66f, 0.96f}) {
            const float z = glm::mix(mRear, mFront, along);
            Add(HalfBox(mHalf - 0.01f, {mCargo.Floor, mCargo.Top}, {z - 0.09f, z + 0.03f}).Move({0, 0, 0.03f}),
                mCargo.Colour.Shaded(0.8f));
        }
        Shape gravel = Shapes::Lathe({{1, 0}, {0.55f, 0.7f}, {0, 1}}, 8).Facet();
        Cutting::Remove(gravel, Cutting::FromAbove, Outlines::Rectangle({-9, -9}, {0, 9}));
        gravel.Scale({side, 0.45f, (mFront - mRear) / 2}).Move({0, mCargo.Top, (mFront + mRear) / 2});
        mBody[CarPart::eTrim].Add(gravel.Paint(Gravel, Surfaces::Rubber));
    }

    void AddChassis() {
        const float axle = mDesign.Wheel.Radius;
        // The beam reaches 0.15 m up into the cargo and, as the cab's gap is 0.2 m, another 0.2 m
        // past the hull's end, so neither joint shows a slit.
        mBody.Add("void", HalfBox(mHalf - 0.35f, {axle * 0.7f, mCargo.Floor + 0.15f}, {mRear + 0.2f, mFront + 0.4f}));
        if (mFineness == Fineness::eFar) {
            return;
        }
        // Lockers and guards fill the longer gaps between the axles.
        for (size_t i = 1; i < mDesign.Axles.size(); ++i) {
            // Axles run from front to rear, so x is the rear end of the gap and y the front. Axles
            // at 2 and -1 with a radius of 0.5 and mFront at 1 give {-0.3, 1}, long enough for a
            // locker; a close pair at -1 and -2.2 gives {-1.5, -1.7}, whose negative length fails
            // the test below.
            const Vec2 gap{mDesign.Axles[i] + axle + 0.2f, std::min(mDesign.Axles[i - 1] - axle - 0.2f, mFront)};
            if (gap.y - gap.x > 0.5f) {
                mBody.Add("alloy", HalfBox(mHalf - 0.06f, {axle * 0.8f, mCargo.Floor - 0.2f}, gap));
            }
        }
    }

    void AddLamps() {
        const Vec2 lamp{CargoLampPoint(mDesign)};
        mBody.Add("plastic", HalfBox(mHalf - 0.03f, {lamp.y - 0.13f, lamp.y + 0.13f}, {mRear, mRear + 0.2f}));
        mBody.Add("red", OnRear(lamp - Vec2{0.2f, 0.08f}, lamp + Vec2{0.16f, 0.08f}, 1));
        if (mFineness != Fineness::eFar) {
            mBody.Add("amber", OnRear(lamp + Vec2{0.18f, -0.08f}, lamp + Vec2{0.34f, 0.08f}, 1));
            mBody.Add("white", HalfBox(mHalf - 0.1f, {0.38f, 0.48f}, {mRear, mRear + 0.3f}));
            for (float x : {0.15f, 0.55f, 0.92f}) {
                mBody.Add("reflector", OnRear({x, 0.38f}, {x + 0.2f, 0.48f}, 1));
            }
        }
    }

    const Design& mDesign;
    const CargoDesign& mCargo;
    Bodywork& mBody;
    Fineness mFineness;
    float mHalf;
    float mFront;
    float mRear;
    float mLift;
};

} // namespace

// Needs a design with cargo. The point lies on the right-hand red lamp: at a width of 2.5 and a
// floor of 1.1 it has x = 0.83 and y = 0.82.
Vec3 CargoLampPoint(const Design& design) {
    return {design.Width / 2 - 0.42f, design.Cargo->Floor - 0.28f, -design.NoseZ() + 0.03f};
}

void AddCargo(const Hull& hull, Bodywork& body) { Loader(hull, body).Build(); }

} // namespace vx
