// A studio for looking at the vehicles: one at a time from any side, or all on contact sheets.
#include "content/models/CarModel.h"
#include "content/models/Cockpit.h"
#include "content/models/Gadgets.h"
#include "content/models/PaintSpectrum.h"
#include "content/models/Showroom.h"
#include "content/models/TrafficModel.h"
#include "drive/Session.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "player/ContentTables.h"
#include "player/GameScenario.h"
#include "player/VehicleInfo.h"
#include "toolkit/shapes/Placing.h"
#include "toolkit/shapes/Shapes.h"

#include <algorithm>

namespace vx::Drive {

namespace {

constexpr const char* StudioScene = "VehicleStudio";

// Decides which of the two model families a name belongs to; whatever is no car is looked up as
// traffic.
bool IsCar(const std::string& name) { return std::ranges::count(CarModel::Keys(), name) > 0; }

// Needs the studio scene to be open, so a command calls NewStand before it aims.
Camera& StudioCamera() { return *Scenes::FindComponent<Camera>(); }

/// An empty stand in the showroom, in place of the last one.
Object& NewStand(Session& session) {
    // An open studio is kept, so that one command after another only swaps the stand.
    if (Scenes::ActiveName() != StudioScene) {
        session.OpenScene(StudioScene);
    }
    if (Object* old = Scenes::Find("Stand")) {
        // Removed at once, so that the old stand is gone before another of the same name is
        // created.
        old->DestroyNow();
    }
    Object& stand = Object::Create("Stand");
    stand.SetPosition(Showroom::Centre);
    return stand;
}

/// From the middle of a grid that is filled like a page, in cells.
Vec2 GridPlace(int index, int columns, int rows) {
    // Index 0 is at the top left and y falls from row to row. With 5 columns and 7 rows, index 0
    // lands at (-2, 3) and index 6 at (-1, 2).
    return Vec2{index % columns, -(index / columns)} - Vec2{columns - 1, 1 - rows} / 2.0f;
}

std::pair<Color, Color> DefaultColours(const std::string& key) {
    GameScenario::Instance(); // It fills the table of cars.
    // A car that the table lacks is taken to be the event car, which is created on demand; the
    // lookup is then made afresh.
    if (!VehicleInfo::GetVehicleInfoByName(key)) {
        ContentTables::CreateEventCar();
    }
    const VehicleInfo& info = *VehicleInfo::GetVehicleInfoByName(key);
    return {PaintSpectrum::At(info.DefaultBodyColorThumbPos), PaintSpectrum::At(info.DefaultRimColorThumbPos)};
}

// The parts are found by their paths below the parent, so AddStill has to come first.
void AddCar(Object& parent, const std::string& key) {
    CarModel::Get(key).AddStill(parent);
    const auto look = [&](const char* path) { return parent.Child(path)->Get<MeshRenderer>()->SharedMaterial(); };
    const auto [body, rims] = DefaultColours(key);
    look("Paint")->SetColor(body);
    look("Wheel/Rim")->SetColor(rims);
    look("HeadLamps")->Set("_Intensity", 0.4f);
    look("TailLamps")->Set("_Intensity", 1.1f);
}

// The colour matters to traffic only, as a car wears its default paint. The shadow is added here
// and not in AddCar, which leaves the mirrored twin and the cockpit view without one.
void AddVehicle(Object& parent, const std::string& name, int colour) {
    if (IsCar(name)) {
        AddCar(parent, name);
        CarModel::Get(name).AddPart(parent, CarPart::eShadow);
    } else {
        TrafficModel::Get(name).AddBody(parent, colour);
    }
}

// Turns the camera first, since its position is found by backing away from the target along the
// new forward. The near plane scales with the distance: 1 at a distance of 8, but 0.125 for the
// cockpit, where things are close.
void Aim(Vec3 target, Vec2 pitchAndYaw, float distance, float fieldOfView) {
    Camera& camera = StudioCamera();
    camera.FieldOfView = fieldOfView;
    camera.NearClip = distance / 8;
    camera.Owner().SetEuler({pitchAndYaw, 0});
    camera.Owner().SetPosition(target - camera.Owner().Forward() * distance);
}

void ShowVehicle(Session& session, const Words& words) {
    Object& stand = NewStand(session);
    if (words[0] == "gadgets") {
        Object& drone = stand.AddChild("Drone", {-0.8f, 1.6f, 0});
        AddDroneModel(drone);
        AddDroneBoard(drone, {2, 0.9f}).SetLocalPosition({0, -0.9f, -0.1f});
        AddOpponentArrow(stand).SetLocalPosition({1.5f, 0, 0});
    } else {
        AddVehicle(stand, words[0], 0);
    }
    if (IsCar(words[0])) {
        // Flipped in y, the second copy hangs upside down below the floor and looks like the car's
        // reflection.
        Object& twin = stand.AddChild("Twin");
        twin.SetLocalScale({1, -1, 1});
        AddCar(twin, words[0]);
    }
    // The command takes yaw before pitch, while Aim wants pitch first. At a distance of 8, 22
    // degrees show a height of about 3.1.
    Aim(Showroom::Centre + Vec3{0, 0.55f, 0}, {ToFloat(words[2]), ToFloat(words[1])}, 8, 22);
}

void ShowCockpit(Session& session, const Words& words) {
    Object& stand = NewStand(session);
    const CarModel& car = CarModel::Get(words[0]);
    AddCar(stand, words[0]);
    for (const char* part : {"Roof", "Cabin", "Glass"}) {
        stand.Child(part)->SetActive(false);
    }
    AddCockpit(stand, car, {});
    // The target is 1 ahead of the driver's eye and the camera backs off by 1, which puts it
    // exactly at the eye.
    Aim(stand.PointToWorld(car.Layout().DriverEye) + Axis::Forward, {0, 0}, 1, 55);
}

/// All the vehicles of a kind in rows, seen through a long lens so that each shows the same side.
void ShowSheet(Session& session, const Words& words) {
    constexpr float Distance = 300;
    constexpr Vec2 Cell{5.4f, 2.7f};
    Object& stand = NewStand(session);
    const bool areCars = words[0] == "cars";
    const std::vector<std::string> names =
        areCars ? GameScenario::Instance().GetVehicleList() : TrafficModel::Addresses();
    const int columns = 5;
    // Rounds up, so that a part-filled row counts: 11 names make 3 rows.
    const int rows = (int(names.size()) + columns - 1) / columns;
    const size_t detail = words.size() > 2 ? size_t(ToInt(words[2])) : 0;
    const float pitch = words.size() > 3 ? ToFloat(words[3]) : 11;
    // For so small an angle, height over distance is the angle in radians. Four rows are 10.8
    // high, which at 300 gives 0.036, or about 2.1 degrees.
    Aim({0, 100, 0}, {pitch, ToFloat(words[1])}, Distance, Cell.y * float(rows) / Distance * RadiansToDegrees);
    const Object& eye = StudioCamera().Owner();
    for (int i = 0; i < int(names.size()); ++i) {
        const std::string& name = names[size_t(i)];
        const Vec2 place = GridPlace(i, columns, rows) * Cell;
        Object& spot = stand.AddChild(name);
        // The place is given in the camera's space, so the grid stays square to the picture at any
        // yaw and pitch, while the vehicles keep their own heading. This is why Aim comes before
        // the loop.
        spot.SetPosition(eye.PointToWorld({place.x, place.y - 0.7f, Distance}));
        AddVehicle(spot, name, i);
        if (!areCars) {
            const Vec3 size = TrafficModel::Get(name).Layout().Size;
            // Shrinks long or tall vehicles to fit their cell and never enlarges one. A length of
            // 14 and a height of 3.8 allow 0.4 and 0.5, so 0.4 is used.
            spot.SetLocalScale(Vec3{std::min({1.0f, 5.6f / size.z, 1.9f / size.y})});
            MeshRenderer& body = *spot.GetInChildren<MeshRenderer>();
            // DETAIL 0 keeps the full mesh and 2 takes the second simpler one. The list is cleared
            // only after that, so that the distance of 300 cannot switch the mesh that was asked
            // for.
            body.SetMesh(detail > 0 ? body.Details.at(detail - 1).Simpler : body.GetMesh());
            body.Details.clear();
        }
        for (MeshRenderer* renderer : spot.GetAllInChildren<MeshRenderer>()) {
            // From 300 away, a renderer's own limit could hide it.
            renderer->DrawDistance = MeshRenderer::NoLimit;
        }
    }
}

/// The pictures that the menus use: every car's thumbnail, and the paint spectrum.
void ShowPictures(Session& session, const Words&) {
    // The grid has 35 cells, and the spectrum takes the one after the last car.
    constexpr Vec2 Cell{2, 1};
    constexpr int Columns = 5;
    constexpr int Rows = 7;
    constexpr float Distance = 300;
    Object& stand = NewStand(session);
    std::vector<TexturePtr> pictures;
    for (const std::string& key : GameScenario::Instance().GetVehicleList()) {
        const auto [body, rims] = DefaultColours(key);
        pictures.push_back(Showroom::Thumbnail(key, body, rims));
    }
    pictures.push_back(PaintSpectrum::Picture());
    // Moved before Aim, which reads the stand's position. The pictures are placed relative to the
    // stand and so end up centred in the view.
    stand.SetPosition({0, 100, 0});
    Aim(stand.Position(), {0, 0}, Distance, Cell.y * Rows / Distance * RadiansToDegrees);
    for (int i = 0; i < int(pictures.size()); ++i) {
        AddShape(stand, "Picture", Material::Make("Transparent", {{"_MainTex", pictures[size_t(i)]}}),
                 [Cell] { return Shapes::Panel(Cell); }, {GridPlace(i, Columns, Rows) * Cell, 0});
    }
}

const Topic Vehicles([](Vocabulary& words) {
    words.SetUps.emplace_back([](Session&) {
        Scenes::Add(StudioScene, [] {
            Showroom::Build();
            Object::Create("Camera").Add<Camera>().Background = Color::Hex(0x3a4252);
        });
    });
    // The two numbers are the fewest and the most words that a command takes. They have to match
    // what its function reads: ShowVehicle uses all three without asking, while ShowSheet checks
    // for its last two.
    words.Commands["studio"] = {3, 3, "studio CAR|ADDRESS|gadgets YAW PITCH", ShowVehicle};
    words.Commands["studio-cockpit"] = {1, 1, "studio-cockpit CAR", ShowCockpit};
    words.Commands["studio-pictures"] = {0, 0, "studio-pictures", ShowPictures};
    words.Commands["studio-sheet"] = {2, 4, "studio-sheet cars|traffic YAW [DETAIL [PITCH]]", ShowSheet};
});

} // namespace

} // namespace vx::Drive
