#include "player/store/Cryp.h"

#include "engine/storage/Settings.h"
#include "foundation/PerRun.h"

#include <cstdint>

namespace vx {

namespace {

/// Four interleaved groups of sixteen, taken in turn, and a last character that is never written.
/// Changing it makes every existing profile unreadable.
constexpr std::string_view Alphabet = "q7LzB0mXe_Ts4KfWa9RjNc2UyGo5HdVi-Pw1EkZr8AtMg3CxJn6QbYuFlSvDpIhO=";
constexpr int Groups = 4;
constexpr int LargestNibble = 15;
static_assert(Alphabet.size() == 65);

uint8_t KeyByte(std::string_view key, size_t position) { return key.empty() ? 0 : uint8_t(key[position % key.size()]); }

int NibbleAt(std::string_view data, size_t position) {
    const size_t index = Alphabet.find(data[position]);
    return index == std::string_view::npos ? 0 : (int(index) - int(position % Groups)) / Groups;
}

struct Secret : QIVSingletone<Secret> {
    std::string Key = Settings::Text("save.key");
};

} // namespace

std::string XOREncryptionDecryption::Encode(std::string_view data, std::string_view key) {
    std::string text;
    for (size_t i = 0; i < data.size(); ++i) {
        const auto byte = uint8_t(key.size() + (uint8_t(data[i]) ^ KeyByte(key, i)));
        for (const int nibble : {byte >> 4, byte & LargestNibble}) {
            text += Alphabet[text.size() % Groups + size_t(Groups * nibble)];
        }
    }
    return text;
}

std::optional<std::string> XOREncryptionDecryption::Decode(std::string_view data, std::string_view key) {
    std::string text;
    int high = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        const int nibble = NibbleAt(data, i);
        if (nibble > LargestNibble) {
            return std::nullopt;
        }
        if (i % 2 == 0) {
            high = nibble;
        } else {
            text += char(uint8_t(size_t(high << 4 | nibble) - key.size()) ^ KeyByte(key, text.size()));
        }
    }
    return text;
}

const std::string& Cryp::Password() { return Secret::Instance().Key; }

std::optional<std::string> Cryp::Decrypt(std::string_view data, std::string_view password, std::string_view fallback) {
    const std::optional<std::string> text = XOREncryptionDecryption::Decode(data, password);
    return text && text->empty() ? std::string(fallback) : text;
}

} // namespace vx
