// The garage's page of the menu: the panels round the car, and their controllers.
#pragma once

namespace vx::screens {

struct MenuHost;

/// After BuildRewards, whose videos and daily gifts it offers.
void BuildGarage(const MenuHost& host);

} // namespace vx::screens
