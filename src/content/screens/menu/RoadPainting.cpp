/*
 * Paints a 576-pixel square picture of a road in one of three settings at one of three hours, from
 * flat shapes put through a simple perspective. There is no depth test, so what is farther must be
 * drawn first: sky, skyline, ground, then the roadside from large z to small. Places in metres
 * become pixels through At and PixelsPerMetre, and Lit gives surfaces the hour's light and haze.
 * One seeded dice drives all the scatter, so adding or moving a draw changes whatever is scattered
 * after it.
 */
#include "content/screens/menu/RoadPainting.h"

#include "engine/render/Canvas.h"

#include <random>

namespace vx::screens::RoadPainting {

namespace {

constexpr float Side = 576;
constexpr float Middle = Side / 2;
constexpr float HalfRoad = 5.1f; // Metres, as are all places in the scene.
// Near lies below the picture: the ground leaves the lower edge at about 3.8 m, so starting at 2 m
// leaves no gap. Far ends less than a third of a pixel under the horizon.
constexpr float Near = 2, Far = 4000;
constexpr int Evening = 1, Midnight = 2;
constexpr Color LampLight = Color::Hex(0xFFD890);

struct Hour {
    Color Zenith, Sky, Haze;
    Color Light; ///< Multiplies everything on the ground.
    Color Sun, Cloud;
    Vec2 SunPlace; ///< In pixels.
    float SunRadius;
};

// Indexed by time: 0 is day, followed by Evening and Midnight, so the order must match those
// constants.
constexpr Hour Hours[] = {
    {Color::Hex(0x1560CC),
     Color::Hex(0x58A8F0),
     Color::Hex(0xD4ECFA),
     Colors::White,
     Color::Hex(0xFFFBE0),
     Color::Hex(0xFFFFFF, 0.85f),
     {400, 96},
     20},
    {Color::Hex(0x2C2468),
     Color::Hex(0xD8507C),
     Color::Hex(0xFFB45C),
     Color::Hex(0xB87C84),
     Color::Hex(0xFFF0B0),
     Color::Hex(0xFFB898, 0.6f),
     {322, 238},
     38},
    {Color::Hex(0x050820),
     Color::Hex(0x18205C),
     Color::Hex(0x4C4C9C),
     Color::Hex(0x3C4880),
     Color::Hex(0xE4ECFF),
     Color::Hex(0x5060A8, 0.3f),
     {332, 168},
     15},
};

class Painter {
public:
    // The seed holds the road but not the time, so a road keeps the same trees, towers and clouds
    // at each hour.
    Painter(int road, int time) : mTime(time), mHour(Hours[time]), mDice(unsigned(road) + 3) {}

    // `road` picks the scene and must be 0, 1 or 2. Sky covers the whole canvas, so it has to come
    // before the scene.
    Image Paint(int road) {
        Sky();
        constexpr std::array Scenes{&Painter::Highway, &Painter::Desert, &Painter::City};
        (this->*Scenes[size_t(road)])();
        return mCanvas.ToImage();
    }

private:
    // Half the picture covers half the field of view, so a metre is about 713 pixels at z = 1 and
    // 71 at z = 10. z must be above 0, since it divides.
    static float PixelsPerMetre(float z) { return Middle / std::tan(glm::radians(FieldOfView / 2)) / z; }
    static Vec2 At(float x, float y, float z) { return Vec2{Middle} + Vec2{x, EyeHeight - y} * PixelsPerMetre(z); }
    // Goes in thousandths and stops short of `to`: Between(0, 1) gives 0 to 0.999. The plain
    // remainder gives the same numbers with each standard library, which the standard
    // distributions don't promise.
    float Between(float from, float to) { return from + (to - from) * float(mDice() % 1000) / 1000; }

