/*
 * Turns a road's scenery file into a plan for one piece. The land is made first, because each prop
 * takes its height from it; then the piece's own rows are planted, followed by those of the sets
 * it names. One planter serves them all, so its dice and its clearings carry over from row to row,
 * and the order of rows in the file affects the result.
 */
#include "content/roads/scenery/Plan.h"

#include "content/roads/props/Prop.h"
#include "engine/core/Random.h"
#include "toolkit/pictures/Patterns.h"

#include <algorithm>
#include <fmt/core.h>

namespace vx::Scenery {
namespace {

constexpr float RoadsideWidth = 10; // What stands nearer than this runs on past clearings.
constexpr float GroveSize = 45;     // Metres.
constexpr float PortalDepth = 22;

// Wraps round on overflow, which is harmless here. The same name gives the same number in every
// run, and so the same scenery: "ab" is 97 * 31 + 98 = 3105.
uint32_t SeedOf(std::string_view name) {
    uint32_t seed = 0;
    for (const char letter : name) {
        seed = seed * 31 + uint32_t(letter);
    }
    return seed;
}

/// A number, or a list of the least and the most.
Vec2 RangeOf(const DataNode& node, Vec2 fallback) {
    return node.GetKind() == DataNode::Kind::eList ? node.Vector2() : node ? Vec2{node.Float()} : fallback;
}

/// One line of a description.
struct Row {
    Row(const DataNode& node, const PieceSite& site)
        : What(Prop::Named(node["prop"].Text())), X(RangeOf(node["x"], Vec2{0})),
          Z(RangeOf(node["z"], {site.Whole().From, site.Whole().To})), Size(RangeOf(node["size"], Vec2{1})),
          Every(node["every"].Or(0.0f)), Scatter(node["scatter"].Or(0.0f)), Gaps(node["gaps"].Or(0.0f)),
          Groves(node["groves"].Or(0.0f)),
          Variants(node["variants"] ? node["variants"].Floats() : std::vector<float>{}),
          IsExtra(node["extra"].Or(false)) {
        node.AllowOnly(
            {"prop", "side", "x", "z", "size", "every", "scatter", "gaps", "groves", "colours", "variants", "extra"});
        if (!What) {
            node["prop"].Fail("names no prop");
        }
        // The sign multiplies x, so x is a distance from the centre line. A row at x 0 stands
        // there once instead of twice, and an explicit side overrides either choice.
        Sides = X.y == 0 ? std::vector{1.0f} : std::vector{-1.0f, 1.0f};
        if (node["side"]) {
            Sides = {node["side"].Choice<float>({{"left", -1.0f}, {"right", 1.0f}})};
        }
        const DataNode colours = node["colours"];
        const bool isNamed = colours.GetKind() == DataNode::Kind::eText;
        for (const DataNode& colour :
             (isNamed ? Plan::FileOf(site.Road)["palette"][colours.Text()] : colours).Items()) {
            Colours.push_back(colour.Colour());
        }
        // Without colours the list may stay empty, and Pick then falls back to white. Colours that
        // are given but yield nothing are an error.
        if (colours && Colours.empty()) {
            colours.Fail("names no palette");
        }
    }

    const Prop* What;
    Vec2 X, Z, Size;
    float Every, Scatter, Gaps, Groves;
    std::vector<float> Variants;
    bool IsExtra;
    std::vector<float> Sides;
    std::vector<Color> Colours;
};

class Planter {
public:
    Planter(Plan& plan, uint32_t seed) : mPlan(plan), mSeed(seed), mDice(seed) {}

