/*
 * Takes addresses apart and percent-encodes or decodes texts with libcurl, copying each result out
 * of the buffer that libcurl allocates and curl_free releases.
 */
#include "engine/web/Url.h"

#include <curl/curl.h>
#include <memory>

namespace vx {

namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

std::string Part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    // A part that the address lacks leaves text null, which becomes an empty string.
    curl_url_get(url, which, &text, 0);
    const CurlText owned(text, curl_free);
    return text ? text : "";
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    // c_str would end at a null byte, and the rest of the text would be dropped unnoticed.
    if (text.find('\0') != std::string_view::npos ||
        curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    return Url{Part(url.get(), CURLUPART_SCHEME), Part(url.get(), CURLUPART_HOST), Part(url.get(), CURLUPART_PATH),
               Part(url.get(), CURLUPART_QUERY), Part(url.get(), CURLUPART_FRAGMENT)};
}

std::string Url::Encode(std::string_view text) {
    const CurlText encoded(curl_easy_escape(nullptr, std::string(text).c_str(), int(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

std::string Url::Decode(std::string_view text) {
    int length = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, std::string(text).c_str(), int(text.size()), &length),
                           curl_free);
    // Uses the reported length, because a decoded %00 puts a null byte inside the text.
    return decoded ? std::string(decoded.get(), size_t(length)) : "";
}

} // namespace vx
