#include "game/hud/UIOvertake.h"

#include "engine/widgets/Label.h"
#include "ui/animation/Transitions.h"

namespace vx {

namespace {
constexpr float SideOffset = 250;
/// In every view, the driver's seat too.
constexpr float Rise = 300;
constexpr float RiseSeconds = 1;
} // namespace

void UIOvertake::OnCreate() {
    for (const Ref<Label>& label : OvertakeLabels) {
        label->Owner().SetActive(false);
    }
}

void UIOvertake::Overtake(int side, const std::string& text) {
    const size_t slot = std::exchange(mIndex, (mIndex + 1) % OvertakeLabels.size());
    Label& label = *OvertakeLabels[slot];
    Containers[slot]->Owner().SetLocalPosition({float(std::clamp(side, -1, 1)) * SideOffset, 0, 0});
    label.SetText("+" + text);
    // The slot's last text may still be in the air.
    Tweens::Stop(label.Owner(), TweenKind::eValue);
    Tweens::Stop(label.Owner(), TweenKind::eMove);
    label.Owner().SetActive(false);
    label.Owner().SetLocalPosition(Vec3{0});
    label.Owner().SetActive(true);
    TweenedFadeTransition(label, 0, 1, 0.1f, 0, [&label] {
        TweenedPositionTransition(label, {0, Rise, 0}, RiseSeconds, 0, {}, {}, EaseType::Linear);
        // It fades late, so that a player who is watching the road can still read it.
        Tweens::Value(label.Owner(), 1, 0, [&label](float alpha) { label.SetAlpha(alpha); },
                      {.Seconds = RiseSeconds, .Curve = Easing::eCubicIn, .OnComplete = [&label] {
                           label.Owner().SetActive(false);
                       }});
    });
}

} // namespace vx
