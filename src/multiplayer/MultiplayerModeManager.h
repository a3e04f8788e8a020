// Follows both cars along an online race, feeds the progress gauge, and says when the player is past the finish.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vx {

class IMultiplayerGauge;
class IVehicleControlInterface;
class OpponentVehicleController;

class MultiplayerModeManager final : public Component {
public:
    /// Once.
    Event<> OnCompletedEvent;

    void Init(IMultiplayerGauge* gauge, IVehicleControlInterface* vehicle, OpponentVehicleController* opponentVehicle);
    /// For a HUD that was rebuilt. False, and nothing changes, when the gauge or a car is missing.
    bool RebindGauge(IMultiplayerGauge* gauge);
    void Pause() { mPausedState = true; }
    void Resume() { mPausedState = false; }
    void Tick();

private:
    void SetUpGauge() const;
    void DrawMarkers() const;

    Ref<IMultiplayerGauge> mGauge;
    Ref<IVehicleControlInterface> mVehicle;
    Ref<OpponentVehicleController> mOpponentVehicle;
    bool mPausedState = false;
};

} // namespace vx
