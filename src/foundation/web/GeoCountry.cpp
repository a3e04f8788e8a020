#include "foundation/web/GeoCountry.h"

#include "engine/storage/Settings.h"
#include "engine/web/Json.h"
#include "engine/web/Web.h"

namespace vx::QIVLibraries {

std::optional<GeoData> GeoData::CreateFromJSON(std::string_view json) {
    const auto record = json.starts_with('{') && json.ends_with('}') ? Json::Read(json) : std::nullopt;
    if (!record) {
        return std::nullopt;
    }
    return GeoData{record->Text("country"), record->Text("countryCode"), record->Text("query"), true};
}

void GeoCountry::Retreive(std::function<void(const GeoData&)> done, int timeOut) {
    constexpr size_t MaxAnswerBytes = 16384;
    if (std::exchange(mStarted, true)) {
        return;
    }
    Web::Get({Settings::Text("geolocation.address"), float(timeOut), MaxAnswerBytes},
             [self = Ref(this), done = std::move(done)](const WebReply& reply) {
                 if (self && reply.Error.empty()) {
                     self->Data = GeoData::CreateFromJSON(reply.Body).value_or(self->Data);
                 }
                 if (self && done) {
                     done(self->Data);
                 }
             });
}

} // namespace vx::QIVLibraries
