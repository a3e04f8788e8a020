// Names come from other players: any bytes lay out inside their box, and cut on a whole character.
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vx::TextLayout layout = vx::TextLayout::Fit(text, {.Fit = vx::Overflow::eWrap}, {.Size = {300, 100}});
    const std::string plain = vx::Utf8::ToUpper(vx::Markup::Strip(text));
    if (!(layout.Extent.x < 301 && layout.Extent.y < 101) ||
        !vx::Utf8::IsValid(vx::Utf8::CutToBytes(plain, size / 2))) {
        std::abort();
    }
    return 0;
}
