// What a vehicle's file under assets/shapes says. assets/shapes/README.md explains every key.
// Metres; a "station" is a fraction of the hull's length, from 0 at the nose to 1 at the tail.
#pragma once

#include "engine/animation/Curve.h"
#include "toolkit/body/Coat.h"

#include <array>
#include <optional>
#include <string>

namespace vx {

/// How finely a vehicle is built: a player's car in full or for a race at low quality, or traffic at three distances.
enum class Fineness { eHero, eLean, eNear, eMiddle, eFar };
inline bool IsPlayersCar(Fineness fineness) { return fineness <= Fineness::eLean; }

/// One patch, line or disc of a fitting, in the coordinates of the face that carries it.
struct Inlay {
    enum class Kind { ePatch, eLine, eDisc };

    Kind What = Kind::ePatch;
    std::vector<Vec2> Points;
    float Size = 0; ///< A patch's corner radius, a line's width or a disc's radius.
    Coat Fill;
    std::optional<Coat> Edge;
    float EdgeWidth = 0;
    float Sink = 0;
    int Repeat = 1;
    Vec2 Step{0};
};
/// A lamp, a grille, a bumper's intakes. The first inlay alone stands for it in the distance.
using Fitting = std::vector<Inlay>;

/// The rows of a wall from its lower edge up: the share of its height, and how far it lies inside the plan.
using Profile = std::vector<Vec2>;
inline constexpr int ProfileRows = 11;

struct EndDesign {
    Profile Rows;
    float Bow = 0;    ///< How far the corners lie behind the middle.
    float Corner = 0; ///< Radius.
    float Taper = 0;  ///< The share of the width lost beyond the axle.
    float Floor = 0;
    float Flare = 0; ///< Of the nearer wheel arch.
    float Plate = 0; ///< Its height as a share of the wall.
    std::vector<Fitting> Fittings;
};

struct CabinDesign {
    std::array<float, 4> Stations{}; ///< Foot and top of the windscreen, top and foot of the rear window.
    Vec2 RoofFall{0};                ///< From the highest point to the roof's front and rear edges.
    float Lean = 0;                  ///< Of the side windows: metres inwards for each metre up.
    Vec2 WindowEnd{0};               ///< Stations of the side glass's rear edge, at its foot and at the roof.
    float Kick = 0;                  ///< How far the side glass's foot rises at the rear.
    float RearWindow = 1;            ///< The share of the rear slope that is glass.
    std::vector<float> Pillars;
    Coat Frame;
    Coat Roof;
    bool IsOpen = false;
};

struct WheelDesign {
    float Radius = 0;
    float Width = 0;
    float RimRadius = 0;
    int Spokes = 0;
    Vec2 SpokeWidth{0}; ///< At the hub and at the rim.
    Vec2 Fork{0};       ///< Degrees from a spoke's middle to each of its two arms, likewise; 0 for one arm.
    float Twist = 0;    ///< Degrees.
    float Dish = 0;     ///< How far the hub lies behind the rim's lip.
    float Lip = 0;
    Coat Caliper;
};

struct WingDesign {
    enum class Kind { eNone, eLip, eHoop, eRacing, eRoof };

    Kind What = Kind::eNone;
    float Rise = 0;
    float Chord = 0;
    Coat Skin;
};

struct CargoDesign {
    enum class Kind { eBox, eTank, eTipper };

    Kind What = Kind::eBox;
    float Length = 0;
    float Floor = 0;
    float Top = 0;
    Color Colour;
    Color Band;
};

struct Design {
    /// From a file such as "cars/FordFiesta"; keys that it lacks come from its `like` file.
    static Design Load(const std::string& name);
    /// The names of the files in a folder of assets/shapes.
    static std::vector<std::string> Names(const std::string& folder);

    float OverallLength() const { return Length + (Cargo ? Cargo->Length : 0); }
    float NoseZ() const { return OverallLength() / 2; }
    float ZAt(float station) const { return NoseZ() - station * Length; }
    float StationAt(float z) const { return (NoseZ() - z) / Length; }
    float ArchRadius() const { return Wheel.Radius + ArchGap; }

    float Length = 0; ///< Of the hull, without a lorry's cargo.
    float Width = 0;
    float Height = 0;
    std::vector<float> Axles; ///< The z of each, front first.
    float Sill = 0;
    float Waist = 0; ///< How far the flanks pull in between the axles.
    float Bulge = 0; ///< Of the bonnet's middle.
    float ArchGap = 0;
    float ArchLip = 0;
    Coat ArchCoat;
    Curve Belt;  ///< The height of the hull's upper edge, by station.
    Curve Crown; ///< How far the middle of the deck rises above that.
    Profile Flank;
    EndDesign Nose;
    EndDesign Tail;
    std::optional<CabinDesign> Cabin; ///< Buses and lorries have their windows among the fittings.
    std::optional<CargoDesign> Cargo;
    WheelDesign Wheel;
    WingDesign Wing;
    std::vector<Fitting> SideFittings;
    std::vector<Fitting> TopFittings;
    std::vector<float> Exhausts; ///< Across the tail, as shares of half the width.
    Vec2 ExhaustSize{0};
    float ExhaustHeight = 0; ///< As a share of the wall.
    Vec2 Stripe{0};          ///< The edges of a pair of stripes over the whole car, from its middle.
    Coat StripeCoat;
    Coat Upholstery;
    std::vector<std::string> Extras;
    std::vector<Color> Colours; ///< What traffic is painted in.
};

} // namespace vx
