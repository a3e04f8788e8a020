// The reversible cipher of saved values. It keeps idle eyes off the store; it is not security.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

namespace XOREncryptionDecryption {
/// The binary digits of value, most significant first, padded with zeros to length; none for 0 or less.
/// Throws std::length_error for a value that needs more digits.
std::string DecToBinary(int value, int length);
/// Binary digits read as a number.
int BinToDec(std::string_view binary);
/// The cipher's character for a number from 0 to 63; "=" past the end of its alphabet.
std::string GetB64FromN(int n);
/// The number of a cipher character; -1 for one that is not in the alphabet.
int GetNFromB64(char n);
/// Two printable characters for each byte.
std::string Encode(std::string_view data, std::string_view key);
/// Damaged input mostly gives some other text; none only where a character stands for more than four bits.
std::optional<std::string> Decode(std::string_view data, std::string_view key);
/// The text is one that Encode gives, under any key: two characters for each byte, each of its position's group.
bool IsEncoded(std::string_view data);
} // namespace XOREncryptionDecryption

namespace Cryp {
/// The key of everything saved: the setting save.key.
const std::string& Password();
inline std::string Encrypt(std::string_view data, std::string_view password) {
    return XOREncryptionDecryption::Encode(data, password);
}
/// Gives the fallback for a text that deciphers to nothing.
std::optional<std::string> Decrypt(std::string_view data, std::string_view password, std::string_view fallback);
/// The stored data is the text enciphered under the key of everything saved. May be asked on any thread.
bool IsEncryptionOf(std::string_view data, std::string_view text);
/// The setting save.key. May be asked on any thread.
std::string SettingKey();
/// Stored data of the cipher's form (IsEncoded) deciphered, as Decode gives it, in one look-up a character.
std::string DecipherEncoded(std::string_view data, std::string_view password);
} // namespace Cryp

} // namespace vx
