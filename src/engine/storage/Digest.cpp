/*
 * Computes digests and converts Base64 with OpenSSL's one-call functions, sizing each string
 * beforehand because OpenSSL writes straight into it.
 */
#include "engine/storage/Digest.h"

#include <array>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace vx::Digest {

namespace {

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* RoomIn(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Hex(std::string_view bytes, const EVP_MD* method) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, method, nullptr) != 1) {
        throw std::runtime_error("The digest could not be computed");
    }
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

} // namespace

std::string Sha256(std::string_view bytes) { return Hex(bytes, EVP_sha256()); }
std::string Md5(std::string_view bytes) { return Hex(bytes, EVP_md5()); }

std::string ToBase64(std::string_view bytes) {
    // Each 3 bytes begun take 4 characters, and EVP_EncodeBlock adds a closing zero: 4 bytes need
    // 8 + 1, and the resize then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(size_t(EVP_EncodeBlock(RoomIn(text), BytesOf(bytes), int(bytes.size()))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty()) {
        return "";
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    // A bad character gives -1, and whitespace trimmed from the ends gives too few bytes, so both
    // fail the comparison. "TQ==" gives 3 bytes, of which the resize below keeps 1, "M".
    if (text.size() % 4 != 0 || EVP_DecodeBlock(RoomIn(bytes), BytesOf(text), int(text.size())) != int(bytes.size())) {
        return std::nullopt;
    }
    // The padding decodes to zeros.
    bytes.resize(bytes.size() - (text.ends_with("==") ? 2 : size_t(text.ends_with('='))));
    return bytes;
}

} // namespace vx::Digest
