// Finds a way through the traffic for the next few seconds, in presses of the steering keys.
//
// The keys are filtered, so a car slides on after they are released. The point at which it would come to rest moves by
// the same distance for each frame that a key is held, which makes a grid. The search keeps, for every step in time and
// cell of that grid, the best way to get there, together with where the car really is by then.
#pragma once

#include <vector>

namespace vx::Drive {

/// Metres, and metres a frame; z counts from the player's car.
struct Obstacle {
    float X = 0, Z = 0;
    float HalfWidth = 0, HalfLength = 0;
    float Advance = 0;
    float Drift = 0;     ///< Sideways, if it is changing lane or about to.
    float DriftTo = 0;   ///< The x at which that ends.
    float DriftFrom = 0; ///< The frames until it begins.
};

/// The player's car, in the same units.
struct Situation {
    float X = 0;
    float Steer = 0;         ///< The filter's value, -1 to 1.
    float SteerResponse = 0; ///< The share of the gap that the filter closes in a frame.
    float Sidestep = 0;      ///< At full steering.
    float HalfWidth = 0, HalfLength = 0;
    float Advance = 0, LeastAdvance = 0;
    float Gain = 0, BrakeLoss = 0; ///< Of advance, in a frame.
    bool OncomingSidePays = false;
    /// Scales the room that is kept from other cars: 0 takes any gap that the car fits through.
    float Caution = 1;
    std::vector<Obstacle> Traffic;
};

/// For how many steps the throttle is held, and then the brake. After that the car holds its speed.
struct Pedals {
    int Throttle = 0;
    int Brake = 0;
};

struct Route {
    int FirstPress = 0; ///< Frames to hold a key in the first step; negative for the left one.
    int ClearSteps = 0; ///< Before the car would touch something.
};

class RoutePlanner {
public:
    static constexpr int StepFrames = 6;
    static constexpr int Steps = 34;

    Route Plan(const Situation& car, Pedals pedals);

private:
    /// What one obstacle means for the car's x during one step.
    struct Band {
        float Left, Right; ///< Between these the two would touch.
        float Margin;
        float CloseGap; ///< A pass within this is an overtake; 0 in the steps in which none can count.
    };
    struct Node {
        float Worth;
        float X;
        int FirstPress;
    };

    void FindBands(const Situation& car, int step, float from, float to);
    /// What a step from one x to another earns; Blocked for one that touches something.
    float Judge(const Situation& car, float from, float to, int step) const;

    std::vector<Band> mBands;
    std::vector<Node> mNodes, mNextNodes;
};

} // namespace vx::Drive
