#include "content/screens/garage/CarSprites.h"

#include "content/models/PaintSpectrum.h"
#include "content/models/Showroom.h"
#include "engine/widgets/SpriteLibrary.h"
#include "player/GameScenario.h"
#include "player/VehicleInfo.h"

namespace vx::screens {

namespace {

/// Renders a car's picture anew when its paint has changed.
struct Portrayal {
    std::string Key;
    Vec2 Body{0}, Rims{0};
    TexturePtr Picture{};

    TexturePtr operator()() {
        if (const VehicleInfo* car = VehicleInfo::GetVehicleInfoByName(Key)) {
            const Vec2 body = car->GetEffectiveBodyColorThumbPos();
            const Vec2 rims = car->GetEffectiveRimColorThumbPos();
            if (!Picture || body != Body || rims != Rims) {
                Body = body;
                Rims = rims;
                Picture = Showroom::Thumbnail(Key, PaintSpectrum::At(body), PaintSpectrum::At(rims));
            }
        }
        return Picture;
    }
};

} // namespace

void AddCarSprites() {
    std::vector<std::string> keys = GameScenario::Instance().GetVehicleList();
    keys.emplace_back("Formula1");
    for (const std::string& key : keys) {
        SpriteLibrary::Add(key, {.Size = Showroom::ThumbnailSize / 2.0f, .Source = Portrayal{.Key = key}});
    }
}

} // namespace vx::screens
