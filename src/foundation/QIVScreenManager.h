// The screen in inches, for interfaces that keep their physical size.
#pragma once

#include "engine/core/Math.h"

namespace vx {
class Camera;
}

namespace vx::QIVScreenManager {

inline constexpr float MinDpi = 230;
inline constexpr float MaxDpi = 320;
inline constexpr float MinOrtho = 240;
inline constexpr float MaxOrtho = 400;

/// The screen's, held between MinDpi and MaxDpi.
float GetDPI();
float getScreenWidthInches();
float getScreenHeightInches();
Vec3 GetInchesFromScreenSpace(Vec3 pixels);

// In pixels, of what the camera draws to.
int GetWidth(const Camera& camera);
int GetHeight(const Camera& camera);

/// For an orthographic view of that half height, drawn on that many rows of pixels.
Vec3 ConvertOthographicSizeToScreenPixels(Vec3 size, float orthographicSize, int pixelHeight);

/// The half height of an orthographic view in which that many pixels measure that many inches.
float CalcuateNeededOrthoGraphicSize(float pixels, float inches);

} // namespace vx::QIVScreenManager
