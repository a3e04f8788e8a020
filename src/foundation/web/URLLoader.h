// Fetches texts and pictures, and tests the connection. It ends with the scene, and its callers then hear nothing.
#pragma once

#include "foundation/Singletons.h"

namespace vx {

class Texture;
struct WebReply;
struct WebRequest;

class URLLoader : public QIVSingleManager<URLLoader> {
public:
    /// Null on failure.
    using TextureCallback = std::function<void(std::shared_ptr<Texture>)>;

    // An opponent chooses the address of their own picture, so what comes back is bounded.
    static constexpr size_t MaxPictureBytes = size_t{1} << 20;
    static constexpr int MaxPictureSide = 1024;

    /// Answers exactly once; with the empty text for every kind of failure.
    void GetText(const std::string& url, std::function<void(const std::string&)> onComplete, int timeOut = 10);
    /// A test that is under way answers this caller too, whatever its address.
    void CheckInternetConnection(const std::string& withURL, std::function<void(bool)> onComplete);
    /// A PNG, by http or https.
    void LoadTexture(const std::string& url, TextureCallback onComplete);
    /// The same, kept in the preferences under the key.
    void LoadTextureCached(const std::string& url, const std::string& cacheKey, TextureCallback onComplete,
                           bool forceUpdateCache = false);

private:
    void Fetch(const WebRequest& request, std::function<void(const WebReply&)> onDone);
    /// With an empty storeKey, nothing is kept.
    void FetchPicture(const std::string& url, const std::string& storeKey, TextureCallback onComplete);

    Event<bool> mOnConnectionChecked;
    bool mCheckingConnection = false;
};

} // namespace vx
