/*
 * Builds the tube of a tunnel and its portals from one half cross-section, Section, which gives
 * the lining, the ribs and the portals their points. BuildTunnel hangs the fittings of each lamp
 * in a bay of 20 m, lays the lining in rings of 10 m, and mirrors the finished half across x = 0.
 * Lamplight on the lining is baked into the vertex colours. Several loops index Section with plain
 * numbers, so a course that is added or removed shifts what they refer to.
 */
#include "content/roads/scenery/Tunnel.h"

#include "toolkit/pictures/Patterns.h"
#include "toolkit/shapes/Shapes.h"

#include <array>

namespace vx::Scenery {
namespace {

enum class Lining { eKerb, eWalk, eWall, eBand, eVault };

// The last entry of Section only closes the vault, so its lining kind is never drawn. Light
// belongs to the point and not to the face: a face blends from its own value to that of the next
// course.
struct Course {
    Vec2 Start; ///< It ends where the next one starts.
    Lining What;
    float Light;
};

/// The right half, from the road up. The crown clears the high camera.
constexpr std::array<Course, 10> Section{{{{7.0f, -0.02f}, Lining::eKerb, 0.9f},
                                          {{7.05f, 0.4f}, Lining::eWalk, 0.6f},
                                          {{7.9f, 0.4f}, Lining::eWall, 0.6f},
                                          {{7.9f, 1.7f}, Lining::eBand, 0.95f},
                                          {{7.9f, 2.3f}, Lining::eWall, 1},
                                          {{7.9f, 4.4f}, Lining::eVault, 1},
                                          {{7.0f, 6.8f}, Lining::eVault, 0.95f},
                                          {{5.0f, 8.8f}, Lining::eVault, 0.6f},
                                          {{2.4f, 9.9f}, Lining::eVault, 0.42f},
                                          {{0, 10.2f}, Lining::eVault, 0.36f}}};
// Index of the entry at (7.9, 4.4), where the upright wall ends. It has to move with Section.
constexpr size_t FirstVaultCourse = 5;
// Half the lamp spacing puts the odd ring edges, 10 m and 30 m in, exactly below the lamps.
constexpr float RingLength = TunnelLampSpacing / 2;
constexpr Color Concrete = Color::Hex(0xa8a49c);
constexpr Color Go = Color::Hex(0x50ff9c);
constexpr Color Steel = Color::Hex(0x34363c);

Color ColourOf(Lining lining, const TunnelStyle& style) {
    switch (lining) {
    case Lining::eWall: return style.Wall;
    case Lining::eBand: return style.Band;
    case Lining::eVault: return style.Vault;
    default: return Concrete;
    }
}

/// Rings alternate between the dark between two lamps and the light below one.
void AddLining(MeshData& mesh, Stretch stretch, const TunnelStyle& style) {
    // With 100 m this gives 10 rings for 5 lamps. An even number of rings ends the stretch on a
    // dark edge, as it began, so the next one carries on at the same brightness.
    const int rings = Math::RoundToInt(stretch.Length() / RingLength);
    for (int ring = 0; ring < rings; ++ring) {
        for (size_t i = 0; i + 1 < Section.size(); ++i) {
            const Color colour = ColourOf(Section[i].What, style) * Math::Lerp(style.Lamp, Colors::White, 0.4f);
            const float patch = 1 + (0.06f + style.Rough * 0.5f) * (Hash(ring, int(i), 1) - 0.5f);
            const auto corner = [&](size_t course, int at) {
                // Only courses 6 to 8 stray. The crown stays at x = 0, where the mirrored half
                // meets it, and the first and last edges stay put so that neighbouring stretches
                // join.
                const bool strays = course > FirstVaultCourse && course + 1 < Section.size() && at % rings != 0;
                // The offset depends on the ring edge and the course alone, so quads that share a
                // corner move it alike and no crack opens.
                const Vec2 point = Section[course].Start + (strays ? style.Rough * Hash(at, int(course), 2) : 0);
                return mesh.AddVertex(
                    {.Position = {point, stretch.From + float(at) * RingLength},
                     .Normal = {-1, 0, 0},
                     .Colour = colour.Shaded(Section[course].Light * patch * (at % 2 == 1 ? 1.1f : 0.55f))});
            };
            // A braced list is evaluated from left to right, which fixes the order in which the
            // vertices enter the mesh. Calls made as arguments of AddQuad would have no fixed
            // order.
            const std::array corners{corner(i, ring), corner(i, ring + 1), corner(i + 1, ring + 1),
                                     corner(i + 1, ring)};
            mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        }
    }
}

/// Two leaves in a frame, under a sign that juts from the wall.
void AddEscapeDoor(MeshData& mesh, float z) {
    // The layers step 3 cm at a time from the wall at 7.9 towards the road, so that each covers
    // the last without flickering. The frame's centre at 1.6 less 1.2 puts its foot on the walkway
    // at 0.4.
    mesh.AddPanel({7.84f, 1.6f, z}, Axis::Forward * -1.2f, Axis::Up * 1.2f, Steel);
    for (const float leaf : {-0.53f, 0.53f}) {
        mesh.AddPanel({7.81f, 1.52f, z + leaf}, Axis::Forward * -0.48f, Axis::Up * 1.1f, Color::Hex(0x1c7a4c));
        mesh.AddPanel({7.78f, 1.35f, z + leaf}, Axis::Forward * -0.38f, Axis::Up * 0.04f, Concrete);
    }
    mesh.AddPanel({7.4f, 3.2f, z}, Axis::Right * 0.5f, Axis::Up * 0.28f, Steel);
    mesh.AddPanel({7.37f, 3.2f, z - 0.05f}, Axis::Right * 0.41f, Axis::Up * 0.22f, Go);
}

// Furnishes the bay of 20 m that has its lamp at z, for the right half only. The number counts
// lamps from the start of the stretch and picks the bays that get a lane arrow or a door.
void AddFittings(MeshData& mesh, float z, int number, const TunnelStyle& style) {
    const Color lamp = Math::Lerp(style.Lamp, Colors::White, 0.8f);
    // Tilted by 45 degrees like the vault course behind it, which runs from (7, 6.8) to (5, 8.8).
    mesh.AddPanel({6.3f, 7.35f, z}, {0.46f, -0.46f, 0}, {0, 0, -2.9f}, Steel);
    mesh.AddPanel({6.26f, 7.31f, z}, {0.3f, -0.3f, 0}, {0, 0, -2.6f}, lamp);
    mesh.AddPanel({1.2f, 9.7f, z}, {0.22f, 0, 0}, {0, 0, -3.5f}, lamp);
    // A strip of light above the band, and a cable tray below the vault. The strip keeps clear of the chase camera's
    // eye, where it would lie flat along the horizon instead of running away down the tube.
    mesh.AddPanel({7.87f, 3.6f, z}, Axis::Forward * -6.0f, Axis::Up * 0.08f,
                  Math::Lerp(style.Band, Colors::White, 0.6f));
    mesh.AddPanel({7.7f, 4.3f, z}, Axis::Forward * -RingLength, {-0.2f, 0.1f, 0}, Steel);
    // A rib between the lamps, and a reflector on the kerb.
    const float ribZ = z + RingLength - 0.05f;
    // The wall from course 2 to course 5 is straight, so one quad spans it and courses 3 and 4 are
    // skipped. From there each vault course has a quad of its own.
    for (size_t i = 2; i + 1 < Section.size(); ++i) {
        // Moves a point towards (0, 0.4) by the share given, or away from it when that is
        // negative. At the wall, 0.04 brings x from 7.9 to 7.58 and -0.1 takes it to 8.69, behind
        // the lining, while the foot stays at y = 0.4.
        const auto corner = [&](size_t course, float inset) {
            const Vec2 point = Section[course].Start;
            return mesh.AddVertex({.Position = {point * (1 - inset) + Vec2{0, 0.4f * inset}, ribZ},
                                   .Normal = -Axis::Forward,
                                   .Colour = style.Vault.Shaded(0.42f * Section[course].Light)});
        };
        if (i == 2 || i >= FirstVaultCourse) {
            const size_t next = std::max(i + 1, FirstVaultCourse);
            const std::array corners{corner(i, 0.04f), corner(next, 0.04f), corner(next, -0.1f), corner(i, -0.1f)};
            mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        }
    }
    // Five metres either side of lamps 20 m apart makes an even row, one every 10 m.
    for (const float offset : {-5.0f, 5.0f}) {
        mesh.AddPanel({7.15f, 0.48f, z + offset}, Axis::Right * 0.07f, Axis::Up * 0.08f, Color::Hex(0xffb030));
    }
    if (number == 0) {
        mesh.AddPanel({3.3f, 8.9f, z}, Axis::Right * 0.6f, Axis::Up * 0.75f, Steel.Shaded(0.4f));
        const auto tip = [&](float x, float y) {
            return mesh.AddVertex({.Position = {3.3f + x, 8.7f + y, z - 0.1f}, .Colour = Go});
        };
        const std::array arrow{tip(-0.42f, 0.3f), tip(0.42f, 0.3f), tip(0, -0.38f)};
        mesh.AddTriangle(arrow[0], arrow[1], arrow[2]);
    }
    // The third lamp, so a stretch with fewer than three has no door. Mirroring puts one on the
    // other side too.
    if (number == 2) {
        AddEscapeDoor(mesh, z);
    }
}

} // namespace

// A table without "rough" gets 0, which leaves the vault exactly on Section.
TunnelStyle::TunnelStyle(const DataNode& node)
    : Wall(node["wall"].Colour()), Band(node["band"].Colour()), Vault(node["vault"].Colour()),
      Lamp(node["lamp"].Colour()), Haze(node["haze"].Colour()), Portal(node["portal"].Colour()),
      Rough(node["rough"].Or(0.0f)) {}

MeshData BuildTunnel(Stretch stretch, const TunnelStyle& style) {
    MeshData half;
    for (int lamp = 0; lamp < Math::RoundToInt(stretch.Length() / TunnelLampSpacing); ++lamp) {
        AddFittings(half, stretch.From + (float(lamp) + 0.5f) * TunnelLampSpacing, lamp, style);
    }
    AddLining(half, stretch, style);
    // The copy is needed because half must stay as it is while its mirror image is appended.
    MeshData mesh = half;
    Mat4 mirror{1};
    mirror[0].x = -1;
    mesh.Append(half, mirror);
    return mesh;
}

// Models the right half facing +z with its wall at z = 0, then mirrors it, turns it outwards and
// moves it into place.
MeshData BuildPortal(float z, float outwards, const TunnelStyle& style) {
    constexpr Vec2 Wall{24, 13.5f};
    constexpr float CollarDepth = 1.5f;
    constexpr float CollarScale = 1.16f;
    Shape half;
    for (size_t i = 2; i + 1 < Section.size(); ++i) {
        // The kerb and walk are left out, so the first wall point drops from 0.4 to the ground.
        const Vec2 a = i == 2 ? Vec2{Section[i].Start.x, 0} : Section[i].Start;
        const Vec2 b = Section[i + 1].Start;
        const bool isArch = i >= FirstVaultCourse;
        // Wall courses reach sideways to x = 24 and vault courses straight up to y = 13.5. That
        // leaves the rectangle beyond the spring, from (7.9, 4.4) to (24, 13.5), which is filled
        // after the loop.
        const Vec2 outerA = isArch ? Vec2{a.x, Wall.y} : Vec2{Wall.x, a.y};
        const Vec2 outerB = isArch ? Vec2{b.x, Wall.y} : Vec2{Wall.x, b.y};
        half.Add(Shape()
                     .AddFace({Vec3{a, 0}, {b, 0}, {outerB, 0}, {outerA, 0}}, Axis::Forward)
                     .Paint(style.Portal.Shaded(0.8f)));
        Shape collar;
        // The collar's rim grows from the origin on the road, so its foot stays on the ground
        // while the wall edge goes from 7.9 to 9.16.
        collar.AddFace(
            {Vec3{a, CollarDepth}, {b, CollarDepth}, {b * CollarScale, CollarDepth}, {a * CollarScale, CollarDepth}},
            Axis::Forward);
        collar.AddFace({Vec3{a, CollarDepth}, {b, CollarDepth}, {b, 0}, {a, 0}}, Vec3{-a, 0});
        // Course 3 is the band, which glows on through the collar.
        half.Add(i == 3 ? collar.Paint(style.Band, {.Emission = 0.8f})
                        : collar.Paint(style.Portal, {.Emission = 0.35f}));
    }
    const Vec2 spring = Section[FirstVaultCourse].Start;
    half.Add(Shape()
                 .AddFace({Vec3{spring, 0}, {spring.x, Wall.y, 0}, {Wall, 0}, {Wall.x, spring.y, 0}}, Axis::Forward)
                 .Paint(style.Portal.Shaded(0.8f)));
    half.Add(Shapes::Box({Wall.x, 0.9f, 2.4f}).Move({Wall.x / 2, Wall.y, 0}).Paint(style.Portal));
    for (const float x : {11.5f, 16.0f}) {
        half.Add(Shapes::Box({1.2f, Wall.y, 1.6f}).Move({x, Wall.y / 2, 0}).Paint(style.Portal.Shaded(0.92f)));
    }
    // At y = 12.3 the signals hang above the collar, whose crown reaches 11.83. The lit face
    // begins at depth 0.5, where the housing ends.
    for (const float x : {1.65f, 4.95f}) {
        half.Add(Shapes::Box({1.1f, 1.1f, 0.4f}).Move({x, 12.3f, 0.3f}).Paint(Steel));
        half.Add(Shapes::Box({0.6f, 0.6f, 0.1f}).Move({x, 12.3f, 0.55f}).Paint(Color::Hex(0xffc040), {.Emission = 1}));
    }
    // The scaling must come before the move, or an entrance, with outwards at -1, would land at
    // -z.
    return half.Mirror().Scale({1, 1, outwards}).Move({0, 0, z}).ToMesh();
}

} // namespace vx::Scenery
