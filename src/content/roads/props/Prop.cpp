/*
 * Looks a prop up by name across the nine shelves and offers two helpers to the props themselves.
 * Shelves are searched in the order listed and the first match wins, so a name used twice hides
 * the later prop. The result points into the shelf and is not the caller's to free.
 */
#include "content/roads/props/Prop.h"

#include "engine/scene/Object.h"
#include "toolkit/effects/Effects.h"
#include "world/environment/LensFlareAdjustment.h"

#include <algorithm>
#include <cmath>

namespace vx::Scenery {

const Prop* Prop::Named(std::string_view name) {
    for (const auto shelf : {RoadsideProps(), SpanningProps(), TownProps(), StreetProps(), LandmarkProps(),
                             CountryProps(), PlantProps(), RockProps(), MovingProps()}) {
        if (const auto found = std::ranges::find(shelf, name, &Prop::Name); found != shelf.end()) {
            return &*found;
        }
    }
    return nullptr;
}

int PrintAlong(const Placement& at, float z, float lot) {
    constexpr int Designs = 8; // In every list of prints.toml.
    constexpr int Stride = 3;  // Shares no factor with Designs, so that a round meets each design once.
    const auto slot = int(std::floor((at.Position.z + z) / lot));
    const auto round = int(std::floor(float(slot) / Designs));
    const int design = Stride * slot + round + (at.Side < 0 ? Designs / 2 : 0);
    // The second remainder lifts negative results into 0 to 7. Slot -1 gives -3 - 1 = -4, hence
    // design 4.
    return (design % Designs + Designs) % Designs;
}

void AddGlare(Object& look, const Placement& placement, const PieceSite& site, Vec3 point) {
    if (site.IsNight) {
        const Vec3 place = placement.Position + point * Vec3{placement.Side, 1, 1};
        Effects::AddLampFlare(look, place, Effects::Lamp::eStreet).Owner().Add<LensFlareAdjustment>();
    }
}

} // namespace vx::Scenery
