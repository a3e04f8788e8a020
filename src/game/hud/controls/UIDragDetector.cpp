#include "game/hud/controls/UIDragDetector.h"

#include "engine/widgets/Widget.h"
#include "engine/widgets/pointer/Pointing.h"

namespace vx {

void UIDragDetector::Attach(Widget& surface) { surface.OnDragEvent.Subscribe(&surface, &UIDragDetector::OnDrag); }

// One finger, the first: the surface's notice says no more of the pointer.
void UIDragDetector::OnDrag(Vec2 delta) {
    Pointing::OnDragging().Fire(
        {.Position = Pointing::LastPosition(), .Delta = delta, .FingerCount = 1, .Index = 0, .IsMouse = false});
}

} // namespace vx
