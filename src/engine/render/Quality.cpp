/*
 * Keeps a forced level apart from the chosen one, so that a choice made meanwhile takes effect
 * once the force is lifted.
 */
#include "engine/render/Quality.h"

#include "engine/input/Device.h"

namespace vx::Quality {
namespace {

int Chosen = Full;
std::optional<int> Forced;

} // namespace

int Level() { return Forced.value_or(Chosen); }

void SetLevel(int level) {
    if (level == Low || level == Full) {
        Chosen = level;
    }
}

void Force(std::optional<int> level) { Forced = level; }

void Choose(std::string_view setting, bool isSoftwareRasteriser) {
    if (setting != "auto") {
        // Any setting other than "auto" and "low" means full.
        Force(setting == "low" ? Low : Full);
    } else if (Device::IsPhone()) {
        Force(std::nullopt);
    } else {
        Force(isSoftwareRasteriser ? Low : Full);
    }
}

} // namespace vx::Quality
