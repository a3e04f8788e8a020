// Asks, once a run, which country the device is in. The service is the setting geolocation.address.
#pragma once

#include "foundation/Singletons.h"

namespace vx::QIVLibraries {

struct GeoData {
    /// None unless the text is one JSON object, with nothing before or after its braces.
    static std::optional<GeoData> CreateFromJSON(std::string_view json);
    /// Forgives blanks, line breaks and missing quotes, but needs all three values, and none may hold ',' or ':'.
    static std::optional<GeoData> CreateFromLooseText(std::string_view text);

    std::string country = "United States";
    std::string countryCode = "US";
    std::string query;    ///< The public address that the service saw.
    bool IsValid = false; ///< Whether this came from an answer.
};

class GeoCountry : public QIVSingleManager<GeoCountry> {
public:
    /// Calls `done` once, with the default record if the answer is unusable. Later calls are ignored.
    void Retreive(std::function<void(const GeoData&)> done, int timeOut = 3);

    void OnCreate() override { Owner().KeepAcrossScenes(); }

    GeoData Data;

private:
    bool mStarted = false;
};

} // namespace vx::QIVLibraries