    /// A surface's colour in this hour's light, seen through so much air.
    Color Lit(uint32_t hex, float z) const {
        const Color own = Color::Hex(hex), light = mHour.Light;
        // The share of haze grows with distance: none at z = 0, about 43% at 500 m and 63% at 900
        // m.
        return Math::Lerp(Color{own.R * light.R, own.G * light.G, own.B * light.B}, mHour.Haze, 1 - std::exp(-z / 900));
    }

    void Glow(Vec2 centre, float radius, Color colour) {
        const Brush halo = Brush::Radial(
            centre, radius, {{0, colour}, {0.3f, colour.WithAlpha(colour.A * 0.35f)}, {1, colour.WithAlpha(0)}});
        mCanvas.Circle(centre, radius).Fill(halo);
    }

    void Sky() {
        mCanvas.Paint(Brush::Linear({0, 0}, {0, Middle}, {{0, mHour.Zenith}, {0.6f, mHour.Sky}, {0.95f, mHour.Haze}}));
        // The dice are rolled for the stars at each hour, even when none is drawn. Rolling at
        // Midnight alone would shift the later draws and give the same road another layout by
        // night.
        for (int i = 0; i < 120; ++i) {
            const Vec2 place{Between(0, Side), Between(0, Middle)};
            const float size = Between(0.4f, 1.2f);
            if (mTime == Midnight) {
                mCanvas.Circle(place, size).Fill(Colors::White.WithAlpha(1 - place.y / Middle));
            }
        }
        Glow(mHour.SunPlace, mHour.SunRadius * 5.5f, mHour.Sun.WithAlpha(mTime == Midnight ? 0.4f : 0.9f));
        mCanvas.Circle(mHour.SunPlace, mHour.SunRadius).Fill(mHour.Sun);
        for (int i = 0; i < 8; ++i) {
            const Vec2 place{Between(0, Side), 40 + 24 * float(i)};
            const float length = Between(70, 150) - 6 * float(i), height = length / 11;
            mCanvas.RoundedRect({place.x - length / 2, place.y, length, height}, height / 2);
            mCanvas.RoundedRect({place.x - length / 3, place.y - height * 0.7f, length / 2, height * 1.4f},
                                height * 0.7f);
            // Both rounded shapes are filled in one go; with two fills of a translucent colour,
            // their overlap would show.
            mCanvas.Fill(Brush::Linear({0, place.y - height}, {0, place.y + height},
                                       {{0, mHour.Cloud}, {1, mHour.Cloud.WithAlpha(mHour.Cloud.A * 0.4f)}}));
        }
    }

    /// A skyline that sinks towards the road's end. `height` gives it from 0 to 1, at a pixel's x.
    void Ridge(uint32_t hex, float z, float pixels, const std::function<float(float)>& height) {
        mCanvas.MoveTo({0, Middle + 1});
        for (float x = 0; x <= Side; x += 3) {
            // The height falls to 20% around x = 300, where the road ends, and is whole from 200
            // pixels away, at x = 100 and x = 500.
            const float pass = 0.2f + 0.8f * glm::smoothstep(10.0f, 200.0f, std::abs(x - Middle - 12));
            mCanvas.LineTo({x, Middle - pixels * pass * height(x)});
        }
        // The outline closes one pixel below the horizon, so that no gap opens above the ground
        // drawn later. The foot is lit as if 1.7 times as far off, which makes it hazier than the
        // top.
        mCanvas.LineTo({Side, Middle + 1})
            .Fill(Brush::Linear({0, Middle - pixels}, {0, Middle}, {{0, Lit(hex, z)}, {1, Lit(hex, z * 1.7f)}}));
    }

    /// Flat on the ground, between two x and two z.
    void Patch(float left, float right, float from, float to, uint32_t hex) {
        mCanvas.Polygon({At(left, 0, from), At(right, 0, from), At(right, 0, to), At(left, 0, to)});
        // The haze follows the height in the picture and not `from` or `to`, so patches laid on
        // one another fade alike towards the horizon.
        mCanvas.Fill(
            Brush::Linear({0, Middle}, {0, Side}, {{0, Lit(hex, 700)}, {0.08f, Lit(hex, 200)}, {0.6f, Lit(hex, 0)}}));
    }

