// The garage: the showroom with its camera, and the panels round the car.
#pragma once

namespace vx {
class MenuManager;
class MenuManagerConnector;
class Object;
} // namespace vx

namespace vx::screens {

/// Builds the showroom and the orbit camera, and hands the camera to the menu's controller.
void BuildGarageStage(MenuManagerConnector& connector, bool portrait);
/// Adds the garage's controllers to the view's object, builds the panels under root, and hands them to the view.
void BuildGarage(Object& root, MenuManager& view, Object& soundController, bool portrait);
/// Adds a picture of each car to the sprite library, under the car's key. They are twice as wide as high.
void AddCarSprites();

} // namespace vx::screens
