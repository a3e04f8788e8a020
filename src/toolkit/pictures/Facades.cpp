/*
 * Paints two pictures of the same layout, the walls by day and their lit windows, and tells
 * buildings which part of them to use. Both painters walk one grid of cells and take their windows
 * from the same table of designs, so the lights fall exactly on the glass. All chance comes from
 * hashes of column and floor, with a different seed for each purpose, so the pictures come out the
 * same each time. Changing the grid or a window's rectangle therefore changes walls, lights and
 * texture coordinates together.
 */
#include "toolkit/pictures/Facades.h"

#include "engine/render/Canvas.h"
#include "toolkit/pictures/Patterns.h"

#include <array>

namespace vx::Scenery::Facades {
namespace {

constexpr int Cell = 32; // Pixels to a window and its share of wall.
// Eight styles of eight bays at 32 pixels make 2048, and eight floors make 256.
constexpr int Width = eStyleCount * Bays * Cell;
constexpr int Height = Floors * Cell;

// Rectangles are in pixels within one cell of 32 by 32, with y running downwards: the plaster
// window ends at 6 + 18 = 24, where its sill begins.
struct Design {
    uint32_t Wall, Trim, Glass, Sheen;
    Rect Window;
    Rect Ledge; ///< A sill, a balcony or a pier, in the trim's colour.
    int Panes;
    bool IsOffice; ///< Lit in cool white, a floor at a time.
};

// Indexed by Style, so the rows must keep the order of that enum.
constexpr std::array<Design, eStyleCount> Designs{{
    {0xf0ece4, 0xffffff, 0x2c4058, 0x7ca4c8, {9, 6, 14, 18}, {7, 24, 18, 2}, 2, false},
    {0xd0c4bc, 0xffffff, 0x283850, 0x6c94bc, {8, 7, 16, 17}, {6, 3, 20, 3}, 2, false},
    {0xe8e4dc, 0xffffff, 0x30485c, 0x80acc8, {4, 5, 24, 17}, {2, 21, 28, 8}, 3, false},
    {0xf4f4f0, 0xc8ccd0, 0x24486c, 0x68a8d8, {0, 7, 32, 16}, {0, 23, 32, 1}, 2, true},
    {0x787c88, 0xf4f0e8, 0x203450, 0x5888b8, {8, 3, 24, 22}, {0, 0, 8, 32}, 2, true},
    {0x38608c, 0xa8c8e4, 0x2c68b0, 0x98d4ff, {1, 1, 31, 25}, {0, 0, 1, 32}, 2, true},
    {0x244c54, 0x70a8a8, 0x1c6470, 0x7cd4d0, {1, 2, 31, 26}, {0, 0, 32, 2}, 1, true},
    {0xdcdcd8, 0xb4b4b4, 0x384858, 0x7898b0, {5, 6, 22, 8}, {0, 0, 2, 32}, 3, true},
}};

// Calls draw with the design, the column, the floor and a function that shifts a rectangle from
// cell to picture. Column 17 belongs to style 17 / 8 = 2 and starts at x = 544. Floors run
// downwards within a column, an order that the shadows in Walls() rely on.
void ForEachWindow(const auto& draw) {
    for (int column = 0; column < eStyleCount * Bays; ++column) {
        for (int floor = 0; floor < Floors; ++floor) {
            draw(Designs[size_t(column / Bays)], column, floor, [=](Rect part) {
                return Rect{part.X + float(column * Cell), part.Y + float(floor * Cell), part.Width, part.Height};
            });
        }
    }
}

// Leaves a pixel between panes, where whatever was painted before shows as a bar. A window 14 wide
// with 2 panes gives floor(15 / 2) = 7, so each pane is 6 wide.
void FillPanes(Canvas& canvas, Rect window, int panes, Color colour) {
    const float width = std::floor((window.Width + 1) / float(panes));
    for (int pane = 0; pane < panes; ++pane) {
        canvas.Rectangle({window.X + width * float(pane), window.Y, width - 1, window.Height});
    }
    canvas.Fill(colour);
}

} // namespace

Rect Windows(Style style, int bays, int floors, int shift) {
    // The remainder keeps the run of windows inside its own style. Style 2 with 3 bays and shift
    // 10 starts at 16 + 10 % 6 = 20, so it ends at column 22 of 16 to 23. Bays must be from 1 to 8
    // and the shift not negative; floors may exceed 8, as the texture repeats upwards.
    const int first = style * Bays + shift % (Bays - bays + 1);
    return {float(first * Cell) / Width, float(shift % Floors) / Floors, float(bays * Cell) / Width,
            float(floors) / Floors};
}

Image Walls() {
    Canvas canvas(Width, Height);
    ForEachWindow([&canvas](const Design& design, int column, int floor, const auto& place) {
        const Rect window = place(design.Window);
        const Rect ledge = place(design.Ledge);
        // Broad diagonal bands of sky in the glass, with a little luck for each pane.
        const float sheen =
            0.75f * Noise(Vec2{column + floor, floor} / 4.0f, 1, {2, 2}) + 0.35f * Hash(column, floor, 2);
        // Adding the floor to the column slants the bands. Eight floors move the noise by 8 / 4 =
        // 2 units, its full period, so the bands meet where the texture repeats.
        const Color glass = Math::Lerp(Color::Hex(design.Glass), Color::Hex(design.Sheen), sheen - 0.1f);
        canvas.Rectangle(place({0, 0, Cell, Cell})).Fill(Color::Hex(design.Wall));
        // The frame fills the whole window first, and remains visible between the panes.
        canvas.Rectangle(window).Fill(Math::Lerp(Color::Hex(design.Trim), glass, 0.4f));
        FillPanes(canvas, window, design.Panes, glass);
        // Pale blinds over the top of about three in ten home windows.
        if (!design.IsOffice && Hash(column, floor, 3) < 0.3f) {
            FillPanes(canvas, {window.X, window.Y, window.Width, 7}, design.Panes, Color::Hex(0xd8d0bc));
        }
        canvas.Rectangle({window.X, window.Y, window.Width, 2}).Fill(Colors::Black.WithAlpha(0.35f));
        // A pier as tall as its cell casts this strip into the cell below, whose wall then covers
        // it. Painting the ledge last lets a balcony overlap the foot of its window.
        canvas.Rectangle({ledge.X, ledge.Y + ledge.Height, ledge.Width, 2}).Fill(Colors::Black.WithAlpha(0.22f));
        canvas.Rectangle(ledge).Fill(Color::Hex(design.Trim));
    });
    return canvas.ToImage();
}

Image Lights() {
    constexpr std::array<uint32_t, 4> Homes{0xffc870, 0xffdc9c, 0xf0a050, 0x9cc4f0};
    constexpr std::array<uint32_t, 4> Offices{0xffe4b0, 0xb4dcff, 0xffd488, 0x90d0e8};
    Canvas canvas(Width, Height, Colors::Black);
    ForEachWindow([&](const Design& design, int column, int floor, const auto& place) {
        // Four neighbouring office windows share a suite, and with it the first draw and the
        // colour, so offices light up in rows. The second draw darkens single windows: 0.56 * 0.85
        // leaves about 48% lit.
        const int suite = design.IsOffice ? column / 4 : column;
        if (Hash(suite, floor, 4) < 0.56f && Hash(column, floor, 5) < 0.85f) {
            // Hash stays below 1, so the index is 0 to 3.
            const Color colour = Color::Hex((design.IsOffice ? Offices : Homes)[size_t(Hash(suite, floor, 6) * 4)]);
            Rect window = place(design.Window);
            window.Height = std::min(window.Height, 17.0f);
            FillPanes(canvas, window, design.Panes, colour.Shaded(0.4f + 0.5f * Hash(column, floor, 7)));
        }
    });
    return canvas.ToImage();
}

} // namespace vx::Scenery::Facades
