// The glare of lamps, the sun and the moon.
#include "engine/scene/Object.h"
#include "toolkit/effects/EffectSprites.h"
#include "toolkit/effects/Effects.h"

namespace vx::Effects {
namespace {

using enum EffectSprites::Shape;
using EffectSprites::UvOf;

// Wraps the elements in a shared, constant style on the common atlas. The style cannot be altered
// later, so many flares can hold the same one.
FlareStylePtr StyleOf(std::vector<FlareStyle::Element> elements, bool isSun) {
    return std::make_shared<const FlareStyle>(FlareStyle{EffectSprites::Atlas(), std::move(elements), isSun});
}

// White with the strength as alpha, which leaves the hue to the colour that a flare is given.
constexpr Color Faint(float strength) { return Colors::White.WithAlpha(strength); }

} // namespace

FlareStylePtr LampFlareStyle() {
    // One style serves all four kinds of lamp, since colour and brightness go to each Flare
    // separately. The wide, low second glow makes a streak, and the small core is partly whitened
    // to look hottest.
    static const FlareStylePtr style =
        StyleOf({{.Uv = UvOf(eGlow), .Size = {0.15f, 0.12f}, .Colour = Faint(0.8f)},
                 {.Uv = UvOf(eGlow), .Size = {0.28f, 0.016f}, .Colour = Faint(0.5f)},
                 {.Uv = UvOf(eCore), .Size = {0.024f, 0.019f}, .Colour = Faint(0.85f), .Whiteness = 0.35f}},
                false);
    return style;
}

FlareStylePtr SunFlareStyle() {
    // The fields go by position here: sprite, size, place, colour, whiteness. Elements at place 0
    // sit on the sun itself, and those from 0.45 to 1.95 are the ghosts strung out across the
    // picture.
    static const FlareStylePtr style = StyleOf({{UvOf(eGlow), Vec2{0.5f}, 0, Faint(0.4f)},
                                                {UvOf(eRays), Vec2{0.5f}, 0, Faint(0.35f), 0.3f},
                                                {UvOf(eGlow), {1.1f, 0.03f}, 0, Faint(0.45f), 0.2f},
                                                {UvOf(eHexagon), Vec2{0.05f}, 0.45f, Faint(0.12f)},
                                                {UvOf(eHexagon), Vec2{0.1f}, 0.75f, Color::Hex(0x70ffb0, 0.06f), 0.6f},
                                                {UvOf(eCore), Vec2{0.03f}, 1.2f, Faint(0.2f)},
                                                {UvOf(eHexagon), Vec2{0.15f}, 1.5f, Color::Hex(0x8070ff, 0.07f), 0.8f},
                                                {UvOf(eRing), Vec2{0.27f}, 1.95f, Faint(0.03f)}},
                                               true);
    return style;
}

FlareStylePtr MoonFlareStyle() {
    // Marked as a sun too, like the style above, but with a single element at place 0 it has no
    // ghosts.
    static const FlareStylePtr style = StyleOf({{UvOf(eGlow), Vec2{0.35f}, 0, Faint(0.35f)}}, true);
    return style;
}

Flare& AddLampFlare(Object& parent, Vec3 position, Lamp lamp, float brightness) {
    struct Kind {
        const char* Name;
        uint32_t Colour;
        bool IsBeamed;
        float Yaw;
    };
    // Indexed by the value of Lamp, so the rows must keep the order of that enum, and a new lamp
    // needs a row at the same place. Lamp::eTail is 1 and finds the tail row.
    static constexpr std::array<Kind, 4> Kinds{{{"HeadFlare", 0xfff2d8, true, 0},
                                                {"TailFlare", 0xff1c10, true, 180},
                                                {"SignalFlare", 0xff9410, false, 0},
                                                {"StreetFlare", 0xffd596, false, 0}}};
    const Kind& kind = Kinds[size_t(lamp)];
    Object& object = parent.AddChild(kind.Name, position);
    // A yaw of 180 turns a tail lamp's beam to the rear. The two kinds without a beam keep 0.
    object.SetLocalEuler({0, kind.Yaw, 0});
    Flare& flare = object.Add<Flare>(LampFlareStyle(), Color::Hex(kind.Colour), brightness);
    flare.IsBeamed = kind.IsBeamed;
    return flare;
}

} // namespace vx::Effects
