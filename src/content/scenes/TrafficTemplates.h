// The templates of the traffic cars, one for each model in assets/traffic.toml, under its address.
#pragma once

namespace vx {

void AddTrafficTemplates();
/// Each race dresses its traffic from the first copy of each template on, so that one seed looks the same each time.
void RestartTrafficCopies();
/// Starts making every traffic vehicle's meshes, which the pool brings in a few frames into a race.
void MakeTrafficAhead();

} // namespace vx
