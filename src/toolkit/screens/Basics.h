// The plain parts of an outline: groups, rows and columns, texts, sprites and pictures.
// Each comment names the widget that Bind finds on the part.
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/screens/Node.h"
#include "toolkit/screens/Theme.h"
#include "toolkit/screens/Words.h"

namespace vx::screens {

/// Widget: draws nothing.
Node Group(Nodes children = {});
/// Panel: cuts its children off at its edges.
Node Clip(Nodes children);

struct StackDesc {
    float Gap = 16;
    /// Where children of fixed sizes gather: 0 at the left or top, 0.5 in the middle, 1 at the far end.
    float Justify = 0.5f;
    /// Whether the others close up when a child is deactivated. Not for children that animators slide.
    bool Reflows = false;
};
/// Widget: children from left to right.
Node Row(const StackDesc& desc, Nodes children);
/// Widget: children from top to bottom.
Node Column(const StackDesc& desc, Nodes children);
/// Empty room in a row or a column: it grows, unless it is given a size.
Node Spacer();

struct GridDesc {
    int Columns = 2;
    Vec2 Gap{16};
};
/// Widget: equal cells that share its size, row by row. Each child is placed in its cell.
Node Grid(const GridDesc& desc, Nodes children);

/// Label: shrinks to fit the room that it is given. Pinned by one margin, shifted, or in a column, it is one line high
/// unless it is given a height.
Node Text(const Words& words, const TextStyle& style = Styles::Caption, Vec2 alignment = Align::Centre);
/// Label with a sprite before its text, the two aligned as one: a price, "icon:timer" and a time.
Node IconText(std::string sprite, const Words& words, const TextStyle& style = Styles::Caption,
              Vec2 alignment = Align::Centre);

struct ArtDesc {
    Color Tint{};
    Color FootTint{}; ///< Multiplies the bottom edge, for a gradient.
    float Slant = 0;
    bool Mirrored = false;
    bool Stretches = false; ///< Gives up its proportions to fill the node.
    FillMode Fill = FillMode::eNone;
    float Amount = 1;
};
/// Sprite: any of the library's, by name. It has no natural size.
Node Art(std::string sprite, const ArtDesc& desc = {}, Nodes children = {});
/// Sprite: a plain rectangle.
Node Block(Color tint, Nodes children = {});
/// Sprite: a pictogram of the icon typeface, by its name there. 32 across.
Node Icon(std::string_view name, Color tint = Theme::White);

struct PhotoDesc {
    std::shared_ptr<Texture> Source{};
    PictureFit Fit = PictureFit::eCrop;
    float CornerRadius = 0;
    float Slant = 0;
    Color Tint{};
};
/// Picture.
Node Photo(const PhotoDesc& desc, Nodes children = {});

} // namespace vx::screens
