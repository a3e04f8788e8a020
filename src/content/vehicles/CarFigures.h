// Reads a car's figures, from assets/cars, into its engine, set-up and wheels.
#pragma once

#include <string>

namespace vx {

class Object;

/// Adds an EngineSimulator, a PlayerVehicleSetup and a WheelController, as yet with no parts to move.
void AddCarFigures(Object& car, const std::string& key);

} // namespace vx
