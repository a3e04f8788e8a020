// What a Node has been told. Only the kit's own parts look inside.
#pragma once

#include "toolkit/screens/Node.h"

namespace vx::screens {

/// Along one axis, from the left or the bottom.
struct Placing {
    /// A point of the parent: a part of its size, and units on top of that.
    struct Mark {
        float Relative = 0;
        float Offset = 0;
    };

    std::optional<float> LowMargin;
    std::optional<float> HighMargin;
    std::optional<float> Size;
    float Natural = 0;
    bool PrefersToFill = false; ///< Takes its natural size only where it is placed in some way.
    float Shift = 0;
    Mark From{0, 0};
    Mark To{1, 0};

    /// The size that it has by itself, if any.
    std::optional<float> Length() const { return Size || Natural <= 0 ? Size : Natural; }
    std::pair<Mark, Mark> Edges() const;
};

struct NodeData {
    std::string Name;
    Node::Maker Make;
    Nodes Children;
    std::vector<Node::Step> Steps{};
    Placing Across{};
    Placing Up{};
    std::optional<float> Share{};
    Vec2 Pivot{0.5f};
    float Rotation = 0;
    float Scale = 1;
    float Alpha = 1;
    int Depth = 0;
    bool IsHidden = false;
    bool Blocks = false;
};

/// A node whose widget is a T, which `setUp` is given before it is placed.
template <class T> Node NodeOf(std::string name, Nodes children = {}, std::function<void(T&)> setUp = {}) {
    const auto make = [setUp](Object& object) -> Widget& {
        T& widget = object.Add<T>();
        if (setUp) {
            setUp(widget);
        }
        return widget;
    };
    return {std::move(name), make, std::move(children)};
}

/// The widget at a path under a part's own.
template <class T = Widget> T* Inner(const Component& part, std::string_view path) {
    return part.Owner().Child(path)->Get<T>();
}

/// Binds the node if the descriptor asked for that.
template <class T> Node BoundTo(Ref<T>* field, Node node) { return field ? node.Bind(*field) : node; }

} // namespace vx::screens