    void Ground(uint32_t land, uint32_t streaks, uint32_t verge) {
        Patch(-Far, Far, Near, Far, land);
        for (float z = 9; z < 200; z *= 1.5f) {
            Patch(-Far, Far, z, z * 1.2f, streaks);
        }
        Patch(-HalfRoad - 1.2f, HalfRoad + 1.2f, Near, Far, verge);
        Patch(-HalfRoad, HalfRoad, Near, Far, 0x3C404C);
        for (const float side : {-1.0f, 1.0f}) {
            Patch(side * 0.55f, side * 1.05f, Near, Far, 0x363A45);
            Patch(side * (HalfRoad - 0.3f), side * (HalfRoad - 0.15f), Near, Far, 0xFFD040);
            for (float z = 3; z < 200; z += 7) {
                Patch(side * 1.62f, side * 1.76f, z, z + 3.4f, 0xFFFFFF);
            }
        }
        // The low sun, or the night's lamps, shine back off the asphalt.
        if (mTime >= Evening) {
            // The scale squashes the round glow into an ellipse 480 pixels wide and 150 high.
            // Without the Restore, whatever is drawn next would be moved and squashed too.
            mCanvas.Save().Translate({Middle, Middle + 70}).Scale({1.6f, 0.5f});
            Glow({0, 0}, 150, (mTime == Evening ? mHour.Haze : LampLight).WithAlpha(0.4f));
            mCanvas.Restore();
        }
    }

    void Post(float x, float z, float from, float to, float thickness, uint32_t hex) {
        mCanvas.Line(At(x, from, z), At(x, to, z)).Stroke(Lit(hex, z), thickness * PixelsPerMetre(z));
    }

    void Lamp(float side, float z) {
        const Vec2 head = At(side * (HalfRoad - 1.2f), 7, z);
        mCanvas.MoveTo(At(side * (HalfRoad + 0.8f), 0, z)).LineTo(At(side * (HalfRoad + 0.8f), 6.6f, z)).LineTo(head);
        mCanvas.Stroke(Lit(0x5A6474, z), 0.14f * PixelsPerMetre(z));
        if (mTime >= Evening) {
            Glow(head, 1.5f * PixelsPerMetre(z), LampLight);
        }
    }

    void Pine(float x, float z, float height) {
        Post(x, z, 0, height / 3, 0.3f, 0x4A3424);
        // Each tier starts 22% of the height above the last but is 42% high, so they overlap, and
        // each is narrower than the one below. The second triangle lightens the right-hand side.
        for (float tier = 0; tier < 3; ++tier) {
            const float foot = height * (0.15f + 0.22f * tier), reach = height * (0.27f - 0.06f * tier);
            const Vec2 top = At(x, foot + height * 0.42f, z);
            mCanvas.Polygon({At(x - reach, foot, z), top, At(x + reach, foot, z)}).Fill(Lit(0x1C5A34, z));
            mCanvas.Polygon({At(x + reach / 5, foot, z), top, At(x + reach, foot, z)}).Fill(Lit(0x3A8A40, z));
        }
    }

