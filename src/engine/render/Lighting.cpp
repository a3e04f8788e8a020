/*
 * Holds the one Lighting that callers share, made on first use.
 */
#include "engine/render/Lighting.h"

namespace vx {

Lighting& Lighting::Current() {
    static Lighting current;
    return current;
}

} // namespace vx
