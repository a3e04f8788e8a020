/*
 * Converts between pixels, inches and orthographic sizes; whatever involves inches uses the
 * clamped density from GetDPI.
 */
#include "foundation/QIVScreenManager.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace vx::QIVScreenManager {

float GetDPI() { return Math::Clamp(Screen::Dpi(), MinDpi, MaxDpi); }
float getScreenWidthInches() { return float(Screen::Width()) / GetDPI(); }
float getScreenHeightInches() { return float(Screen::Height()) / GetDPI(); }
Vec3 GetInchesFromScreenSpace(Vec3 pixels) { return {Vec2(pixels) / GetDPI(), pixels.z}; }

// A camera that draws into a target is measured by that target, not the screen.
int GetWidth(const Camera& camera) { return camera.Target ? camera.Target->Size().x : Screen::Width(); }
int GetHeight(const Camera& camera) { return camera.Target ? camera.Target->Size().y : Screen::Height(); }

Vec3 ConvertOthographicSizeToScreenPixels(Vec3 size, float orthographicSize, int pixelHeight) {
    // The orthographic size is half the view's height: at size 5 and 1000 pixels, one unit is 1000
    // / 10 = 100 pixels.
    return {Vec2(size) * float(pixelHeight) / (2 * orthographicSize), size.z};
}

float CalcuateNeededOrthoGraphicSize(float pixels, float inches) {
    return Math::Clamp(pixels / GetDPI() / inches * 0.5f * float(Screen::Height()), MinOrtho, MaxOrtho);
}

} // namespace vx::QIVScreenManager
