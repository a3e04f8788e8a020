// On the local car, reports its state to the opponent; on the remote car, follows what the opponent reports.
// It needs a CarEntity and an RtmView beside it.
#pragma once

#include "engine/scene/Component.h"
#include "multiplayer/messages/RtmMessages.h"
#include "multiplayer/sync/RemoteMotion.h"
#include "vehicle/opponent/IOpponentSync.h"

#include <array>

namespace vx {

class CarEntity;
class RtmView;

class RtmPlayerSync final : public Component, public IOpponentSync {
public:
    using PlayerState = RtmMessages::PlayerState;

    void StartSync(float offset) override;
    Vec3 SmoothetPosition() const override { return mMotion.SmoothetPosition(); }
    Vec3 InterpolatedPosition() const { return mMotion.InterpolatedPosition(); }
    bool HasNitro() const override { return mHasNitro; }

    PlayerState SerializeState() const;
    /// The local car ignores it, as does any car for numbers that no race can give, or a place or a speed that no car
    /// could have reached since the last report.
    void DeserializeState(const PlayerState& state);
    /// Whether the difference is too small to be worth a message.
    static bool IsStatesEqual(const PlayerState& a, const PlayerState& b);

    void OnUpdate() override;

private:
    /// One of the body's three rotation points, on its way to the last report.
    struct Pivot {
        Ref<Object> Point;
        Quat From = NoRotation;
        Quat To = NoRotation;
    };
    enum { ePitch, eYaw, eRoll }; ///< Also the axes that they turn about.

    void Initialize();
    Routine SendStates();
    Routine SimulateOpponent();
    void Follow(float dt);

    Ref<CarEntity> mEntity;
    Ref<RtmView> mView;
    RemoteMotion mMotion;
    std::array<Pivot, 3> mPivots;
    float mBodyHeight = 0;
    float mSyncOffset = 0;
    bool mStartSync = false;
    bool mHasNitro = false;
};

} // namespace vx
