/*
 * Derives a button's lit, darker and greyed colours from its normal one, and picks dark or white
 * text for a background by the same weighted brightness.
 */
#include "content/screens/kit/Theme.h"

namespace vx::screens::Theme {
namespace {

float Brightness(Color color) { return glm::dot(color.Rgb(), Vec3(0.3f, 0.59f, 0.11f)); }

} // namespace

ButtonColors StatesOf(Color normal) {
    // Dark buttons, those with white text, move only 0.14 of the way to white, and bright ones
    // 0.3.
    const Color lit = Math::Lerp(normal, White.WithAlpha(normal.A), TextOn(normal) == Ink ? 0.3f : 0.14f);
    const float grey = Brightness(normal) * 0.72f;
    return {normal, lit, normal.Shaded(0.78f), {grey * 0.95f, grey, grey * 1.12f, normal.A * 0.85f}};
}

Color TextOn(Color background) { return Brightness(background) > 0.55f ? Ink : White; }

} // namespace vx::screens::Theme
