/*
 * Joins a dimmer and a sheet to their SlidingPopUp under one named object, and supplies two extras
 * for nodes: an action run at each enabling, and a scale tween that swings back and forth.
 */
#include "content/screens/dialogs/PopUpParts.h"

#include "engine/tween/PropertyTween.h"
#include "menu/dialogs/SlidingPopUp.h"

namespace vx::screens {
namespace {

class ShowWatcher final : public Component {
public:
    explicit ShowWatcher(Action action) : mAction(std::move(action)) {}

    void OnEnable() override { mAction(); }

private:
    Action mAction;
};

} // namespace

Node::Step WhenShown(Action action) {
    // The action is copied into each watcher, not moved, so one step can serve several objects.
    return [action = std::move(action)](Object& object) { object.Add<ShowWatcher>(action); };
}

Object& BuildPopUp(Object& parent, SlidingPopUp& popUp, std::string name, Node sheet, int depth) {
    return Build(
        parent,
        Group({Dimmer().Bind(popUp.FilterSprite), sheet.Bind(popUp.MenuRoot)}).Named(std::move(name)).Depth(depth));
}

PropertyTween& AddPulse(Object& object, float swell) {
    return object.Add<ScaleTween>(
        Vec3{1}, Vec3{swell},
        TweenTiming{.Seconds = 0.55f, .Curve = Easing::eSineInOut, .Repeat = TweenRepeat::eBackAndForth});
}

} // namespace vx::screens
