// The size and orientation of what the game draws on. On a desktop, a window taller than wide is a turned device.
#pragma once

#include "engine/core/Math.h"

namespace vx {

enum class ScreenOrientation { ePortrait, ePortraitUpsideDown, eLandscapeLeft, eLandscapeRight, eAutoRotation };

namespace Screen {

/// The orientations that eAutoRotation may choose.
struct Rotations {
    bool Portrait = true;
    bool PortraitUpsideDown = true;
    bool LandscapeLeft = true;
    bool LandscapeRight = true;
};

/// In pixels, at least 1.
int Width();
int Height();
float Aspect();
float Dpi();
/// The part that no notch covers, in pixels from the bottom left corner.
Rect SafeArea();

/// The orientation that was asked for or, under eAutoRotation, the allowed one that fits the window's shape.
ScreenOrientation Orientation();
void RequestOrientation(ScreenOrientation orientation);
Rotations& AllowedRotations();

// For whoever feeds the engine.
void Reset();
void SetSize(int width, int height);
void SetDpi(float dpi);
/// Pixels lost at the left, bottom, right and top.
void SetSafeInsets(Vec4 insets);

} // namespace Screen
} // namespace vx
