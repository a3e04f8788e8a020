/*
 * Turns a service's answer into a country record, with one strict reader for JSON and one that
 * cuts loose text at commas and colons. Retreive sends a single request and passes the reply to
 * the strict reader. Data keeps its defaults unless that succeeds, so it can be read at any time.
 */
#include "foundation/web/GeoCountry.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/web/Json.h"
#include "engine/web/Web.h"
#include "foundation/Texts.h"

namespace vx::QIVLibraries {

std::optional<GeoData> GeoData::CreateFromJSON(std::string_view json) {
    // The braces are tested before parsing, so an array or a bare value is refused even where it
    // is valid JSON.
    const auto record = json.starts_with('{') && json.ends_with('}') ? Json::Read(json) : std::nullopt;
    if (!record) {
        return std::nullopt;
    }
    return GeoData{record->Text("country"), record->Text("countryCode"), record->Text("query"), true};
}

std::optional<GeoData> GeoData::CreateFromLooseText(std::string_view text) {
    text = Texts::Trim(text);
    if (!text.starts_with('{') || !text.ends_with('}')) {
        return std::nullopt;
    }
    // With braces, quotes and line breaks gone, a piece such as "countryCode":"FR" becomes
    // countryCode:FR, which splits into key and value.
    const std::string body = Texts::Without(text, "{}\"\r\n");

    // Starts with empty texts in place of the default country, or the check for all three values
    // below would pass without them.
    GeoData data{"", "", "", true};
    // The longer key comes first, as it holds the shorter.
    const std::pair<std::string_view, std::string*> fields[] = {
        {"countryCode", &data.countryCode}, {"country", &data.country}, {"query", &data.query}};
    for (const std::string_view piece : Texts::Split(body, ",")) {
        const auto parts = Texts::SplitDroppingEmpty(piece, ":");
        for (const auto& [key, value] : fields) {
            // A key without a value yields one part and is passed over, which leaves its field
            // empty and the result none.
            if (parts.size() > 1 && piece.find(key) != std::string_view::npos) {
                *value = parts[1];
                break;
            }
        }
        if (!data.country.empty() && !data.countryCode.empty() && !data.query.empty()) {
            Log::Info("Country: {}, query: {}, country code: {}", data.country, data.query, data.countryCode);
            return data;
        }
    }
    return std::nullopt;
}

void GeoCountry::Retreive(std::function<void(const GeoData&)> done, int timeOut) {
    constexpr size_t MaxAnswerBytes = 16384;
    // Set before the request and not cleared on failure, so a failed request is not repeated by
    // this object.
    if (std::exchange(mStarted, true)) {
        return;
    }
    Web::Get({Settings::Text("geolocation.address"), float(timeOut), MaxAnswerBytes},
             [self = Ref(this), done = std::move(done)](const WebReply& reply) {
                 // The reply may come after the manager has gone; then neither Data nor the
                 // callback is touched.
                 if (self && reply.Error.empty()) {
                     self->Data = GeoData::CreateFromJSON(reply.Body).value_or(self->Data);
                 }
                 if (self && done) {
                     // Reached after an error too, so the caller gets an answer either way and can
                     // tell them apart by IsValid.
                     done(self->Data);
                 }
             });
}

} // namespace vx::QIVLibraries
