// The driving controls' own place for calibrating the tilt, empty on purpose: the input manager calibrates the tilt
// itself (IOManager::UpdateCalibrationAndSensitivity), so this does nothing, and no layout has a button that opens it.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class UIInputCalibration final : public Component {};

} // namespace vx
