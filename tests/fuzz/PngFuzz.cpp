// Pictures arrive from the network: any bytes give a whole image within the size limit, or nothing.
#include "engine/render/Png.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int MaxSide = 256;
    const auto image = vx::Png::Decode({reinterpret_cast<const char*>(data), size}, MaxSide);
    if (image && (image->Width > MaxSide || image->Height > MaxSide ||
                  image->Pixels.size() != size_t(image->Width) * size_t(image->Height) * vx::Image::Channels)) {
        std::abort();
    }
    return 0;
}
