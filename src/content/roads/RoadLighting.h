// The sun, the sky and the air of a race scene, from assets/lighting/ROAD.toml.
//
// The tables [morning], [evening] and [midnight] each describe one lighting; a race takes it, or about as often its
// `variant`, which lists only what differs. [tunnel] holds the four keys that a tunnel blends to by day: ambient,
// sun_intensity, glow and lamp_light.
//
//   ambient, ground_bounce   The light from above, and what tints it from below.
//   fog, fog_range           The horizon's colour; where fog begins and is complete. Cars appear at 400 m, and the
//                            road may end at 690 m.
//   sun, sun_intensity       The sun's or the moon's light.
//   sun_angles               Where it shines from: degrees to the right of straight ahead, and above the horizon.
//   disc_angles              Where the disc and its flare are seen, if elsewhere.
//   glow, lamp_light         How much the scenery's lamps glow, and the light of their pools; lamp_strength scales it.
//   wall_light               Once the windows are lit, the share of the sky's and the moon's light that walls take:
//                            a street's walls see little of the night sky. 1 by default.
//   flare                    { style = "sun" or "moon", colour, brightness }
//   sky                      Properties of the shader "Sky": colours and numbers.
#pragma once

#include <string_view>

namespace vx {

class TimeOfDayManager;

/// Adds the sun, its flare and their manager to the scene being built.
TimeOfDayManager& AddRoadLighting(std::string_view sceneName);

} // namespace vx
