// The templates of the traffic cars, one for each model in assets/traffic.toml, under its address.
#pragma once

namespace vx {

void AddTrafficTemplates();
/// Starts making every traffic vehicle's meshes, which the pool brings in a few frames into a race.
void MakeTrafficAhead();

} // namespace vx
