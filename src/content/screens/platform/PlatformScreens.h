// The look of the platform's own screens, whose behaviour is in platform/.
#pragma once

namespace vx::screens {

/// Gives each of them its layout, for this run of the engine.
void AddPlatformScreens();

} // namespace vx::screens
