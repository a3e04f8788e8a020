// A vehicle's geometry without its wheels, sorted by part, and the steps that build it from a design.
#pragma once

#include "toolkit/body/Hull.h"
#include "toolkit/body/VehicleLayout.h"

namespace vx {

struct Bodywork {
    /// The plates go where the layout has them, if one is given, so that lettering placed by it stays in front.
    static Bodywork Build(const Design& design, Fineness fineness, const VehicleLayout* layout = nullptr);

    Shape& operator[](CarPart part) { return mParts[size_t(part)]; }
    /// Adds something of the right half to the part that its coat belongs to.
    void Add(const Coat& coat, Shape shape) { (*this)[coat.Part].Add(coat.On(std::move(shape))); }
    void Add(std::string_view coat, Shape shape) { Add(Coat::Named(coat), std::move(shape)); }

    // The hull's skins, as far as nothing has been cut out of them.
    Shape Wall;
    Shape Deck;
    /// The glasshouse before its windows were cut.
    Shape Canopy;

private:
    std::array<Shape, size_t(CarPart::eShadow)> mParts;
};

/// Where lamps, plates, pipes and the driver are.
VehicleLayout MeasureVehicle(const Hull& hull);
/// The same for a player's car, whose plates clear the wall of both of its finenesses.
VehicleLayout MeasurePlayersCar(const Design& design);
/// How far an inlay stands off its skin, which must grow with the distance that it is seen from.
float InlayLift(Fineness fineness);
/// The edges that a rounded corner of a window or an inlay gets.
inline int CornerSteps(Fineness fineness) { return std::max(2 - int(fineness), 0); }
/// Every cockpit sees the foot of its windscreen in the same place.
inline constexpr Vec3 CowlFromEye{0, -0.29f, 1.15f};
inline constexpr Vec2 PlateSize{0.50f, 0.115f};

// Each of these adds to the right half; Build mirrors it.
void AddFittings(const Hull& hull, Bodywork& body);
void AddArches(const Hull& hull, Bodywork& body);
void AddGlasshouse(const Hull& hull, Bodywork& body);
void AddWing(const Hull& hull, Bodywork& body);
void AddExtras(const Hull& hull, Bodywork& body);
void AddCargo(const Hull& hull, Bodywork& body);
void AddSeats(const Design& design, Vec3 eye, Bodywork& body);

// These add to the whole.
void AddOccupant(Vec3 eye, Bodywork& body);

/// The openings that the wheels need in the hull, as seen from the side.
std::vector<Outline> ArchOutlines(const Hull& hull);
/// The middle of a lorry's right tail lamp.
Vec3 CargoLampPoint(const Design& design);

} // namespace vx
