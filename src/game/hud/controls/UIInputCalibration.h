// Stands with the driving controls where a calibration of the tilt once had its page. It does nothing: the input
// manager keeps the calibration (IOManager::UpdateCalibrationAndSensitivity), and no layout offers the page any more.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class UIInputCalibration final : public Component {};

} // namespace vx
