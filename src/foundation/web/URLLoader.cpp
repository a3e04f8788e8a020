/*
 * Runs web requests as routines that look at the reply once a frame and then hand it to a
 * callback. Texts, pictures and the connection test all go through Fetch, and pictures pass one
 * PNG decoder whether their bytes come from the web or from the preferences. Connection tests
 * share one request and one event, so callers who arrive during a test get its result.
 */
#include "foundation/web/URLLoader.h"

#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Preferences.h"
#include "engine/web/Web.h"

namespace vx {

namespace {

constexpr float ConnectionTimeOut = 5;
constexpr size_t MaxConnectionPageBytes = size_t{8} << 20;
constexpr const char* CachePrefix = "12azxc53xz_";

// Both parameters are taken by value, because a coroutine keeps its own copies across each
// suspension, while references could dangle after the first frame.
Routine Await(std::shared_ptr<const WebReply> reply, std::function<void(const WebReply&)> onDone) {
    while (!reply->IsDone) {
        co_await NextFrame{};
    }
    onDone(*reply);
}

TexturePtr ToTexture(std::string_view png) {
    std::optional<Image> image = Png::Decode(png, URLLoader::MaxPictureSide);
    return image ? Texture::From(std::move(*image)) : nullptr;
}

} // namespace

// The engine ends every request by its time-out, so none needs a second clock here.
void URLLoader::Fetch(const WebRequest& request, std::function<void(const WebReply&)> onDone) {
    StartRoutine(Await(Web::Get(request), std::move(onDone)));
}

void URLLoader::GetText(const std::string& url, std::function<void(const std::string&)> onComplete, int timeOut) {
    Fetch({.Address = url, .TimeoutSeconds = float(timeOut)},
          [onComplete = std::move(onComplete)](const WebReply& reply) {
              if (onComplete) {
                  onComplete(reply.Error.empty() ? reply.Body : "");
              }
          });
}

void URLLoader::CheckInternetConnection(const std::string& withURL, std::function<void(bool)> onComplete) {
    // Subscribed before the flag is tested, so a caller who joins a running test is in the list
    // when it fires.
    mOnConnectionChecked.Subscribe(std::move(onComplete));
    if (!std::exchange(mCheckingConnection, true)) {
        Fetch({withURL, ConnectionTimeOut, MaxConnectionPageBytes}, [this](const WebReply& reply) {
            // Cleared before the event fires, so a listener that asks again from its callback
            // starts a new request.
            mCheckingConnection = false;
            mOnConnectionChecked.FireOnce(reply.Error.empty());
        });
    }
}

void URLLoader::LoadTexture(const std::string& url, TextureCallback onComplete) {
    FetchPicture(url, "", std::move(onComplete));
}

void URLLoader::LoadTextureCached(const std::string& url, const std::string& cacheKey, TextureCallback onComplete,
                                  bool forceUpdateCache) {
    const std::string key = CachePrefix + cacheKey;
    const bool isNamed = !url.empty() && !cacheKey.empty();
    // An empty address or key gives null without any request. A stored picture is answered before
    // this call returns, a fetched one later.
    if (isNamed && (forceUpdateCache || !Preferences::Has(key))) {
        FetchPicture(url, key, std::move(onComplete));
    } else if (onComplete) {
        onComplete(isNamed ? ToTexture(Digest::FromBase64(Preferences::GetText(key)).value_or("")) : nullptr);
    }
}

void URLLoader::FetchPicture(const std::string& url, const std::string& storeKey, TextureCallback onComplete) {
    Fetch({.Address = url, .MaxBytes = MaxPictureBytes},
          [storeKey, onComplete = std::move(onComplete)](const WebReply& reply) {
              const TexturePtr texture = reply.Error.empty() ? ToTexture(reply.Body) : nullptr;
              // Only bytes that decoded are stored, so a failed forced update leaves the earlier
              // picture in place.
              if (texture && !storeKey.empty()) {
                  Preferences::SetText(storeKey, Digest::ToBase64(reply.Body));
              }
              if (onComplete) {
                  onComplete(texture);
              }
          });
}

} // namespace vx
