#include "engine/render/Quality.h"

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

} // namespace vx::Quality
