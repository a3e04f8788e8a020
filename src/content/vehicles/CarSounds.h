// The sounds of the race car and of the showcase engine.
#pragma once

namespace vx {

class Object;

/// Hangs the sources under body, and hands them to the car's components.
void AddCarSounds(Object& car, Object& body);

/// Adds a child with the engine that the lucky wheel and the result screen's game rev, and returns it. It carries a
/// QIVVehicleController::VehicleControllerImpl, and its shown revs peak just short of 8600.
Object& AddShowcaseEngine(Object& parent);

} // namespace vx
