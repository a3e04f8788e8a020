// One line of a screen's outline: what to make, where it goes, who gets to know it, and what lies under it.
//
// Placing works on each axis by itself, in root units, inside the parent:
//   one margin and a size   pins to that edge        .Left(24).Width(200)
//   both margins            stretches between them   .Left(24).Right(24)
//   a size alone            centres                  .Width(200), and .X(-40) to shift it
//   nothing                 fills the parent, unless the part has a natural size
// In a Row, a Column, a Grid or a ScrollList the parent places the main axis, and the margins place the other.
#pragma once

#include "engine/widgets/Widget.h"

#include <memory>
#include <string>

namespace vx::screens {

class Node;
struct NodeData;
using Nodes = std::vector<Node>;

class Node {
public:
    /// Adds the node's widget to its new object.
    using Maker = std::function<Widget&(Object&)>;
    using Step = std::function<void(Object&)>;

    Node(std::string name, Maker maker, Nodes children = {});
    Node(const Node& other);
    Node& operator=(const Node& other);
    ~Node();

    /// The object's name, by which scripts click it: `click @Name`.
    Node& Named(std::string name);

    Node& Size(float width, float height);
    Node& Size(float side) { return Size(side, side); }
    Node& Width(float width);
    Node& Height(float height);
    Node& Left(float margin = 0);
    Node& Right(float margin = 0);
    Node& Top(float margin = 0);
    Node& Bottom(float margin = 0);
    /// All four margins.
    Node& Fill(float margin = 0) { return Fill(margin, margin); }
    Node& Fill(float horizontal, float vertical);
    /// Shifts it from where it would be: rightwards, upwards.
    Node& X(float shift);
    Node& Y(float shift);
    Node& At(float x, float y) { return X(x).Y(y); }
    /// Places it in a part of the parent instead of the whole: 0 to 1 from the left, or from the bottom.
    Node& SpanX(float from, float to);
    Node& SpanY(float from, float to);
    /// In a row or a column: takes this share of the room that is left. One without a size has a share of 1.
    Node& Grow(float share = 1);
    /// What it scales, turns and is resized about: Align::Top, say. The centre otherwise.
    Node& Pivot(Vec2 pivot);
    /// Degrees, anticlockwise.
    Node& Rotated(float degrees);
    Node& Scaled(float scale);
    /// In front of its siblings, or behind them when negative. Otherwise later nodes cover earlier ones.
    Node& Depth(int depth);
    Node& Alpha(float alpha);
    /// Starts inactive. Not for what an animator hides: that is authored as it is shown.
    Node& Hidden(bool hidden = true);
    /// Takes the pointer, so that nothing behind it is pressed.
    Node& Blocking();

    /// More children, over the part's own.
    Node& Add(Nodes children);
    /// Runs once the node, its children and their bindings are built, in the order of these calls.
    Node& Then(Step step);

    /// Hands a controller the node's component of that type, or its Object.
    template <class T> Node& Bind(Ref<T>& field) {
        return Then([&field](Object& object) { field = &Find<T>(object); });
    }
    /// Appends it to a list, in the outline's order.
    template <class T> Node& Bind(std::vector<Ref<T>>& list) {
        return Then([&list](Object& object) { list.emplace_back(Find<T>(object)); });
    }
    /// Sets something on the node's widget or another of its components: `.Set<Sprite>([](Sprite& s) { ... })`.
    template <class T> Node& Set(std::function<void(T&)> setUp) {
        return Then([setUp](Object& object) { setUp(Find<T>(object)); });
    }
    /// Adds a component: `.With<OutputNode>([](OutputNode& node) { ... })`.
    template <class T> Node& With(std::function<void(T&)> setUp = {}) {
        return Then([setUp](Object& object) {
            T& component = object.Add<T>();
            if (setUp) {
                setUp(component);
            }
        });
    }

    // Handlers run in the order of these calls, and end with their owner. Each is a method or a lambda.
    template <class Owner, class Handler> Node& OnClick(Owner& owner, Handler handler) {
        return Blocking().On(&Widget::OnClickEvent, owner, handler);
    }
    Node& OnClick(Action handler);
    /// For pedals: one handler for the press and one for the release.
    template <class Owner, class Down, class Up> Node& OnHold(Owner& owner, Down down, Up up) {
        return Blocking().On(&Widget::OnPressEvent, owner, [&owner, down, up](bool pressed) {
            pressed ? std::invoke(down, owner) : std::invoke(up, owner);
        });
    }
    /// Any event of the node's widget: `.On(&Slider::OnChangeEvent, page, &Page::OnMusicLevelChanged)`.
    template <class T, class E, class Owner, class Handler> Node& On(E T::*event, Owner& owner, Handler handler) {
        return Then([event, &owner, handler](Object& object) { (Find<T>(object).*event).Subscribe(&owner, handler); });
    }

    /// For the parts: the size that it has unless the outline gives another, or both margins. 0 for none.
    Node& Natural(float width, float height);
    NodeData& Data() { return *mData; }
    const NodeData& Data() const { return *mData; }

private:
    [[noreturn]] static void ThrowMissing(const Object& object, const std::type_info& type);
    template <class T> static T& Find(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            T* component = object.Get<T>();
            if (!component) {
                ThrowMissing(object, typeid(T));
            }
            return *component;
        }
    }

    std::unique_ptr<NodeData> mData;
};

struct RootDesc {
    int Depth = 0; ///< Roots of greater depth lie in front.
    /// The least area in view. Lay out for 960 to 1680 across; a portrait screen gives {720, 1280}.
    glm::ivec2 MinSize{960, 720};
};

/// A new object with a WidgetRoot, for controllers to be added to and screens to be built under.
Object& CreateRoot(std::string name, const RootDesc& desc = {});
/// Makes the outline's objects under a parent that has a widget, laid out and bound before any of their hooks runs.
Object& Build(Object& parent, const Node& node);
void Build(Object& parent, const Nodes& nodes);

/// One node for each index.
Nodes Repeat(int count, const std::function<Node(int)>& make);

} // namespace vx::screens
