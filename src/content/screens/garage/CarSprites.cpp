#include "content/screens/garage/CarSprites.h"

#include "content/models/PaintSpectrum.h"
#include "content/models/Showroom.h"
#include "engine/widgets/SpriteLibrary.h"
#include "player/CarPicture.h"
#include "player/GameScenario.h"
#include "player/VehicleInfo.h"

#include <deque>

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

/// A car in paint that is not the player's, such as an opponent's. Only the last few of these pictures are kept: one
/// that comes back after them is rendered again.
struct PaintedPortrayal {
    CarPicture::Paint Paint;
    std::weak_ptr<Texture> Picture{};

    TexturePtr operator()() {
        constexpr size_t Kept = 4;
        static std::deque<TexturePtr> kept;
        TexturePtr picture = Picture.lock();
        if (!picture) {
            picture = Showroom::Thumbnail(Paint.Key, Paint.Body, Paint.Rims);
            Picture = picture;
            kept.push_back(picture);
            if (kept.size() > Kept) {
                kept.pop_front();
            }
        }
        return picture;
    }
};

std::optional<SpriteDesc> PaintedCar(std::string_view rest) {
    std::optional<CarPicture::Paint> paint = CarPicture::ReadPainted(rest);
    if (!paint || !VehicleInfo::GetVehicleInfoByName(paint->Key)) {
        return std::nullopt;
    }
    return SpriteDesc{.Size = Showroom::ThumbnailSize / 2.0f, .Source = PaintedPortrayal{.Paint = std::move(*paint)}};
}

} // namespace

void AddCarSprites() {
    std::vector<std::string> keys = GameScenario::Instance().GetVehicleList();
    keys.emplace_back("Formula1");
    for (const std::string& key : keys) {
        SpriteLibrary::Add(key, {.Size = Showroom::ThumbnailSize / 2.0f, .Source = Portrayal{.Key = key}});
    }
    SpriteLibrary::AddFamily(std::string(CarPicture::PaintedPrefix), PaintedCar);
}

} // namespace vx::screens
