/*
 * Makes a scene's shared scenery materials on the first request and hands out the same set
 * afterwards. The set is a component on the lighting's owner, which is also where later calls look
 * for it. Textures are kept apart from it, in statics that outlast any one scene.
 */
#include "content/roads/scenery/Materials.h"

#include "content/roads/scenery/Plan.h"
#include "content/roads/scenery/Tunnel.h"
#include "engine/scene/Object.h"
#include "toolkit/pictures/Facades.h"
#include "toolkit/pictures/Grain.h"
#include "toolkit/pictures/Prints.h"
#include "world/environment/TimeOfDayManager.h"

namespace vx::Scenery {
namespace {

/// Turquoise by day, and deeper after it.
constexpr std::array<Color, TimeOfDayManager::SetCount> WaterColours{Color::Hex(0x126a94), Color::Hex(0x14748c),
                                                                     Color::Hex(0x28406c), Color::Hex(0x30386c),
                                                                     Color::Hex(0x14305c), Color::Hex(0x14305c)};

} // namespace

const Materials& Materials::Of(TimeOfDayManager& lighting, const PieceSite& site) {
    // Returning early also keeps the facade and water from being entered with the lighting twice.
    // The site counts only in the first call, so a scene's haze, lamps and shimmer come from that
    // site's road.
    if (const Materials* made = lighting.Owner().Get<Materials>()) {
        return *made;
    }
    // Built once for the whole program, so a second scene makes new materials but reuses these
    // textures.
    static const TexturePtr walls = Texture::Lazy(Facades::Walls, TiledTexture, Making::eOnAnyThread);
    static const TexturePtr lights = Texture::Lazy(Facades::Lights, TiledTexture, Making::eOnAnyThread);
    static const TexturePtr prints = Texture::Lazy(Prints::Draw, {.Mipmaps = true}, Making::eOnAnyThread);
    static const TexturePtr ground = Texture::Lazy(Grain::Ground, TiledTexture, Making::eOnAnyThread);
    static const TexturePtr asphalt = Texture::Lazy(Grain::Asphalt, TiledTexture, Making::eOnAnyThread);
    const DataNode file = Plan::FileOf(site.Road);
    const TunnelStyle tunnel(file["tunnel"]);

    auto& made = lighting.Owner().Add<Materials>();
    made.Solid = Material::Make("Diffuse");
    made.Facade = Material::Make("Diffuse", {{"_MainTex", walls}, {"_Glazing", 1.0f}});
    made.Print = Material::Make("Diffuse", {{"_MainTex", prints}});
    made.Ground = Material::Make("Diffuse", {{"_MainTex", ground}});
    made.Water = Material::Make("Water", {{"_WaveScale", 2.0f}, {"_Shimmer", file["reflection"]["shimmer"].Or(0.0f)}});
    made.Asphalt = Material::Make("Asphalt", {{"_MainTex", asphalt}});
    made.Tunnel = Material::Make("Tunnel", {{"_Haze", tunnel.Haze}});
    made.TunnelAsphalt = Material::Make(
        "Tunnel",
        {{"_MainTex", asphalt}, {"_Haze", tunnel.Haze}, {"_Lamp", tunnel.Lamp}, {"_LampSpacing", TunnelLampSpacing}});
    // What stands on the ground hides much of it, and is drawn first.
    made.Facade->QueueOffset = 1;
    made.Asphalt->QueueOffset = made.TunnelAsphalt->QueueOffset = 2;
    made.Ground->QueueOffset = 3;
    // The lighting holds on to these two from here on: the facade with its texture of lights, and
    // the water with one colour for each time of day.
    lighting.DayNightChangeShaders.push_back({made.Facade, lights});
    lighting.Materials.push_back({made.Water, WaterColours});
    return made;
}

} // namespace vx::Scenery
