// What a player sees of the widgets and can press, for the commands that stand in for one.
#pragma once

#include "drive/Session.h"
#include "engine/widgets/VisibleWidgets.h"

namespace vx::Drive {

/// The widgets of which some part is in view, front to back.
std::vector<VisibleWidget> WidgetsInView();
/// Those that take the pointer, and that a press would reach.
std::vector<VisibleWidget> PressableWidgets();
/// A point of the widget at which a press reaches it, or the control that it is part of. None if it is covered.
std::optional<Vec2> ReachablePoint(const VisibleWidget& visible);

/// Presses, moves and releases the mouse, a frame for each step. In screen space.
void Stroke(Session& session, Vec2 from, Vec2 to, int moves);
inline void Tap(Session& session, Vec2 point) { Stroke(session, point, point, 0); }

} // namespace vx::Drive
