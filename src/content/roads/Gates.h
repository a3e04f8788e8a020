// The two gates that span the road: the templates "CheckPoint" and "FinishCheckPoint".
#pragma once

namespace vx {

void AddGateTemplates();

} // namespace vx
