/*
 * Keeps one table of names for the whole process and gives its free slots to new names.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace vx::Layers {

int ByName(std::string_view name) {
    constexpr int FirstFree = 8;
    static std::array<std::string, Count> names{"Default", "", "Ignore Raycast", "", "", "UI"};

    auto* found = std::ranges::find(names, name);
    if (found == names.end()) {
        // New names get 8 to 31, so 24 fit and the next one throws.
        found = std::find(names.begin() + FirstFree, names.end(), "");
        if (found == names.end()) {
            throw std::length_error("no layer is free for \"" + std::string(name) + '"');
        }
        *found = name;
    }
    return int(found - names.begin());
}

} // namespace vx::Layers
