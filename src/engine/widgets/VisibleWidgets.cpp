/*
 * Walks the tree of each running root from the top down and lists its widgets with their place,
 * clip, opacity and depth on the screen. What a widget inherits is passed by value, so siblings do
 * not affect each other. Each root's stretch of the list is sorted by itself, so a depth never
 * lifts a widget over a root that comes later.
 */
#include "engine/widgets/VisibleWidgets.h"

#include "engine/input/Screen.h"
#include "engine/widgets/WidgetRoot.h"

#include <algorithm>

namespace vx {
namespace {

constexpr float LeastAlpha = 1.0f / 512;

void Collect(const WidgetRoot& root, const Object& object, VisibleWidget inherited, std::vector<VisibleWidget>& all) {
    if (auto* widget = object.Get<Widget>(); widget && widget->IsEnabled()) {
        inherited.Alpha *= widget->Alpha();
        // Ends the whole branch: alphas are at most 1, so nothing below could be more opaque.
        if (inherited.Alpha < LeastAlpha) {
            return;
        }
        inherited.Shown = widget;
        inherited.Frame = ScreenFrame(root, *widget);
        inherited.Depth += widget->Depth();
        all.push_back(inherited);
        // Narrowed only after the widget itself was listed, so its clip binds its descendants and
        // not itself.
        if (const std::optional<Rect> clip = widget->ClipRect()) {
            inherited.Clip = Intersection(inherited.Clip, inherited.Frame.Around(*clip));
        }
    }
    for (const Object* child : object.Children()) {
        if (child->IsActive()) {
            Collect(root, *child, inherited, all);
        }
    }
}

} // namespace

ScreenFrame::ScreenFrame(const WidgetRoot& root, const Widget& widget) : PixelsPerUnit(root.PixelsPerUnit()) {
    const Object& object = widget.Owner();
    Origin = root.WorldToScreen(object.Position());
    AxisX = Vec2(object.Right()) * (object.Scale().x * PixelsPerUnit);
    AxisY = Vec2(object.Up()) * (object.Scale().y * PixelsPerUnit);
}

Rect ScreenFrame::Around(Rect local) const {
    // The two turned edges add up on each screen axis. At one pixel per unit, 100 by 20 turned by
    // 90 degrees gives 20 by 100.
    const Vec2 size = glm::abs(AxisX * local.Width) + glm::abs(AxisY * local.Height);
    const Vec2 corner = ToScreen(local.Centre()) - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

bool ScreenFrame::Contains(Rect local, Vec2 screenPoint) const {
    const glm::mat2 axes(AxisX, AxisY);
    // A zero determinant has no inverse, so it must be ruled out first.
    return glm::determinant(axes) != 0 && local.Contains(glm::inverse(axes) * (screenPoint - Origin));
}

Rect VisibleWidget::InView() const { return Intersection(Clip, Frame.Around(Shown->LocalRect())); }

Rect Intersection(Rect a, Rect b) {
    const Vec2 low{std::max(a.X, b.X), std::max(a.Y, b.Y)};
    const Vec2 high{std::min(a.X + a.Width, b.X + b.Width), std::min(a.Y + a.Height, b.Y + b.Height)};
    return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

std::vector<VisibleWidget> VisibleWidgets() {
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    std::vector<VisibleWidget> all;
    for (const WidgetRoot* root : WidgetRoot::All()) {
        const auto first = ptrdiff_t(all.size());
        Collect(*root, root->Owner(), {nullptr, {}, screen, 1, 0}, all);
        const auto isBehind = [](const VisibleWidget& a, const VisibleWidget& b) { return a.Depth < b.Depth; };
        if (!std::is_sorted(all.begin() + first, all.end(), isBehind)) {
            // Has to be stable: equal depths keep the order of the walk, which puts children over
            // parents and later siblings over earlier ones.
            std::stable_sort(all.begin() + first, all.end(), isBehind);
        }
    }
    return all;
}

} // namespace vx
