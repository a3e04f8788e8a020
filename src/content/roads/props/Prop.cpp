#include "content/roads/props/Prop.h"

#include "content/effects/Effects.h"
#include "engine/scene/Object.h"
#include "world/environment/LensFlareAdjustment.h"

#include <algorithm>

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

void AddGlare(Object& look, const Placement& placement, const PieceSite& site, Vec3 point) {
    if (site.IsNight) {
        const Vec3 place = placement.Position + point * Vec3{placement.Side, 1, 1};
        Effects::AddLampFlare(look, place, Effects::Lamp::eStreet).Owner().Add<LensFlareAdjustment>();
    }
}

} // namespace vx::Scenery
