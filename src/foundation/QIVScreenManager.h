// The screen in inches, for interfaces that keep their physical size.
#pragma once

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace vx::QIVScreenManager {

inline constexpr float MinDpi = 230;
inline constexpr float MaxDpi = 320;
inline constexpr float MinOrtho = 240;
inline constexpr float MaxOrtho = 400;

inline float GetDPI() { return Math::Clamp(Screen::Dpi(), MinDpi, MaxDpi); }
inline float getScreenWidthInches() { return float(Screen::Width()) / GetDPI(); }
inline float getScreenHeightInches() { return float(Screen::Height()) / GetDPI(); }
inline Vec3 GetInchesFromScreenSpace(Vec3 pixels) { return {Vec2(pixels) / GetDPI(), pixels.z}; }

// In pixels, of what the camera draws to.
inline int GetWidth(const Camera& camera) { return camera.Target ? camera.Target->Size().x : Screen::Width(); }
inline int GetHeight(const Camera& camera) { return camera.Target ? camera.Target->Size().y : Screen::Height(); }

/// For an orthographic view of that half height, drawn on that many rows of pixels.
inline Vec3 ConvertOthographicSizeToScreenPixels(Vec3 size, float orthographicSize, int pixelHeight) {
    return {Vec2(size) * float(pixelHeight) / (2 * orthographicSize), size.z};
}

/// The half height of an orthographic view in which that many pixels measure that many inches.
inline float CalcuateNeededOrthoGraphicSize(float pixels, float inches) {
    return Math::Clamp(pixels / GetDPI() / inches * 0.5f * float(Screen::Height()), MinOrtho, MaxOrtho);
}

} // namespace vx::QIVScreenManager
