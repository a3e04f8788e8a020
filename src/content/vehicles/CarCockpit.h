// Brings a car's cockpit to life: needles, display, wheel, hands, mirror and cabin lamp.
#pragma once

namespace vx {

class CarModel;
class Object;

/// Builds it under body, wires it to the car's components, and returns its root.
Object& AddLiveCockpit(Object& car, Object& body, const CarModel& model);

} // namespace vx
