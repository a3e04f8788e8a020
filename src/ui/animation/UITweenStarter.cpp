#include "ui/animation/UITweenStarter.h"

#include "engine/scene/Object.h"
#include "engine/widgets/WidgetTween.h"

namespace vx {

void UITweenStarter::OnCreate() {
    if (tweens.empty()) {
        for (Component* component : Owner().Components()) {
            if (auto* tween = dynamic_cast<WidgetTween*>(component)) {
                tweens.emplace_back(tween);
            }
        }
    }
    for (const Ref<WidgetTween>& tween : tweens) {
        tween->SetEnabled(false);
    }
}

void UITweenStarter::OnEnable() {
    for (const Ref<WidgetTween>& tween : tweens) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

} // namespace vx
