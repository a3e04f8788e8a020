/*
 * Turns a road's lighting file into the sets of a TimeOfDayManager, and creates the sun and the
 * lens flare that the manager holds. AddRoadLighting picks the tables, Layered lays a variant over
 * its hour, and ReadSet turns the pair into one LightingSet, with ReadSky making its sky material.
 */
#include "content/roads/RoadLighting.h"

#include "engine/render/Light.h"
#include "engine/storage/DataFile.h"
#include "toolkit/effects/Effects.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/road/RoadLayout.h"

#include <fmt/core.h>

namespace vx {
namespace {

constexpr float FlareDistance = 500;
// The order matters: a set's index halved picks the hour, and the first entry is also the base of
// the tunnel's set.
constexpr const char* Hours[] = {"morning", "evening", "midnight"};

/// One table laid over another.
struct Layered {
    DataNode Base;
    DataNode Changes;

    // A changed key replaces the base's value whole, even when it is a table. A variant's flare
    // therefore takes nothing from the hour's flare and has to name its own style, colour and
    // brightness.
    DataNode operator[](std::string_view key) const { return Changes && Changes[key] ? Changes[key] : Base[key]; }
};

Vec3 Towards(Vec2 angles) { return Math::FromEuler({-angles.y, angles.x, 0}) * Axis::Forward; }

MaterialPtr ReadSky(const Layered& table, Vec3 towardsDisc) {
    MaterialPtr sky = Material::Make("Sky", {{"_SunDirection", Vec4{towardsDisc, 0}}});
    // Unlike other tables, the sky is merged property by property. The base goes first, so the
    // changes overwrite just the properties they name.
    for (const DataNode& layer : {table.Base, table.Changes}) {
        const DataNode properties = layer ? layer["sky"] : layer;
        for (const std::string& name : properties.Keys()) {
            const DataNode value = properties[name];
            // The kind of value decides its meaning: text is read as a colour, anything else as a
            // number.
            sky->Set(name, value.GetKind() == DataNode::Kind::eText ? Material::Value(value.Colour())
                                                                    : Material::Value(value.Float()));
        }
    }
    return sky;
}

LightingSet ReadSet(const Layered& table) {
    for (const DataNode& layer : {table.Base, table.Changes}) {
        if (layer) {
            layer.AllowOnly({"ambient", "ground_bounce", "fog", "fog_range", "sun", "sun_intensity", "sun_angles",
                             "disc_angles", "glow", "lamp_light", "lamp_strength", "wall_light", "flare", "sky",
                             "variant"});
        }
    }
    const Vec2 sunAngles = table["sun_angles"].Vector2();
    // The visible disc may stand apart from where the light comes from. The sky and the flare
    // follow the disc, the directional light follows sun_angles; without disc_angles they agree.
    const Vec3 towardsDisc = Towards(table["disc_angles"].Or(sunAngles));
    const Vec2 fogRange = table["fog_range"].Vector2();

    LightingSet set;
    set.Air.Ambient = table["ambient"].Colour();
    set.Air.GroundBounce = table["ground_bounce"].Or(set.Air.GroundBounce);
    set.Air.FogColor = table["fog"].Colour();
    set.Air.FogStart = fogRange.x;
    set.Air.FogEnd = fogRange.y;
    set.Air.Sky = ReadSky(table, towardsDisc);
    set.Air.Glow = table["glow"].Or(0.0f);
    set.Air.LampLight = table["lamp_light"].Or(Colors::Black).Shaded(table["lamp_strength"].Or(1.0f));
    set.WallLight = table["wall_light"].Or(set.WallLight);
    set.DirectionalLightColor = table["sun"].Colour();
    set.DirectionalLightIntensity = table["sun_intensity"].Float(0, 4);
    set.TowardsSun = Towards(sunAngles);
    set.LensFlarePosition = towardsDisc * FlareDistance;
    set.LensFlareStyle = Effects::SunFlareStyle();
    if (const DataNode flare = table["flare"]) {
        set.LensFlareStyle = flare["style"].Choice<FlareStylePtr>(
            {{"sun", Effects::SunFlareStyle()}, {"moon", Effects::MoonFlareStyle()}});
        set.LensFlareColor = flare["colour"].Colour();
        set.LensFlareBrightness = flare["brightness"].Float(0, 4);
    }
    return set;
}

} // namespace

TimeOfDayManager& AddRoadLighting(std::string_view sceneName) {
    const std::string_view road = RoadLayout::RoadOfScene(sceneName);
    const DataNode file = DataFile::Load(fmt::format("lighting/{}.toml", road));
    auto& manager = Object::Create("TimeOfDayManager").Add<TimeOfDayManager>();
    for (size_t index = 0; index < manager.Sets.size(); ++index) {
        // Even indices are the plain hour and odd ones its variant: index 3 gives the evening with
        // its variant laid over it.
        const DataNode hour = file[Hours[index / 2]];
        manager.Sets[index] = ReadSet({hour, index % 2 == 1 ? hour["variant"] : DataNode{}});
    }
    // Only the scene named after the road itself gets a tunnel set, the morning with the tunnel's
    // changes. It has to follow the loop, which would otherwise overwrite it.
    if (const bool isDayScene = road == sceneName; isDayScene) {
        manager.Sets[TimeOfDayManager::TunnelIndex] = ReadSet({file[Hours[0]], file["tunnel"]});
    }
    manager.Sun = Object::Create("Sun").Add<Light>(Light::Kind::eSun);
    manager.LensFlare = Object::Create("SunFlare").Add<Flare>(Effects::SunFlareStyle(), Colors::White, 0.0f);
    // Drops the last scene's lightmaps; the manager fills in the rest at its first frame.
    Lighting::Current() = {};
    return manager;
}

} // namespace vx
