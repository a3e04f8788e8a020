// The overlay that covers the screen while a scene loads.
#pragma once

namespace vx {
class Object;
class UILoadingScene;
} // namespace vx

namespace vx::screens {

inline constexpr int LoadingDepth = 9000;

/// In front of everything else on a root, and visible until its scene hides it.
UILoadingScene& BuildLoadingOverlay(Object& root);

} // namespace vx::screens
