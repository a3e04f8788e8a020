// The templates of the traffic cars, one for each model in assets/traffic.toml, under its address.
#pragma once

namespace vx {

void AddTrafficTemplates();

} // namespace vx