    void Highway() {
        const auto peaks = [](float x) {
            return 1 - 0.55f * std::abs(std::sin(x * 0.017f + 1)) - 0.2f * std::abs(std::sin(x * 0.047f));
        };
        Ridge(0x48649C, 500, 170, peaks);
        Ridge(0x3C8848, 260, 70, [](float x) { return 0.7f + 0.3f * std::sin(x * 0.021f); });
        Ground(0x62A83C, 0x549A38, 0x9C9878);
        for (float z = 260; z > 20; z *= 0.91f) {
            for (const float side : {-1.0f, 1.0f}) {
                const float x = side * Between(9, 9 + z * 0.28f);
                Pine(x, z, Between(5, 8));
            }
        }
        for (const float x : {-HalfRoad - 0.5f, HalfRoad + 0.5f}) {
            for (float z = 120; z > 8; z -= 3) {
                Post(x, z, 0, 0.6f, 0.1f, 0x606874);
            }
            // The rail is one strip in a single colour, drawn after its posts so that it covers
            // their upper ends. Its start at 8 m is already outside the picture.
            mCanvas.Polygon({At(x, 0.45f, 8), At(x, 0.75f, 8), At(x, 0.75f, 600), At(x, 0.45f, 600)})
                .Fill(Lit(0xD4DAE4, 30));
        }
        for (float z = 140; z > 20; z -= 28) {
            Lamp(-1, z);
        }
    }

    void Cactus(float x, float z, float height) {
        Post(x, z, 0, height, height / 7, 0x2E6C3C);
        for (const float side : {-1.0f, 1.0f}) {
            const float elbow = height * (0.45f + side * 0.1f), reach = x + side * height / 4;
            mCanvas.MoveTo(At(x, elbow, z)).LineTo(At(reach, elbow, z)).LineTo(At(reach, elbow + height * 0.3f, z));
            mCanvas.Stroke(Lit(0x2E6C3C, z), height / 10 * PixelsPerMetre(z));
        }
    }

    void Mesa(float x, float z, float width, float height) {
        const auto outline = [&]() -> Canvas& {
            return mCanvas.Polygon({At(x - width, 0, z), At(x - width * 0.56f, height * 0.42f, z),
                                    At(x - width * 0.5f, height * 0.94f, z), At(x - width * 0.1f, height, z),
                                    At(x + width * 0.44f, height * 0.97f, z), At(x + width * 0.52f, height * 0.45f, z),
                                    At(x + width, 0, z)});
        };
        // The clip keeps the bands and the shaded left part inside the outline, and the Restore at
        // the end lifts it for what follows. `width` is half the foot: 46 makes a mesa 92 m
        // across.
        mCanvas.Save();
        outline().Clip().Paint(Lit(0xC85A2C, z));
        for (const float level : {0.2f, 0.45f, 0.62f, 0.85f}) {
            mCanvas.Line(At(x - width, height * level, z), At(x + width, height * level, z));
        }
        mCanvas.Stroke(Lit(0xE48848, z), height * 0.05f * PixelsPerMetre(z));
        mCanvas.Polygon({At(x - width, 0, z), At(x - width, height, z), At(x - width * 0.2f, height, z),
                         At(x - width * 0.26f, height * 0.45f, z), At(x - width * 0.1f, 0, z)});
        mCanvas.Fill(Lit(0x602838, z).WithAlpha(0.5f)).Restore();
    }

    void Desert() {
        Ridge(0xB86C54, 900, 70, [](float x) { return std::clamp(0.6f + std::sin(x * 0.04f), 0.35f, 0.8f); });
        // The mesas go from far to near, and before Ground, which covers their feet.
        Mesa(-52, 520, 30, 44);
        Mesa(118, 420, 62, 62);
        Mesa(-72, 240, 46, 50);
        Ground(0xECB868, 0xE0A458, 0xC08C54);
        for (float z = 150; z > 18; z *= 0.8f) {
            const float x = Between(7.5f, 8 + z * 0.2f);
            Cactus(x, z, Between(2.6f, 4.2f));
        }
        constexpr float PoleX = -7.5f, PolePitch = 22;
        for (float z = 9 * PolePitch; z > 1; z -= PolePitch) {
            Post(PoleX, z, 0, 6.5f, 0.2f, 0x4A3024);
            mCanvas.Line(At(PoleX - 0.9f, 6, z), At(PoleX + 0.9f, 6, z))
                .Stroke(Lit(0x4A3024, z), 0.14f * PixelsPerMetre(z));
            const Vec2 sag = At(PoleX + 0.8f, 5.3f, z - PolePitch * 0.4f);
            // The wire runs to the next pole nearer the eye. For the last pole, at z = 22, that
            // would be z = 0, where the projection divides by zero, so the end is held at 8.
            mCanvas.MoveTo(At(PoleX + 0.8f, 6, z))
                .CurveTo(sag, sag, At(PoleX + 0.8f, 6, std::max(z - PolePitch, 8.0f)))
                .Stroke(Lit(0x302020, z), 0.8f);
        }
    }

