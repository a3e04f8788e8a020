// The parts that a car's body is made in, each one mesh with one material.
#pragma once

namespace vx {

/// Each part is one mesh with one material. A car's copies and its reflection twin share both.
enum class CarPart {
    ePaint,     ///< The painted body below the windows. Its material's colour is the paint.
    eRoof,      ///< Roof and pillars, in the same material. Hide it in the cockpit and bonnet views.
    eTrim,      ///< Grilles, lamp housings, exhausts, blank plates, underside.
    eCabin,     ///< Window frames, lining and seats as seen from outside. Hide it with the roof.
    eDriver,    ///< The figure at the wheel as seen from outside. Hide it with the roof, and in the garage.
    eGlass,     ///< Hide it with the roof.
    eHeadLamps, ///< Glows by its material's intensity.
    eTailLamps, ///< Glows by its material's intensity.
    eShadow,    ///< Lies on the road: keep it out from under the pivots that pitch and roll the body.
};

} // namespace vx
