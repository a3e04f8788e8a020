// From an outline to objects: first the whole tree with its layout, then the steps that bind it.
#include "engine/widgets/Stack.h"
#include "engine/widgets/WidgetRoot.h"
#include "toolkit/screens/NodeData.h"
#include "toolkit/screens/Theme.h"

#include <stdexcept>

namespace vx::screens {
namespace {

using Made = std::vector<std::pair<const NodeData*, Object*>>;

// Ties all four edges of the widget to its parent, each as a fraction of the parent plus an
// offset, so it follows when the parent is resized.
void Place(Widget& widget, Widget& parent, const NodeData& node) {
    const auto [left, right] = node.Across.Edges();
    const auto [bottom, top] = node.Up.Edges();
    const auto anchor = [&parent](Placing::Mark mark) { return Anchor{parent, mark.Relative, mark.Offset}; };
    widget.SetPivot(node.Pivot);
    widget.SetAnchors({anchor(left), anchor(right), anchor(bottom), anchor(top)});
}

// Grow wins over a length: with Grow(2) the slot asks for share 2 and no length, with only
// Width(200) in a row for 200 and no share, and with neither for share 1.
Stack::Slot SlotOf(Widget& widget, const NodeData& node, const Stack& stack) {
    const std::optional<float> length = (stack.IsVertical ? node.Up : node.Across).Length();
    return node.Share || !length ? Stack::Slot{widget, 0, node.Share.value_or(1)} : Stack::Slot{widget, *length, 0};
}

/// Lists children before their parents.
Object& Make(Widget& parent, const NodeData& node, Made& made) {
    Object& object = parent.Owner().AddChild(node.Name);
    Widget& widget = node.Make(object);
    widget.SetDepth(node.Depth);
    widget.SetAlpha(node.Alpha);
    // Only ever adds: a widget whose maker already made it take the pointer keeps doing so when
    // the node doesn't block.
    widget.SetTakesPointer(widget.TakesPointer() || node.Blocks);
    object.SetLocalScale(Vec3{node.Scale});
    object.SetLocalEuler({0, 0, node.Rotation});
    object.SetActive(!node.IsHidden);
    Place(widget, parent, node);
    // A stack overrules the placing just made along its main axis, so this has to follow Place.
    if (auto* stack = dynamic_cast<Stack*>(&parent)) {
        stack->Slots.push_back(SlotOf(widget, node, *stack));
        stack->Arrange();
    }
    for (const Node& child : node.Children) {
        Make(widget, child.Data(), made);
    }
    // Recorded after the recursion, which gives the children-first order that the steps in Build
    // depend on. The entry points into the outline, so the outline must outlive those steps.
    made.emplace_back(&node, &object);
    return object;
}

} // namespace

// Without a length, or with both margins, the part stretches and any Size is ignored. Otherwise
// one edge is found and the length added to it.
std::pair<Placing::Mark, Placing::Mark> Placing::Edges() const {
    const Mark low{From.Relative, From.Offset + LowMargin.value_or(0) + Shift};
    const Mark high{To.Relative, To.Offset - HighMargin.value_or(0) + Shift};
    const bool isPlaced = LowMargin || HighMargin || Size || Shift != 0;
    const std::optional<float> length = Length();
    if (!length || (LowMargin && HighMargin) || (PrefersToFill && !isPlaced)) {
        return {low, high};
    }
    // The fraction picks the fixed point in both parent and part. In a whole parent,
    // Right(24).Width(200) gives 1, so the part runs from -224 to -24 off the right edge;
    // Width(200).X(-40) gives 0.5, so from -140 to 60 about the middle.
    const float along = LowMargin ? 0 : (HighMargin ? 1 : 0.5f);
    const Mark start{Math::Lerp(low.Relative, high.Relative, along),
                     Math::Lerp(low.Offset, high.Offset, along) - *length * along};
    return {start, {start.Relative, start.Offset + *length}};
}

Object& CreateRoot(std::string name, const RootDesc& desc) {
    Object& object = Object::Create(std::move(name));
    object.SetLayer(Layers::Interface);
    auto& root = object.Add<WidgetRoot>();
    root.SetDepth(desc.Depth);
    root.SetManualSize(desc.MinSize.x, desc.MinSize.y);
    return object;
}

Object& Build(Object& parent, const Node& node) {
    auto* holder = parent.Get<Widget>();
    if (!holder) {
        throw std::logic_error("a screen is built under a widget, and \"" + parent.Path() + "\" has none");
    }
    Theme::AddSprites();
    const BuildScope scope;
    Made made;
    Object& top = Make(*holder, node.Data(), made);
    // No step runs until every object of the tree exists, so a step may look up any descendant by
    // its path.
    for (const auto& [data, object] : made) {
        for (const Node::Step& step : data->Steps) {
            step(*object);
        }
    }
    return top;
}

void Build(Object& parent, const Nodes& nodes) {
    const BuildScope scope;
    for (const Node& node : nodes) {
        Build(parent, node);
    }
}

} // namespace vx::screens
