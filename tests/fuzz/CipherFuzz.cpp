// Any text survives the cipher under any key, and any stored text can be deciphered without harm.
#include "fuzz/FuzzEngine.h"
#include "player/store/Cryp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vx::XOREncryptionDecryption;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view key = text.substr(0, size % 17);
    vx::Fuzz::Require(Decode(Encode(text, key), key) == text);
    vx::Fuzz::Require(Decode(text, key).value_or("").size() <= size / 2);
    return 0;
}
