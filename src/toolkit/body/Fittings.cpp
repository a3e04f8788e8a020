// Lamps, grilles, intakes and shut lines: inlays laid on the hull's skins, or sunk into them.
#include "toolkit/body/Bodywork.h"

#include <algorithm>

namespace vx {

namespace {

using Face = Hull::Face;

constexpr float FinestDistantLine = 0.018f; // Thinner lines would only flicker on traffic.

class Fitter {
public:
    Fitter(const Hull& hull, Face face, Bodywork& body)
        : mHull(hull), mFace(face), mBody(body), mChart(hull.ChartOf(face)),
          mWhole(face == Face::eTop ? hull.Deck() : hull.Wall()), mSkin(face == Face::eTop ? body.Deck : body.Wall),
          mIsFine(hull.GetFineness() == Fineness::eHero || (IsPlayersCar(hull.GetFineness()) && face == Face::eRear)),
          mArches(ArchOutlines(hull)) {}

    void Fit(const std::vector<Fitting>& fittings) {
        for (const Fitting& fitting : fittings) {
            for (const Inlay& inlay : fitting) {
                const bool isThin = inlay.What == Inlay::Kind::eLine && inlay.Size < FinestDistantLine;
                if (mIsFine || !isThin || inlay.Fill.Part == CarPart::eHeadLamps) {
                    Lay(inlay);
                }
                if (mHull.GetFineness() > Fineness::eNear) {
                    break;
                }
            }
        }
    }

private:
    /// An inlay's outlines on the chart, each with the layer that it lies in.
    struct Laid {
        Outline Shape;
        int Layer;
    };

    std::vector<Outline> OutlinesOf(const Inlay& inlay, int copy) const {
        std::vector<Vec2> points;
        for (const Vec2& point : inlay.Points) {
            points.push_back(mHull.OnChart(mFace, point + inlay.Step * float(copy)));
        }
        if (inlay.What == Inlay::Kind::eLine) {
            return Outlines::Stroke(points, inlay.Size);
        }
        if (inlay.What == Inlay::Kind::eDisc) {
            return {Outlines::Ellipse(points[0], Vec2{inlay.Size}, mIsFine ? (inlay.Size > 0.04f ? 14 : 8) : 6)};
        }
        // A patch that touches the middle goes on into the other half, and so has no corner there.
        if (mFace != Face::eSide && std::ranges::any_of(points, [](Vec2 point) { return point.x == 0; })) {
            for (const Vec2& point : std::vector(points)) {
                points.emplace_back(-point.x, point.y);
            }
        }
        return {Outlines::Rounded(Outlines::Around(points), inlay.Size, CornerSteps(mHull.GetFineness()))};
    }

    /// The lowest layer above everything that the outline may overlap.
    int LayerFor(const Outline& outline) const {
        const auto isApart = [](const Outline& a, const Outline& b) {
            for (size_t i = 0; i < a.size(); ++i) {
                const auto isBeyond = [&](Vec2 p) { return Outlines::Leftness(a[i], a[(i + 1) % a.size()], p) < 0; };
                if (std::ranges::all_of(b, isBeyond)) {
                    return true;
                }
            }
            return false;
        };
        int layer = 1;
        for (const Laid& laid : mLaid) {
            if (!isApart(outline, laid.Shape) && !isApart(laid.Shape, outline)) {
                layer = std::max(layer, laid.Layer + 1);
            }
        }
        return layer;
    }

    void Lay(const Inlay& inlay) {
        std::vector<Outline> outlines;
        int layer = 1;
        for (int copy = 0; copy < inlay.Repeat; ++copy) {
            for (const Outline& outline : OutlinesOf(inlay, copy)) {
                outlines.push_back(outline);
                layer = std::max(layer, LayerFor(outline));
            }
        }
        for (const Outline& outline : outlines) {
            Lay(inlay, outline, InlayLift(mHull.GetFineness()) * float(layer));
            mLaid.push_back({outline, layer});
        }
    }

    void Lay(const Inlay& inlay, const Outline& outline, float lift) {
        Shape piece = Cutting::Copy(mWhole, mChart, outline).Piece;
        Outline inner = outline;
        if (inlay.Edge && mHull.GetFineness() <= Fineness::eNear) {
            inner = Outlines::Inset(outline, inlay.EdgeWidth);
            Shape edge = piece;
            Cutting::Remove(edge, mChart, inner);
            Print(*inlay.Edge, std::move(edge), lift);
            piece = Cutting::Copy(mWhole, mChart, inner).Piece;
        }
        if (mIsFine && inlay.Sink > 0) {
            Sink(inlay, inner);
        } else {
            Print(inlay.Fill, std::move(piece), lift);
        }
    }

    void Print(const Coat& coat, Shape piece, float lift) {
        // Arches are cut from the skin later, and nothing may hang across them.
        for (size_t i = 0; mFace != Face::eTop && i < mArches.size(); ++i) {
            Cutting::Remove(piece, Cutting::FromSide, mArches[i]);
        }
        mBody.Add(coat, std::move(piece.Inflate(lift)));
    }

    /// Opens the skin, with a floor behind the hole and walls round it.
    void Sink(const Inlay& inlay, const Outline& outline) {
        constexpr Vec3 Inwards[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}};
        const Vec3 offset = Inwards[int(mFace)] * inlay.Sink;
        Cutting::Remove(mSkin, mChart, outline);
        Cutout hole = Cutting::Copy(mWhole, mChart, outline);
        const bool isPainted = inlay.Fill.Part == CarPart::ePaint;
        mBody.Add(isPainted ? "paint_shade" : "plastic", hole.Walls(offset));
        mBody.Add(inlay.Fill, std::move(hole.Piece.Move(offset)));
    }

    const Hull& mHull;
    Face mFace;
    Bodywork& mBody;
    Chart mChart;
    const Shape& mWhole;
    Shape& mSkin;
    bool mIsFine; ///< A race shows little but the tail, so a lean car saves on its other faces.
    std::vector<Outline> mArches;
    std::vector<Laid> mLaid;
};

} // namespace

void AddFittings(const Hull& hull, Bodywork& body) {
    const Design& design = hull.GetDesign();
    Fitter(hull, Face::eFront, body).Fit(design.Nose.Fittings);
    Fitter(hull, Face::eRear, body).Fit(design.Tail.Fittings);
    if (hull.GetFineness() <= Fineness::eNear || !design.Cabin) {
        Fitter(hull, Face::eSide, body).Fit(design.SideFittings);
    }
    if (hull.GetFineness() <= Fineness::eNear) {
        Fitter(hull, Face::eTop, body).Fit(design.TopFittings);
    }
}

} // namespace vx
