// A player's car as the templates see it: its measures, and the drawn parts to hang on a hierarchy.
// Metres, with the origin on the ground under the middle of the car and the nose towards +z.
#pragma once

#include "engine/core/Color.h"
#include "toolkit/body/CarPart.h"
#include "toolkit/body/VehicleLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace vx {

class Object;
struct Design;
struct Still;

/// The two objects of a wheel, each with a mesh renderer.
struct WheelParts {
    Object& Tyre; ///< With the brake disc.
    Object& Rim;  ///< Its material's colour is the rims' paint; the four share it.
};

class CarModel {
public:
    /// Reads the design of a car key, once a process. Throws for an unknown key.
    static const CarModel& Get(std::string_view key);
    /// The keys of all designs, in no special order.
    static std::vector<std::string> Keys();

    const std::string& Key() const { return mKey; }
    const VehicleLayout& Layout() const { return mLayout; }

    /// Adds a child named after the part ("Paint") with a mesh renderer. The mesh is made when it is first drawn.
    Object& AddPart(Object& parent, CarPart part) const;
    /// Adds a wheel under the object that spins about x at the hub. The side only decides which way the rim faces.
    WheelParts AddWheel(Object& axis, WheelPlace place) const;
    /// Adds the whole car as seen from outside, standing still, for pictures.
    void AddStill(Object& parent) const;
    /// Adds it to a picture, in colours of its own.
    void AddTo(Still& still, Color body, Color rims) const;

    const Design& GetDesign() const { return *mDesign; }

private:
    explicit CarModel(std::string key);

    std::string mKey;
    std::shared_ptr<const Design> mDesign;
    VehicleLayout mLayout;
};

} // namespace vx
