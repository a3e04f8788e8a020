// The library of things that stand beside a road. The scenery files place them by name.
#pragma once

#include "content/roads/scenery/Sketch.h"

namespace vx {
class Object;
}

namespace vx::Scenery {

struct Prop {
    /// Null for an unknown name.
    static const Prop* Named(std::string_view name);

    std::string_view Name;
    void (*Draw)(Sketch&, const Placement&);
    unsigned Layers = eSolid; ///< All that it draws on.
    Vec2 Clearing{0};         ///< Half the width and length of the ground that later props keep off.
    /// Adds what cannot be merged: a lamp's glare, a turning rotor.
    void (*Attach)(Object& look, const Placement&, const PieceSite&) = nullptr;
    bool Floats = false; ///< Stands only on water.
};

// The library's shelves.
std::span<const Prop> RoadsideProps();
std::span<const Prop> SpanningProps();
std::span<const Prop> TownProps();
std::span<const Prop> StreetProps();
std::span<const Prop> LandmarkProps();
std::span<const Prop> CountryProps();
std::span<const Prop> PlantProps();
std::span<const Prop> RockProps();
std::span<const Prop> MovingProps();

/// Which design of a list of prints hangs at `z` metres along a prop, in a row of lots `lot` metres long. Neighbouring
/// lots never share a design, nor do the two sides of the road at one place, and the order moves on by one each time
/// round the list, so that the row does not show a cycle.
int PrintAlong(const Placement& at, float z, float lot);

/// A street lamp's glare at a point of a prop. It is left out by day.
void AddGlare(Object& look, const Placement& placement, const PieceSite& site, Vec3 point);

/// The colours and directions that props share.
inline constexpr Color Concrete = Color::Hex(0xc4c0b8);
inline constexpr Color Zinc = Color::Hex(0xb4bcc4);
inline constexpr Color Iron = Color::Hex(0x3c424c);
inline constexpr Color Timber = Color::Hex(0x74563c);
inline constexpr Color Chalk = Color::Hex(0xf4f2ec);
inline constexpr Color SignalRed = Color::Hex(0xe03428);
inline constexpr Color LampWhite = Color::Hex(0xfff0cc);
inline constexpr Vec3 ToRoad{-1, 0, 0};
inline constexpr Vec3 ToDriver{0, 0, -1};

} // namespace vx::Scenery
