#include "world/camera/DisableRednererOnTopCamera.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "player/PlayerData.h"
#include "world/camera/CameraController.h"

namespace vx {
namespace {

constexpr int FramesPerCheck = 4;

} // namespace

void DisableRednererOnTopCamera::OnFirstFrame() {
    mRenderer = Owner().Get<MeshRenderer>();
    // Spreads the checks over the frames without drawing on the game's random numbers, which scenery must not disturb.
    mFrame = Id() % FramesPerCheck;
}

void DisableRednererOnTopCamera::OnUpdate() {
    using enum CameraController::ECameraMode;
    if (Config::Game::ExternalPause) {
        return;
    }
    if (mFrame == 0 && mRenderer) {
        const auto mode = CameraController::ECameraMode(PlayerData::Instance().CameraMode.Get());
        if (mode >= VirerirAzazo && mode <= Hood) {
            mRenderer->SetEnabled(mode != VirerirAzazo);
        }
    }
    mFrame = (mFrame + 1) % FramesPerCheck;
}

} // namespace vx
