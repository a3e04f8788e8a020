#include "player/store/Cryp.h"

#include "engine/storage/Settings.h"
#include "foundation/PerRun.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace vx {

namespace {

/// Four interleaved groups of sixteen, taken in turn, and a last character that is never written.
/// Changing it makes every existing profile unreadable.
constexpr std::string_view Alphabet = "q7LzB0mXe_Ts4KfWa9RjNc2UyGo5HdVi-Pw1EkZr8AtMg3CxJn6QbYuFlSvDpIhO=";
constexpr int Groups = 4;
constexpr int BitsInByte = 8;
constexpr int BitsInNibble = 4;
static_assert(Alphabet.size() == 65);

uint8_t KeyByte(std::string_view key, size_t position) { return key.empty() ? 0 : uint8_t(key[position % key.size()]); }

struct Secret : QIVSingletone<Secret> {
    std::string Key = Cryp::SettingKey();
};

} // namespace

std::string XOREncryptionDecryption::DecToBinary(int value, int length) {
    std::string digits;
    for (; value > 0; value /= 2) {
        digits.insert(digits.begin(), char('0' + value % 2));
    }
    if (std::ssize(digits) > length) {
        throw std::length_error("The number needs more binary digits");
    }
    return std::string(size_t(length) - digits.size(), '0') + digits;
}

int XOREncryptionDecryption::BinToDec(std::string_view binary) {
    int value = 0;
    for (const char digit : binary) {
        value = 2 * value + (digit == '1' ? 1 : 0);
    }
    return value;
}

std::string XOREncryptionDecryption::GetB64FromN(int n) {
    return n >= 0 && size_t(n) < Alphabet.size() ? std::string(1, Alphabet[size_t(n)]) : "=";
}

int XOREncryptionDecryption::GetNFromB64(char n) {
    const size_t index = Alphabet.find(n);
    return index == std::string_view::npos ? -1 : int(index);
}

// Each byte, crossed with the key and raised by the key's length, is eight binary digits; each four of those pick
// one of sixteen characters from the group of the output's position.
std::string XOREncryptionDecryption::Encode(std::string_view data, std::string_view key) {
    std::string digits;
    for (size_t i = 0; i < data.size(); ++i) {
        // Kept to a byte, so that every byte of a UTF-8 text is carried and comes back.
        digits += DecToBinary(uint8_t(key.size() + (uint8_t(data[i]) ^ KeyByte(key, i))), BitsInByte);
    }
    std::string text;
    for (size_t at = 0; at < digits.size(); at += BitsInNibble) {
        const int nibble = BinToDec(std::string_view(digits).substr(at, BitsInNibble));
        text += GetB64FromN(int(text.size() % Groups) + Groups * nibble);
    }
    return text;
}

std::optional<std::string> XOREncryptionDecryption::Decode(std::string_view data, std::string_view key) {
    std::string digits;
    try {
        for (size_t g = 0; g < data.size(); ++g) {
            // A character of another group, or none of the alphabet, gives some other nibble, never an error.
            digits += DecToBinary((GetNFromB64(data[g]) - int(g % Groups)) / Groups, BitsInNibble);
        }
    } catch (const std::length_error&) {
        return std::nullopt; // the character that is never written stands for five digits
    }
    std::string text;
    for (size_t at = 0; at + BitsInByte <= digits.size(); at += BitsInByte) {
        const int byte = BinToDec(std::string_view(digits).substr(at, BitsInByte));
        text += char(uint8_t(size_t(byte) - key.size()) ^ KeyByte(key, text.size()));
    }
    return text;
}

bool XOREncryptionDecryption::IsEncoded(std::string_view data) {
    // The group of each character that is written, and none for the rest, so that a long text costs a look-up a byte.
    static constexpr std::array<int8_t, 256> GroupOf = [] {
        std::array<int8_t, 256> groups{};
        groups.fill(-1);
        for (size_t n = 0; n + 1 < Alphabet.size(); ++n) {
            groups[uint8_t(Alphabet[n])] = int8_t(n % Groups);
        }
        return groups;
    }();
    if (data.size() % 2 != 0) {
        return false;
    }
    for (size_t at = 0; at < data.size(); ++at) {
        if (GroupOf[uint8_t(data[at])] != int8_t(at % Groups)) {
            return false;
        }
    }
    return true;
}

const std::string& Cryp::Password() { return Secret::Instance().Key; }

std::optional<std::string> Cryp::Decrypt(std::string_view data, std::string_view password, std::string_view fallback) {
    const std::optional<std::string> text = XOREncryptionDecryption::Decode(data, password);
    return text && text->empty() ? std::string(fallback) : text;
}

// The settings hold still while the engine runs, so that they may be read on any thread.
std::string Cryp::SettingKey() { return Settings::Text("save.key"); }

bool Cryp::IsEncryptionOf(std::string_view data, std::string_view text) {
    return XOREncryptionDecryption::Encode(text, SettingKey()) == data;
}

// Each character of such a text is its group's plus four times its nibble, so the nibble is its place divided by four:
// a look-up a character, where Decode goes through binary digits.
std::string Cryp::DecipherEncoded(std::string_view data, std::string_view password) {
    static constexpr std::array<uint8_t, 256> NibbleOf = [] {
        std::array<uint8_t, 256> nibbles{};
        for (size_t n = 0; n + 1 < Alphabet.size(); ++n) {
            nibbles[uint8_t(Alphabet[n])] = uint8_t(n / Groups);
        }
        return nibbles;
    }();
    std::string text(data.size() / 2, '\0');
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte =
            uint8_t(NibbleOf[uint8_t(data[2 * at])] << BitsInNibble | NibbleOf[uint8_t(data[2 * at + 1])]);
        text[at] = char(uint8_t(byte - password.size()) ^ KeyByte(password, at));
    }
    return text;
}

} // namespace vx
