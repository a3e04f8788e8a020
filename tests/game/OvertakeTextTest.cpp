#include "game/hud/UIOvertake.h"
#include "toolkit/screens/Kit.h"
#include "ui/screen/UIRootUtils.h"
#include "vehicle/CarRig.h"
#include "world/camera/CameraController.h"

namespace vx {
namespace {

using namespace screens;
using OvertakeTextTest = CarRig;

// From the driver's seat too, where the mirror hangs over the road, the texts rise their whole way and take the
// slots in turn.
TEST_F(OvertakeTextTest, RisesItsWholeWayInEveryViewAndTakesTheSlotsInTurn) {
    StartRace();
    Game->Owner().Add<VehicleManager>().Init(Car->Owner(), Car.Get(), nullptr);
    Car->SetCameraMode(int(CameraController::ECameraMode::Inside));
    Object& root = CreateRoot("Hud");
    root.Add<UIRootUtils>();
    Ref<UIOvertake> texts;
    {
        const BuildScope whole;
        texts = root.Add<UIOvertake>();
        Build(root, Repeat(3, [&texts](int) {
                  return Group({Text("").Size(200, 60).Bind(texts->OvertakeLabels)})
                      .Size(200, 60)
                      .Bind(texts->Containers);
              }));
    }
    for (const int side : {1, -1, 0, 1}) {
        texts->Overtake(side, "100");
        Wait(0.3f);
    }
    EXPECT_EQ(texts->Containers[0]->Owner().LocalPosition().x, 250);
    EXPECT_EQ(texts->Containers[1]->Owner().LocalPosition().x, -250);
    EXPECT_EQ(texts->Containers[2]->Owner().LocalPosition().x, 0);
    // The fourth has cut the first's flight short, and begun again from the bottom.
    EXPECT_LT(texts->OvertakeLabels[0]->Owner().LocalPosition().y, 100);
    EXPECT_EQ(texts->OvertakeLabels[0]->Text(), "+100");
    Wait(0.6f);
    EXPECT_FLOAT_EQ(texts->OvertakeLabels[2]->Owner().LocalPosition().y, 300);
    Wait(1);
    EXPECT_FALSE(texts->OvertakeLabels[0]->Owner().IsActive());
}

} // namespace
} // namespace vx
