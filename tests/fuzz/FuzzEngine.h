// What the fuzz targets share: an engine on a profile of its own, and a check that counts as a crash.
#pragma once

#include "engine/Engine.h"
#include "engine/storage/Files.h"

#include <cstdlib>

namespace vx::Fuzz {

/// The engine lasts until the process ends.
inline void StartEngine() {
    static const Files::TemporaryFolder profile;
    static const Engine engine({.ProfileFolder = profile.Path()});
}

inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace vx::Fuzz
