// The garage's orbit camera, seen through its pictures.
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/pointer/Pointing.h"
#include "menu/garage/RTSCam.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

constexpr Color Red{1, 0, 0};
/// Metres, as the garage has them: the camera stands that far behind the pivot, and clips that close.
constexpr float GarageDistance = 6.7f;
constexpr float GarageNearClip = 3.2f;

class OrbitCamera : public EngineTest {
protected:
    OrbitCamera() {
        Screen::SetSize(100, 100);
        mCamera.NearClip = GarageNearClip;
        mOrbit.mDistance = -GarageDistance;
        mOrbit.SetAutoRotationEnabled(false);
    }

    /// A red square facing the camera, that far from the pivot towards it, as a car's bumper is.
    static void PlaceBumper(float fromPivot) {
        MeshData data;
        data.AddPanel(Vec3{0}, Axis::Right, Axis::Up);
        Object& bumper = Object::Create("Bumper");
        bumper.SetPosition({0, 0, -fromPivot});
        bumper.Add<MeshRenderer>(Mesh::From(data), Material::Make("Unlit", {{"_Color", Red}}));
    }

    bool ShowsRed() {
        mRenderer->Draw();
        const Color middle = mRenderer->Capture().Get(50, 50);
        return glm::distance(middle.Rgb(), Red.Rgb()) < 0.04f;
    }

    std::unique_ptr<Renderer> mRenderer = Renderer::OffScreen();
    Object& mPivot = Object::Create("Pivot");
    Object& mEye = mPivot.AddChild("Eye");
    Camera& mCamera = mEye.Add<Camera>();
    RTSCam& mOrbit = mEye.Add<RTSCam>();
};

TEST_F(OrbitCamera, APinchInCutsNothingAwayThatThePagesViewShows) {
    // Just beyond the near plane of the page's own view.
    PlaceBumper(GarageDistance - GarageNearClip - 0.2f);
    mOrbit.minZoom = 0.7f;
    Step(2);
    ASSERT_TRUE(ShowsRed());
    const float pageDistance = glm::length(mEye.LocalPosition());
    Pointing::OnPinching().Fire(1.0f);
    Wait(1);
    EXPECT_LT(glm::length(mEye.LocalPosition()), 0.75f * pageDistance);
    EXPECT_TRUE(ShowsRed());
    // Back at the page's own view, so is its near clip.
    mOrbit.SetDistance(-GarageDistance, 0, 0);
    Wait(1);
    EXPECT_FLOAT_EQ(mCamera.NearClip, GarageNearClip);
}

} // namespace
} // namespace vx
