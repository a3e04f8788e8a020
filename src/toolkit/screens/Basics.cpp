/*
 * Builds the basic nodes of a screen: groups, stacks, grids, text and pictures. Most of these
 * functions hand NodeOf a name, the children and a function that sets up the widget, and some then
 * adjust the node's placing. The setup functions hold copies of what they need, so they do not
 * depend on the caller's descriptions staying alive. Children are taken by value and moved on into
 * the new node.
 */
#include "toolkit/screens/Basics.h"

#include "engine/core/Log.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteLibrary.h"
#include "engine/widgets/Stack.h"
#include "toolkit/screens/NodeData.h"

namespace vx::screens {
namespace {

constexpr float LineHeight = 1.3f; // Ems.

/// A misspelt name would otherwise show as nothing at all.
void CheckSprite(const std::string& name, const Widget& widget) {
    // An empty name passes, as a wish for no sprite. A wrong one is logged with the widget's path,
    // and the setup carries on.
    if (!name.empty() && !SpriteLibrary::Find(name)) {
        Log::Error("there is no sprite \"{}\" for \"{}\"", name, widget.Owner().Path());
    }
}

// Row and Column differ only in this flag and the name. The capture by value copies the
// description, although it came in as a reference.
Node StackOf(bool isVertical, const StackDesc& desc, Nodes children) {
    return NodeOf<Stack>(isVertical ? "Column" : "Row", std::move(children), [=](Stack& stack) {
        stack.IsVertical = isVertical;
        stack.Gap = desc.Gap;
        stack.Justify = desc.Justify;
        stack.Reflows = desc.Reflows;
    });
}

/// Narrows a placing to one of `count` equal cells with gaps between them.
void PutInCell(Placing& placing, int index, int count, float gap) {
    // Each line is a fraction of the whole plus the same fraction of a gap; taking a full gap off
    // the far side makes all cells equal. With 3 cells and a gap of 12, the middle one runs from
    // 1/3 + 4 to 2/3 - 4, and each is a third less 8.
    const auto line = [&](int at) {
        const float part = float(at) / float(count);
        return Placing::Mark{part, gap * part};
    };
    placing.From = line(index);
    placing.To = line(index + 1);
    placing.To.Offset -= gap;
}

} // namespace

Node Group(Nodes children) { return NodeOf<Widget>("Group", std::move(children)); }

Node Clip(Nodes children) { return NodeOf<Panel>("Clip", std::move(children)); }

Node Row(const StackDesc& desc, Nodes children) { return StackOf(false, desc, std::move(children)); }

Node Column(const StackDesc& desc, Nodes children) { return StackOf(true, desc, std::move(children)); }

Node Spacer() { return NodeOf<Widget>("Spacer"); }

Node Grid(const GridDesc& desc, Nodes children) {
    // At least one column, as the count is divided by below. Rows round up: 7 children in 3
    // columns need 3.
    const int columns = std::max(desc.Columns, 1);
    const int rows = (int(children.size()) + columns - 1) / columns;
    int index = 0;
    for (Node& child : children) {
        PutInCell(child.Data().Across, index % columns, columns, desc.Gap.x);
        // Up counts from the bottom, so the row is turned over to put the first child at the top.
        // Only the two spans of each child are changed.
        PutInCell(child.Data().Up, rows - 1 - index / columns, rows, desc.Gap.y);
        ++index;
    }
    return NodeOf<Widget>("Grid", std::move(children));
}

Node Text(const Words& words, const TextStyle& style, Vec2 alignment) {
    Node node = NodeOf<Label>("Text", {}, [=](Label& label) {
        label.Alignment = alignment;
        label.SetStyle(style);
        words.WriteTo(label);
    });
    node.Data().Up.PrefersToFill = true;
    // A single line asks for 1.3 times its size, rounded up: 20 gives 26. Wrapped text asks for no
    // height, as its number of lines depends on the width it gets.
    return node.Natural(0, style.Fit == Overflow::eWrap ? 0 : std::ceil(style.Size * LineHeight));
}

Node IconText(std::string sprite, const Words& words, const TextStyle& style, Vec2 alignment) {
    // Adds a second setup step to the node from Text(), so style and words are handled in one
    // place.
    return Text(words, style, alignment).Set<Label>([sprite = std::move(sprite)](Label& label) {
        CheckSprite(sprite, label);
        label.SetIcon({.SpriteName = sprite});
    });
}

Node Art(std::string sprite, const ArtDesc& desc, Nodes children) {
    // A slanted solid block takes the smooth sprite instead; upright ones, and other sprites, keep
    // the one they were given.
    if (sprite == Sprites::Solid && desc.Slant != 0) {
        sprite = Sprites::SolidSmooth;
    }
    return NodeOf<Sprite>("Art", std::move(children), [desc, name = std::move(sprite)](Sprite& art) {
        CheckSprite(name, art);
        art.SetSpriteName(name);
        art.SetTint(desc.Tint);
        art.FootTint = desc.FootTint;
        art.Slant = desc.Slant;
        art.Mirrored = desc.Mirrored;
        // The description speaks of stretching and the sprite of keeping its shape, hence the
        // negation.
        art.KeepsAspect = !desc.Stretches;
        art.Fill = desc.Fill;
        art.SetFillAmount(desc.Amount);
    });
}

Node Block(Color tint, Nodes children) { return Art(Sprites::Solid, {.Tint = tint}, std::move(children)); }

Node Icon(std::string_view name, Color tint) {
    // Callers give the bare name, and the prefix is put before it here. The natural size of 32 by
    // 32 is a default for layouts.
    return Art(std::string(SpriteLibrary::IconPrefix).append(name), {.Tint = tint}).Named("Icon").Natural(32, 32);
}

Node Photo(const PhotoDesc& desc, Nodes children) {
    // Takes a texture itself and not a name, so there is no sprite to check.
    return NodeOf<Picture>("Photo", std::move(children), [desc](Picture& picture) {
        picture.SetTexture(desc.Source);
        picture.SetTint(desc.Tint);
        picture.Fit = desc.Fit;
        picture.CornerRadius = desc.CornerRadius;
        picture.Slant = desc.Slant;
    });
}

} // namespace vx::screens
