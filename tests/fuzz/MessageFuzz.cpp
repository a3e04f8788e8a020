// Whatever an opponent sends is dropped, or is a record that survives being written and read again.
#include "multiplayer/messages/RtmDataManipulator.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vx::RtmDataManipulator;
    uint8_t view = 0;
    if (const auto message = DeserializeMessage({data, size}, view)) {
        const vx::wire::Bytes written = SerializeMessage(*message, view);
        const auto again = DeserializeMessage(written, view);
        if (written.size() > size || !again || SerializeMessage(*again, view) != written) {
            std::abort();
        }
    }
    return 0;
}
