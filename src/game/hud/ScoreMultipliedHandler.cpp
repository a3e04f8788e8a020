/*
 * Turns changes of the multiplier into tween playback on two badges, forwards to bring a badge in
 * and backwards to take it away. The previous multiplier decides which tweens run, and the scale
 * tweens' finish callbacks switch off what has shrunk.
 */
#include "game/hud/ScoreMultipliedHandler.h"

#include "engine/tween/PropertyTween.h"
#include "engine/widgets/Widget.h"

namespace vx {

namespace {
// The finish callbacks read the badge's own scale to tell a badge that has shrunk away from one
// that has grown.
bool HasShrunk(const Widget& badge) { return badge.Owner().LocalScale().x < 0.01f; }
} // namespace

void ScoreMultipliedHandler::OnCreate() {
    Widget1ScaleTween->OnFinished.Subscribe(this, [this] {
        if (HasShrunk(*MultiplierWidget1)) {
            Clear();
        }
    });
    Widget2ScaleTween->OnFinished.Subscribe(
        this, [this] { MultiplierWidget2->Owner().SetActive(!HasShrunk(*MultiplierWidget2)); });
    Clear();
}

void ScoreMultipliedHandler::SetMultiplier(int multiplier) {
    const int old = std::exchange(mOldMultiplier, multiplier);
    if (multiplier == 4) {
        ShowBadges(true, true);
        for (const auto& tween : {LabelTweenColor, Widget1ScaleTween, Widget1PositionTween, Widget2ScaleTween}) {
            tween->Play();
        }
    } else if (multiplier == 2 && old == 4) {
        // From 4 to 2 the first badge keeps its scale and the label its colour.
        Widget1PositionTween->PlayBackward();
        Widget2ScaleTween->PlayBackward();
    } else if (multiplier == 2) {
        ShowBadges(true, false);
        Widget1ScaleTween->Play();
        LabelTweenColor->Play();
    } else if (old == 2) {
        // From 2 to 1, Clear waits until the badge has shrunk.
        Widget1ScaleTween->PlayBackward();
        LabelTweenColor->PlayBackward();
    } else {
        // A drop from 4 straight to 1 is not animated.
        Clear();
    }
}

void ScoreMultipliedHandler::ShowBadges(bool first, bool second) const {
    MultiplierWidget1->Owner().SetActive(first);
    MultiplierWidget2->Owner().SetActive(second);
}

void ScoreMultipliedHandler::Clear() const {
    for (const auto& tween : {LabelTweenColor, Widget1ScaleTween, Widget1PositionTween, Widget2ScaleTween}) {
        tween->Rewind();
        tween->SetEnabled(false);
    }
    ShowBadges(false, false);
}

} // namespace vx
