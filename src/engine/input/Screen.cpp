/*
 * Keeps one record of the drawing surface, which the setters write and the other functions read.
 * Nothing is cached: Aspect, SafeArea and Orientation work from that record at every call, so a
 * change shows at once.
 */
#include "engine/input/Screen.h"

#include <algorithm>

namespace vx::Screen {

namespace {

struct State {
    int Width = 1280;
    int Height = 720;
    float Dpi = 96;
    Vec4 Insets{0};
    ScreenOrientation Requested = ScreenOrientation::eAutoRotation;
    Rotations Allowed;
};
State gState;

} // namespace

int Width() { return gState.Width; }
int Height() { return gState.Height; }
float Aspect() { return float(gState.Width) / float(gState.Height); }
float Dpi() { return gState.Dpi; }

Rect SafeArea() {
    const Vec4 inset = gState.Insets;
    return {inset.x, inset.y, float(Width()) - inset.x - inset.z, float(Height()) - inset.y - inset.w};
}

// A fixed request wins outright. Otherwise a portrait needs a window taller than wide, or no
// allowed landscape. At 1280 by 720 with all four allowed the answer is eLandscapeLeft, which is
// also the answer when none is allowed.
ScreenOrientation Orientation() {
    using enum ScreenOrientation;
    if (gState.Requested != eAutoRotation) {
        return gState.Requested;
    }
    const Rotations& allowed = gState.Allowed;
    const bool mayStand = allowed.Portrait || allowed.PortraitUpsideDown;
    const bool mayLie = allowed.LandscapeLeft || allowed.LandscapeRight;
    if (mayStand && (Height() > Width() || !mayLie)) {
        return allowed.Portrait ? ePortrait : ePortraitUpsideDown;
    }
    return allowed.LandscapeRight && !allowed.LandscapeLeft ? eLandscapeRight : eLandscapeLeft;
}

void RequestOrientation(ScreenOrientation orientation) { gState.Requested = orientation; }
Rotations& AllowedRotations() { return gState.Allowed; }

void Reset() { gState = {}; }

// The floor of 1 keeps Aspect from dividing by zero when a window reports no height.
void SetSize(int width, int height) {
    gState.Width = std::max(width, 1);
    gState.Height = std::max(height, 1);
}

void SetDpi(float dpi) { gState.Dpi = dpi; }
void SetSafeInsets(Vec4 insets) { gState.Insets = insets; }

} // namespace vx::Screen
