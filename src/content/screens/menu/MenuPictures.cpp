/*
 * Supplies the menu's pictures: painted roads, posed cars for the mode cards, small emblems drawn
 * on a canvas, and the guest's portrait. Road and ModeCars look in a map first and create a
 * texture only for a new key, so cards and sprites that ask for the same picture share it.
 * AddSprites has to come before the pages, which name their art by these sprites. KeepWith ties
 * the maps to a screen root and has the costly pictures drawn early.
 */
#include "content/screens/menu/MenuPictures.h"

#include "content/models/CarModel.h"
#include "content/models/Showroom.h"
#include "content/screens/menu/RoadPainting.h"
#include "engine/render/Canvas.h"
#include "engine/render/Still.h"
#include "engine/scene/Object.h"
#include "engine/widgets/SpriteLibrary.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "menu/view/Choices.h"
#include "player/PlayerData.h"
#include "toolkit/screens/Kit.h"

namespace vx::screens::MenuPictures {

namespace {

constexpr int CarPictureSide = 384; ///< A mode card's height, in a window of the default size.

// Keyed by road and time. Two modes on the same road at the same time would share one entry.
std::map<std::pair<int, int>, TexturePtr> RoadPictures;
std::map<int, TexturePtr> CarPictures;

/// Gives the pictures' memory back for the race.
class PictureKeeper final : public Component {
public:
    // Runs when the screen root goes. The maps outlive any one menu, so without this they would
    // hold the textures during the race; the next menu fills them again on demand.
    void OnDestroy() override {
        RoadPictures.clear();
        CarPictures.clear();
    }
};

struct PosedCar {
    const char* Key;
    Color Paint;
    Vec2 Place;    ///< Metres to the right of the eye, and ahead of it.
    float Heading; ///< Degrees; 0 drives away.
};

// Road and Time choose the backdrop through ModeRoad, and Time also tints the light on the cars in
// Pose.
struct ModeScene {
    int Road, Time;
    std::vector<PosedCar> Cars;
};

// Indexed by mode, in the same order as ModeOptions in RacePages.cpp: a row moved in one must move
// in the other.
const ModeScene ModeScenes[] = {
    {0, 0, {{"AudiR8", Color::Hex(0xE8261C), {0.1f, 9.2f}, 196}}},
    {1, 1, {{"NissanSkylineR34", Color::Hex(0x1E78F0), {0.1f, 9.2f}, 14}}},
    {2, 2, {{"AudiR8", Theme::Yellow, {-0.1f, 9.2f}, -15}}},
    {0, 1, {{"MazdaMx5", Color::Hex(0xF2F2F2), {-0.05f, 8.6f}, 163}}},
    {2,
     0,
     {{"VWScirocco", Color::Hex(0x3CD23C), {-0.7f, 10}, 186},
      {"NissanSkylineR34", Color::Hex(0xFF6A14), {1.55f, 14}, 184}}},
};

Still Pose(const ModeScene& scene) {
    Still still;
    for (const PosedCar& car : scene.Cars) {
        // Remembers where this car's parts begin. In the last scene the second car's pose must not
        // be applied again to the first car's parts.
        const size_t first = still.Parts.size();
        CarModel::Get(car.Key).AddTo(still, car.Paint, Color::Hex(0xD0D4DC));
        // The translation is on the left, so a car first turns about its own origin and then moves
        // to its place. The other way round, the heading would swing it about the eye.
        const Mat4 pose =
            glm::rotate(glm::translate(Mat4{1}, {car.Place.x, 0, car.Place.y}), glm::radians(car.Heading), Axis::Up);
        for (Still::Part& part : std::span(still.Parts).subspan(first)) {
            part.Matrix = pose * part.Matrix;
        }
    }
    // Eye height and field of view are the ones the road is painted with, and the gaze is level,
    // so that the cars stand on the road of the picture behind them.
    still.Eye = {0, RoadPainting::EyeHeight, 0};
    still.LookAt = still.Eye + Axis::Forward;
    still.FieldOfView = RoadPainting::FieldOfView;
    // One fifth of the way from a neutral grey to the haze of that time of day, so the cars pick
    // up a little of the backdrop's colour.
    still.Air.Ambient = Math::Lerp(Color{0.6f, 0.62f, 0.68f}, RoadPainting::HazeOf(scene.Time), 0.2f);
    still.Air.Reflection = Showroom::Cubemap();
    still.SunDirection = {0.35f, -0.8f, 0.45f};
    return still;
}

void DrawWheel(Canvas& canvas) {
    constexpr Vec2 Hub{32};
    constexpr Color Segments[] = {Theme::Red, Theme::Yellow, Theme::Green, Theme::Blue};
    canvas.Circle(Hub, 30).Fill(Theme::White);
    for (int i = 0; i < 8; ++i) {
        // Eight wedges of 45 degrees from the hub. The four colours come round twice, so wedges 0
        // and 4 are both red.
        canvas.MoveTo(Hub).Arc(Hub, 26, 45.0f * float(i), 45.0f * float(i + 1)).Fill(Segments[i % 4]);
    }
    canvas.Circle(Hub, 6).Fill(Theme::White);
}

void DrawEndlessLoop(Canvas& canvas) {
    // Each arc covers 270 degrees and is open towards the other. The line between the arcs and the
    // one that Close adds cross in the middle, at 32, 32, and make the figure of eight.
    canvas.Arc({16, 32}, 11.5f, 45, 315).Arc({48, 32}, 11.5f, 135, -135).Close().Stroke(Theme::White, 6);
}

/// Two lanes with an arrow in each.
void DrawWays(Canvas& canvas, bool twoWay) {
    for (const float x : {16.0f, 48.0f}) {
        const bool oncoming = twoWay && x < 32;
        // An oncoming arrow is the other one upside down: its tip, neck and tail lie at 58, 38 and
        // 6 instead of 6, 26 and 58.
        const float tip = oncoming ? 58 : 6, neck = oncoming ? 38 : 26, tail = 64 - tip;
        canvas.Polygon({{x, tip},
                        {x + 13, neck},
                        {x + 4.5f, neck},
                        {x + 4.5f, tail},
                        {x - 4.5f, tail},
                        {x - 4.5f, neck},
                        {x - 13, neck}});
        canvas.Fill(oncoming ? Theme::Yellow : Theme::White);
    }
}

} // namespace

TexturePtr Road(int road, int time) {
    // The lookup inserts an empty pointer for a new key, and the reference lets the code below
    // fill that same entry.
    TexturePtr& picture = RoadPictures[{road, time}];
    if (!picture) {
        picture = Texture::Lazy([=] { return RoadPainting::Paint(road, time); }, {.Mipmaps = true});
    }
    return picture;
}

TexturePtr ModeRoad(int mode) { return Road(ModeScenes[mode].Road, ModeScenes[mode].Time); }

TexturePtr ModeCars(int mode) {
    TexturePtr& picture = CarPictures[mode];
    if (!picture) {
        // Only the mode's number is captured; the scene is posed when the still is rendered, from
        // the constant table.
        picture = Texture::FromStill(CarPictureSide, CarPictureSide, [mode] { return Pose(ModeScenes[mode]); });
    }
    return picture;
}

TexturePtr Guest() {
    // Kept in a static of its own rather than in the maps, so PictureKeeper leaves it alone and
    // later menus use the same portrait.
    static const TexturePtr Helmet = Texture::Lazy([] {
        Canvas canvas(128, 128, Color::Hex(0x39455F));
        canvas.Ellipse({64, 136}, {50, 36}).Fill(Theme::Ink);
        canvas.Arc({64, 60}, 38, 150, 390).LineTo({88, 102}).LineTo({40, 102}).Fill(Theme::Yellow);
        canvas.RoundedRect({34, 50, 60, 26}, 11).Fill(Theme::Ink);
        canvas.Line({44, 58}, {60, 58}).Stroke(Theme::Blue, 4);
        return canvas.ToImage();
    });
    return Helmet;
}

void KeepWith(Object& root) {
    // A picture is made when it is first drawn. Five roads and the player's car at once would swallow the mode page's
    // slide, so they are drawn now, as specks behind the loading overlay.
    const auto speck = [](int mode) { return Photo({.Source = ModeRoad(mode)}).Size(4); };
    Object& specks = Build(root, Group(Repeat(std::size(ModeScenes), speck)));
    // The sprite has the name of the selected car. A name that VehicleInfo does not know gets no
    // speck.
    if (const std::string car = PlayerData::Instance().SelectedVehicleName.Get();
        VehicleInfo::GetVehicleInfoByName(car)) {
        Build(specks, Art(car).Size(4));
    }
    // Destroying the specks at once would leave them no frame in which to be drawn. The textures
    // stay, since the maps hold them.
    DelayedInvoke().InvokeNextFrame(&root.Add<PictureKeeper>(), [specks = Ref(specks)] { specks->Destroy(); });
}

void AddSprites() {
    Theme::AddSprites();
    constexpr std::pair<const char*, const char*> Aliases[] = {
        {Choices::Career, "icon:trophy"},
        {Choices::AgainstTime, "icon:timer"},
        {Choices::FreeRide, "icon:steering"},
        {Choices::Online, "icon:earth"},
        {Choices::Times[0], "icon:white-balance-sunny"},
        {Choices::Times[1], "icon:weather-sunset"},
        {Choices::Times[2], "icon:weather-night"},
        {Choices::Opponents[0], "icon:earth"},
        {Choices::Opponents[1], "icon:dialpad"},
        {Choices::Opponents[2], "icon:account-plus"},
        {"CheckPointCarrier", "icon:flag-checkered"},
        {"OvertakeCarrier", "icon:car"},
        {"PointCarrier", "icon:speedometer"},
        {"goldIcon", Sprites::Coin},
        {"onlineCoin", Sprites::Token},
    };
    for (const auto& [name, original] : Aliases) {
        SpriteLibrary::AddAlias(name, original);
    }
    SpriteLibrary::Add(Choices::Infinite, {.Draw = DrawEndlessLoop});
    SpriteLibrary::Add(MenuSprites::Wheel, {.Draw = DrawWheel});
    SpriteLibrary::Add(Choices::Ways[0], {.Draw = [](Canvas& canvas) { DrawWays(canvas, false); }});
    SpriteLibrary::Add(Choices::Ways[1], {.Draw = [](Canvas& canvas) { DrawWays(canvas, true); }});
    // A road's own sprite shows it at time 0, while PictureOf names each pair of road and time.
    // Both go through Road, so the picture for time 0 is made once for the two names.
    for (int road = 0; road < int(Choices::Roads.size()); ++road) {
        SpriteLibrary::Add(Choices::Roads[road], {.Stretches = true, .Source = [road] { return Road(road, 0); }});
        for (int time = 0; time < int(Choices::Times.size()); ++time) {
            SpriteLibrary::Add(Choices::PictureOf(road, time), {.Source = [=] { return Road(road, time); }});
        }
    }
}

} // namespace vx::screens::MenuPictures
