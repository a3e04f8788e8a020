#include "game/hud/UIOvertake.h"

#include "engine/widgets/Label.h"

namespace vx {

namespace {
constexpr float SideOffset = 250;
constexpr float Rise = 300;
constexpr float RiseSeconds = 1;
} // namespace

void UIOvertake::OnCreate() {
    for (const Ref<Label>& label : OvertakeLabels) {
        mOvertakeLabelsAE.emplace_back(label);
        label->Owner().SetActive(false);
    }
}

void UIOvertake::Overtake(int side, const std::string& text) {
    const size_t slot = std::exchange(mIndex, (mIndex + 1) % OvertakeLabels.size());
    Label& label = *OvertakeLabels[slot];
    FadeAnimatedEnable& fade = mOvertakeLabelsAE[slot];
    Containers[slot]->Owner().SetLocalPosition({float(std::clamp(side, -1, 1)) * SideOffset, 0, 0});
    label.SetText("+" + text);
    if (fade.IsRunning()) {
        fade.Cancel(true);
    }
    label.Owner().SetLocalPosition(Vec3{0});
    fade.Show(0.1f, 0, [&label, &fade] {
        TweenedPositionTransition(label, {0, Rise, 0}, RiseSeconds, 0, {}, {}, EaseType::Linear);
        fade.Hide(RiseSeconds, 0);
    });
}

} // namespace vx