    void AddRows(const DataNode& rows) {
        for (const DataNode& node : rows.Items()) {
            const Row row(node, mPlan.Site);
            const float length = row.Z.y - row.Z.x;
            // The count is for each side, and "scatter" is a number per 100 m. Spacing stretches
            // to fill the length: 100 m with "every" at 12 gives 8 props, each with a span of 12.5
            // m. With neither, a single prop has it all.
            const int count = row.Every > 0     ? Math::RoundToInt(length / row.Every)
                              : row.Scatter > 0 ? Math::RoundToInt(length / 100 * row.Scatter)
                                                : 1;
            for (const float side : row.Sides) {
                for (int i = 0; i < count; ++i) {
                    // Each prop keeps to its own slot: in the middle of it for even rows, anywhere
                    // within it for scattered ones, which therefore cannot all bunch together.
                    const float share = (float(i) + (row.Scatter > 0 ? mDice.Value() : 0.5f)) / float(count);
                    Add(row, {side * mDice.Range(row.X.x, row.X.y), row.Z.x + length * share}, length / float(count));
                }
            }
        }
    }

private:
    template <class T> T Pick(const std::vector<T>& choices, T fallback) {
        return choices.empty() ? fallback : choices[size_t(mDice.Range(0, int(choices.size())))];
    }

    bool IsFree(const Row& row, Vec2 place) const {
        const std::optional<Stretch>& tunnel = mPlan.Site.Tunnel;
        if (tunnel && place.y > tunnel->From && place.y < tunnel->To && std::abs(place.x) < PortalDepth) {
            return false;
        }
        if (std::abs(place.x) < RoadsideWidth) {
            return true;
        }
        // Floating props need water and the others dry land. Only clearings made by earlier
        // placements count, and they are tested against the prop's middle, not its full width.
        return mPlan.Ground.IsFlooded(place) == row.What->Floats &&
               std::ranges::none_of(mClearings, [place](const Rect& clearing) { return clearing.Contains(place); });
    }

    void Add(const Row& row, Vec2 place, float span) {
        // Filled in before the tests below, so a rejected prop has used up its throws too, and a
        // new clearing does not reshuffle what follows. The members are evaluated in this order,
        // which also fixes the order of throws.
        const Placement placement{.What = row.What,
                                  .Position = {place.x, mPlan.Ground.HeightAt(place), place.y},
                                  .Side = Math::Sign(place.x),
                                  .Size = mDice.Range(row.Size.x, row.Size.y),
                                  .Span = span,
                                  .Colour = Pick(row.Colours, Colors::White),
                                  .Variant = int(Pick(row.Variants, float(mDice.Range(0, 1000)))),
                                  .Seed = uint32_t(mDice.Next()),
                                  .IsExtra = row.IsExtra};
        // The noise changes slowly over GroveSize and has the same seed for all rows, so different
        // kinds of prop thin out in the same patches.
        if (mDice.Chance(row.Gaps) || Noise(place / GroveSize, mSeed) < row.Groves || !IsFree(row, place)) {
            return;
        }
        mPlan.Placements.push_back(placement);
        // Clearing holds half extents: {8, 5} keeps a patch of 16 by 10 m free, and an x of 0
        // keeps none.
        if (const Vec2 half = row.What->Clearing; half.x > 0) {
            mClearings.push_back({place.x - half.x, place.y - half.y, 2 * half.x, 2 * half.y});
        }
    }

    Plan& mPlan;
    uint32_t mSeed;
    RandomStream mDice;
    std::vector<Rect> mClearings;
};

} // namespace

DataNode Plan::FileOf(std::string_view road) { return DataFile::Load(fmt::format("scenery/{}.toml", road)); }

PlanPtr Plan::Read(const PieceSite& site) {
    const DataNode file = FileOf(site.Road);
    const DataNode piece = file["piece"][site.Name];
    piece.AllowOnly({"land", "props", "with"});
    const uint32_t seed = SeedOf(site.Road + site.Name);
    auto plan = std::make_shared<Plan>(Plan{site, Land(site, file["land"], piece["land"], seed), {}});
    Planter planter(*plan, seed);
    planter.AddRows(piece["props"]);
    for (const DataNode& name : piece["with"].Items()) {
        const DataNode rows = file["set"][name.Text()];
        if (!rows) {
            name.Fail("names no set");
        }
        planter.AddRows(rows);
    }
    return plan;
}

} // namespace vx::Scenery
