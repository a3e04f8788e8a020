// The reversible cipher of saved values. It keeps idle eyes off the store; it is not security.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

namespace XOREncryptionDecryption {
/// Two printable characters for each byte.
std::string Encode(std::string_view data, std::string_view key);
/// Damaged input mostly gives some other text; none only where a character stands for more than four bits.
std::optional<std::string> Decode(std::string_view data, std::string_view key);
} // namespace XOREncryptionDecryption

namespace Cryp {
/// The key of everything saved: the setting save.key.
const std::string& Password();
inline std::string Encrypt(std::string_view data, std::string_view password) {
    return XOREncryptionDecryption::Encode(data, password);
}
/// Gives the fallback for a text that deciphers to nothing.
std::optional<std::string> Decrypt(std::string_view data, std::string_view password, std::string_view fallback);
} // namespace Cryp

} // namespace vx
