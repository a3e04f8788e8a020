// Slide animators whose hide offset takes a widget just off one edge of the screen. The widget must be laid out, and
// lie on the side that it leaves towards. Without a widget they give an animator that does nothing.
#pragma once

#include "ui/animation/PositionAnimatedEnable.h"

namespace vx::Slides {

PositionAnimatedEnable ToTop(Ref<Widget> widget, float clearance = 100);
PositionAnimatedEnable ToBottom(Ref<Widget> widget, float clearance = 100);
PositionAnimatedEnable ToLeft(Ref<Widget> widget, float clearance = 20);
PositionAnimatedEnable ToRight(Ref<Widget> widget, float clearance = 20);
PositionAnimatedEnable ToNearestSide(Ref<Widget> widget, float clearance = 20);

/// Also brings back a widget that is on its way out.
void In(PositionAnimatedEnable& slide, float duration, float delay, Action onComplete = {}, int type = EaseType::Out);
void Out(PositionAnimatedEnable& slide, float duration, float delay, Action onComplete = {}, int type = EaseType::In);

} // namespace vx::Slides
