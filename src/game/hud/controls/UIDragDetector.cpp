#include "game/hud/controls/UIDragDetector.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/pointer/Pointing.h"

namespace vx {

void UIDragDetector::OnCreate() { Owner().Get<Widget>()->OnDragEvent.Subscribe(this, &UIDragDetector::OnDrag); }

// One finger, the first: the widget's notice says no more of the pointer.
void UIDragDetector::OnDrag(Vec2 delta) {
    Pointing::OnDragging().Fire(
        {.Position = Pointing::LastPosition(), .Delta = delta, .FingerCount = 1, .Index = 0, .IsMouse = false});
}

} // namespace vx