    /// The wall that faces the eye, the one along the road, and the windows of both.
    void Tower(float side, float x, float z, float height) {
        constexpr uint32_t Walls[] = {0x7C98BC, 0xD8C8B0, 0x4C6C94, 0xB87860, 0xC4CCD8};
        constexpr float Width = 14, Depth = 16, Storey = 3;
        const uint32_t wall = Walls[mDice() % std::size(Walls)];
        const auto front = [&](float along, float y) { return At(side * (x + along), y, z); };
        const auto flank = [&](float along, float y) { return At(side * x, y, z + along); };
        const auto face = [&](const auto& on, float length, float shade) {
            mCanvas.Polygon({on(0, 0), on(length, 0), on(length, height), on(0, height)})
                .Fill(Math::Lerp(Lit(wall, z), Lit(0x101830, z), shade));
            for (float y = 1; y < height - Storey; y += Storey) {
                for (float along = 0.8f; along < length - 1.5f; along += 2.2f) {
                    // No window is lit by day, since no draw is below 0; about 27% are in the
                    // evening and 54% at midnight. Lit panes take LampLight without haze, so they
                    // stay bright at a distance. The draw is made at each hour, to keep the dice
                    // in step.
                    const bool lit = Between(0, 1) < 0.27f * float(mTime);
                    mCanvas.Polygon(
                        {on(along, y), on(along + 1.4f, y), on(along + 1.4f, y + 1.7f), on(along, y + 1.7f)});
                    mCanvas.Fill(lit ? LampLight : Lit(0x284068, z).WithAlpha(0.7f));
                }
            }
        };
        // Light comes from the right, as on the pines and mesas: the flank of a left-hand tower
        // faces it and is barely shaded, while a right-hand one is half dark.
        face(flank, Depth, side < 0 ? 0.05f : 0.5f);
        face(front, Width, 0.25f);
    }

    void City() {
        // This far skyline is placed in pixels, not metres: blocks 17 wide every 15, so neighbours
        // overlap and leave no gaps.
        for (float x = 170; x < 400; x += 15) {
            const float height = Between(20, 84);
            mCanvas.Rectangle({x, Middle - height, 17, height}).Fill(Lit(0x5070A0, Between(500, 1100)));
        }
        Ground(0x9098A4, 0x8890A0, 0xB4B8C0);
        // Rows stand at z = 300, 246, 199.6 and so on down to 48.5. The step is 0.14 * z + 12, at
        // least 17 m in this range and so more than a Tower's Depth of 16, which keeps the rows
        // from running into each other.
        for (float z = 300; z > 36; z = z * 0.86f - 12) {
            for (const float side : {-1.0f, 1.0f}) {
                const float x = Between(12, 16);
                Tower(side, x, z, Between(0.7f, 1.3f) * (9 + z * 0.17f));
            }
        }
        for (float z = 152; z > 20; z -= 21) {
            Lamp(-1, z);
            Lamp(1, z);
        }
    }

    int mTime;
    const Hour& mHour;
    std::minstd_rand mDice; ///< Its own, so that a picture is the same whenever it is painted.
    Canvas mCanvas{int(Side), int(Side)};
};

} // namespace

// A new Painter for each picture starts with fresh dice and its own canvas; a reused one would
// carry on the old sequence and scatter things differently.
Image Paint(int road, int time) { return Painter(road, time).Paint(road); }

Color HazeOf(int time) { return Hours[time].Haze; }

} // namespace vx::screens::RoadPainting
