/*
 * Derives a button's states and a readable text colour from a single background colour, by its
 * weighted brightness.
 */
#include "toolkit/screens/Theme.h"

namespace vx::screens::Theme {
namespace {

float Brightness(Color color) { return glm::dot(color.Rgb(), Vec3(0.3f, 0.59f, 0.11f)); }

} // namespace

ButtonColors StatesOf(Color normal) {
    const Color lit = Math::Lerp(normal, White.WithAlpha(normal.A), TextOn(normal) == Ink ? 0.3f : 0.14f);
    const float grey = Brightness(normal) * 0.72f;
    // The last state is a bluish grey: its three factors nearly cancel out under Brightness's
    // weights, so it stays at about 0.73 of the normal brightness.
    return {normal, lit, normal.Shaded(0.78f), {grey * 0.88f, grey * 1.04f, grey * 1.26f, normal.A}};
}

Color TextOn(Color background) { return Brightness(background) > 0.55f ? Ink : White; }

} // namespace vx::screens::Theme
