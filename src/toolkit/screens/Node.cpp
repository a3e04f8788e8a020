/*
 * Implements the outline's node as a value that only records what is wanted; objects appear when
 * Build reads it. Setters write one field or a few and return the node for chaining, so a repeated
 * call replaces the earlier value, whereas Add and Then accumulate. Anything that needs a real
 * object is stored as a step and run by Build after the tree is made.
 */
#include "toolkit/screens/Node.h"

#include "engine/core/TypeName.h"
#include "toolkit/screens/NodeData.h"

#include <fmt/core.h>
#include <stdexcept>

namespace vx::screens {

Node::Node(std::string name, Maker maker, Nodes children)
    : mData(std::make_unique<NodeData>(NodeData{std::move(name), std::move(maker), std::move(children)})) {}

// Copies the whole subtree, so a node can be reused and changed without affecting the first. The
// class has no move operations, so std::move on a node copies too, and mData is never null.
Node::Node(const Node& other) : mData(std::make_unique<NodeData>(*other.mData)) {}

Node& Node::operator=(const Node& other) {
    // The new data is complete before the old is released, so assigning a node to itself works.
    mData = std::make_unique<NodeData>(*other.mData);
    return *this;
}

// Defined here because the header only declares NodeData, and unique_ptr needs the full type to
// delete it.
Node::~Node() = default;

Node& Node::Size(float width, float height) { return Width(width).Height(height); }

Node& Node::Fill(float horizontal, float vertical) {
    // With both margins set on an axis, any Size on it is ignored. A later Left or Top replaces
    // just that margin.
    return Left(horizontal).Right(horizontal).Top(vertical).Bottom(vertical);
}

Node& Node::OnClick(Action handler) {
    // The handler is copied into the step, so a node built twice subscribes it on each widget.
    return Blocking().Set<Widget>([handler](Widget& widget) { widget.OnClickEvent.Subscribe(handler); });
}

Node& Node::Named(std::string name) {
    mData->Name = std::move(name);
    return *this;
}

Node& Node::Width(float width) {
    mData->Across.Size = width;
    return *this;
}

Node& Node::Height(float height) {
    mData->Up.Size = height;
    return *this;
}

Node& Node::Left(float margin) {
    mData->Across.LowMargin = margin;
    return *this;
}

Node& Node::Right(float margin) {
    mData->Across.HighMargin = margin;
    return *this;
}

Node& Node::Top(float margin) {
    // The vertical axis runs from the bottom, so the top is its high end.
    mData->Up.HighMargin = margin;
    return *this;
}

Node& Node::Bottom(float margin) {
    mData->Up.LowMargin = margin;
    return *this;
}

Node& Node::X(float shift) {
    mData->Across.Shift = shift;
    return *this;
}

Node& Node::Y(float shift) {
    mData->Up.Shift = shift;
    return *this;
}

Node& Node::SpanX(float from, float to) {
    // Only the reference edges move; margins and shift still apply, now measured from the span.
    mData->Across.From = {from, 0};
    mData->Across.To = {to, 0};
    return *this;
}

Node& Node::SpanY(float from, float to) {
    mData->Up.From = {from, 0};
    mData->Up.To = {to, 0};
    return *this;
}

Node& Node::Grow(float share) {
    mData->Share = share;
    return *this;
}

Node& Node::Pivot(Vec2 pivot) {
    mData->Pivot = pivot;
    return *this;
}

Node& Node::Rotated(float degrees) {
    mData->Rotation = degrees;
    return *this;
}

Node& Node::Scaled(float scale) {
    mData->Scale = scale;
    return *this;
}

Node& Node::Depth(int depth) {
    mData->Depth = depth;
    return *this;
}

Node& Node::Alpha(float alpha) {
    mData->Alpha = alpha;
    return *this;
}

Node& Node::Hidden(bool hidden) {
    mData->IsHidden = hidden;
    return *this;
}

Node& Node::Blocking() {
    mData->Blocks = true;
    return *this;
}

Node& Node::Add(Nodes children) {
    mData->Children.insert(mData->Children.end(), children.begin(), children.end());
    return *this;
}

Node& Node::Then(Step step) {
    mData->Steps.push_back(std::move(step));
    return *this;
}

Node& Node::Natural(float width, float height) {
    // Kept apart from Size so that Edges can tell a part's default from a size the outline asked
    // for.
    mData->Across.Natural = width;
    mData->Up.Natural = height;
    return *this;
}

void Node::ThrowMissing(const Object& object, const std::type_info& type) {
    throw std::logic_error(
        fmt::format("the outline asks \"{}\" for a {}, which it has not", object.Path(), TypeName(type)));
}

Nodes Repeat(int count, const std::function<Node(int)>& make) {
    Nodes nodes;
    // A negative count is raised to 0 because as a size_t it would be enormous; the loop then
    // makes nothing and the result is empty.
    nodes.reserve(size_t(std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        nodes.push_back(make(index));
    }
    return nodes;
}

} // namespace vx::screens
