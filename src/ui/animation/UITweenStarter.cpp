/*
 * Holds the tweens disabled from creation on, then rewinds and plays each of them at every enable;
 * without the rewind, one cut short by hiding could resume midway.
 */
#include "ui/animation/UITweenStarter.h"

#include "engine/scene/Object.h"
#include "engine/tween/PropertyTween.h"

namespace vx {

void UITweenStarter::OnCreate() {
    if (tweens.empty()) {
        for (Component* component : Owner().Components()) {
            if (auto* tween = dynamic_cast<PropertyTween*>(component)) {
                tweens.emplace_back(tween);
            }
        }
    }
    for (const Ref<PropertyTween>& tween : tweens) {
        tween->SetEnabled(false);
    }
}

void UITweenStarter::OnEnable() {
    for (const Ref<PropertyTween>& tween : tweens) {
        tween->Rewind();
        tween->Play();
    }
}

} // namespace vx
