// Builds the records of the cars and the career from assets/tables/. Editions for other stores differ in a few figures.
#pragma once

#include <string>
#include <vector>

namespace vx::ContentTables {

enum class CarEdition { eReducedPrice, eFullPrice, eWebGL, eWebGLReducedPrice, eWebGLWithoutClassics };
enum class CareerEdition { eMain, eWebGL, eWebGL2, eSecond, eIos };

/// Saves each car's name, price and upgrade cost anew, and gives the player the starters.
/// Returns the keys in the garage's order.
std::vector<std::string> CreateVehicleDatabase(CarEdition edition = CarEdition::eReducedPrice);
/// The timed event's car, which is in no garage's list. One edition starts with its record; the others call this.
void CreateEventCar();
void CreateCarrierModeDatabase(CareerEdition edition = CareerEdition::eMain);

} // namespace vx::ContentTables
