// What cars mirror. The game rolls these cubes about x as a car drives, so all in them repeats round that axis.
#include "content/roads/RoadLook.h"
#include "content/roads/scenery/Plan.h"
#include "content/roads/scenery/Tunnel.h"
#include "toolkit/pictures/Patterns.h"

#include <map>

namespace vx {
namespace {

constexpr int CubeSide = 48;

float TurnsAboutX(Vec3 towards) { return std::atan2(towards.y, towards.z) / (2 * Pi) + 0.5f; }

/// 1 in the lamps of two rows, which lie that far to each side.
float Lamps(Vec3 towards, float aside, int count, float share) {
    const float along = std::abs(glm::fract(TurnsAboutX(towards) * float(count)) - 0.5f) * 2;
    return Math::Clamp01(2 - std::abs(std::abs(towards.x) - aside) * 22) * Math::Clamp01((share - along) * 12);
}

TexturePtr TunnelCube(const Scenery::TunnelStyle& style) {
    return Texture::Cubemap(
        CubeSide,
        [style](Vec3 towards) {
            const Color lining = Math::Lerp(style.Vault.Shaded(0.3f), style.Wall.Shaded(0.6f), towards.x * towards.x);
            return Math::Lerp(lining * style.Lamp, Math::Lerp(style.Lamp, Colors::White, 0.5f),
                              Lamps(towards, 0.35f, 7, 0.45f));
        },
        Making::eOnAnyThread);
}

/// The skyline of what lines the road, which reaches that share of the way to the zenith.
TexturePtr OpenCube(Color colour, float reach, bool hasLamps, bool isNight) {
    return Texture::Cubemap(
        CubeSide,
        [=](Vec3 towards) {
            constexpr float Blocks = 18;
            const float block = Scenery::Hash(int(TurnsAboutX(towards) * Blocks), towards.x > 0 ? 1 : 0, 1);
            const float cover = Math::Clamp01((std::abs(towards.x) - 1 + reach * (0.3f + 0.7f * block)) * 25);
            const Color wall = colour.Shaded((isNight ? 0.25f : 1) * (0.6f + 0.5f * block)).WithAlpha(0.8f * cover);
            const float lamp = isNight && hasLamps ? Lamps(towards, 0.45f, 5, 0.16f) : 0;
            return lamp > 0 ? Color::Hex(0xffe0b0, std::max(lamp, wall.A)) : wall;
        },
        Making::eOnAnyThread);
}

} // namespace

TexturePtr PieceReflection(const PieceSite& site, bool inTunnel) {
    static std::map<std::tuple<std::string, bool, bool>, TexturePtr> cubes;
    TexturePtr& cube = cubes[{site.Road, inTunnel, site.IsNight && !inTunnel}];
    if (!cube) {
        const DataNode file = Scenery::Plan::FileOf(site.Road);
        const DataNode open = file["reflection"];
        cube = inTunnel ? TunnelCube(Scenery::TunnelStyle(file["tunnel"]))
                        : OpenCube(open["colour"].Colour(), open["reach"].Float(0, 1), open["lamps"].Or(false),
                                   site.IsNight);
    }
    return cube;
}

} // namespace vx
