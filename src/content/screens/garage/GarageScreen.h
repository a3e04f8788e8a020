// The garage's page of the menu: the panels round the car, and their controllers.
#pragma once

namespace vx::screens {

struct MenuHost;

void BuildGarage(const MenuHost& host);

} // namespace vx::screens
