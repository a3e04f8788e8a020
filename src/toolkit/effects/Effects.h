// Flames, sparks, the explosion, tyre marks, shadows and glare, ready to attach to a car or a road.
// Each Add makes a switched-on child of parent, whose +z is the car's forward, and returns it.
#pragma once

#include "engine/render/Flare.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <string>

namespace vx::Effects {

/// Blue jets backwards from each exhaust pipe. Its emitters are `GetAllInChildren<ParticleEmitter>(Search::eAll)`.
Object& AddNitroFlames(Object& parent, const std::vector<Vec3>& pipes);
/// The orange spit of a gear change, likewise.
Object& AddExhaustFlames(Object& parent, const std::vector<Vec3>& pipes);
/// A shower from a car's flank; side is -1 for the left and +1 for the right.
Object& AddSparks(Object& parent, Vec3 position, float side);
/// A flash, fire, debris and smoke, which go off each time that the object is switched on.
Object& AddExplosion(Object& parent, Vec3 position);

/// Darkens the road by the alpha of the vertices, with a tread across u.
MaterialPtr SkidMarkMaterial();
/// The soft shadow under a car of that size, in metres. All of them are one draw call.
Object& AddCarShadow(Object& parent, float width, float length);

enum class Beam { eShort, eLong };
/// The light that headlamps throw on the road from that point forwards. All of a kind are one draw call.
Object& AddHeadlightBeam(Object& parent, Vec3 bumper, Beam beam);

enum class Lamp { eHead, eTail, eSignal, eStreet };
/// A lamp's glare in its usual colour. Brightness 1 suits a lamp about 5 m away. Headlamps show only from the front
/// and tail lamps from behind.
Flare& AddLampFlare(Object& parent, Vec3 position, Lamp lamp, float brightness = 1);

FlareStylePtr LampFlareStyle();
/// A glow with rays, and ghosts across the picture.
FlareStylePtr SunFlareStyle();
/// A soft halo alone.
FlareStylePtr MoonFlareStyle();

} // namespace vx::Effects
