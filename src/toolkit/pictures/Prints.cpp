/*
 * Paints five sheets of prints into one square picture, from words and colours in a data file, and
 * gives the texture coordinates of each print. A sheet ties together a list in the file, a block
 * of cells and the function that paints one cell. Draw() and the coordinate functions both take a
 * cell's place from the sheet, so they agree as long as the sheets do not overlap. Painters work
 * from their own cell's corner and know nothing of where it lies.
 */
#include "toolkit/pictures/Prints.h"

#include "engine/render/Canvas.h"
#include "engine/storage/DataFile.h"
#include "toolkit/pictures/Patterns.h"

#include <array>

namespace vx::Scenery::Prints {
namespace {

constexpr int Side = 1024;
constexpr Color Ink = Color::Hex(0x14161c);

// One row of the file. Number is its place in the list, and varies the layout as well as seeding
// the chance.
struct Design {
    std::string Title, Line;
    Color Ground, Accent;
    int Number;
};

/// A lamp over two shelves of goods.
void DrawDisplay(Canvas& canvas, const Design& design, Rect glass, int pane) {
    const float middle = glass.X + glass.Width / 2;
    canvas.Line({middle, glass.Y}, {middle, glass.Y + 7}).Stroke(Ink, 1);
    canvas.Arc({middle, glass.Y + 13}, 6, 180, 360).Fill(Colors::White);
    const std::array goods{design.Ground, design.Accent.Shaded(0.85f), Color::Hex(0xb85c38), Color::Hex(0x4c7c88)};
    for (const int shelf : {0, 1}) {
        const float y = glass.Y + 40 + 22 * float(shelf);
        // The last item ends at 3 + 8.3 * 5 + 7 = 51.5, inside the 55 of a pane. Items are up to
        // 17 tall and stand on the shelf, so the upper ones stop short of the lamp.
        for (int item = 0; item < 6; ++item) {
            // Each shelf of each pane has its own row in the hash, so no two are stocked by the
            // same draws.
            const float luck = Hash(pane * 2 + shelf, item, uint32_t(design.Number));
            const float height = 8 + 9 * luck;
            // One draw serves twice: multiplied by 97, a tiny difference in height already picks
            // another colour. Luck 0.50 gives 48 % 4 = 0, and 0.51 gives 49 % 4 = 1.
            canvas.RoundedRect({glass.X + 3 + 8.3f * float(item), y - height, 7, height}, 1 + float(design.Number % 3))
                .Fill(goods[size_t(luck * 97) % goods.size()]);
        }
        canvas.Rectangle({glass.X, y, glass.Width, 2.5f}).Fill(Color::Hex(0x583c28));
    }
}

void DrawShop(Canvas& canvas, const Design& design) {
    const Color inside = Math::Lerp(Color::Hex(0xffe4b0), design.Accent, 0.2f);
    canvas.Paint(design.Ground.Shaded(0.55f));
    canvas.Rectangle({0, 0, 256, 38}).Fill(design.Ground);
    canvas.Rectangle({0, 37, 256, 2}).Fill(design.Accent);
    canvas.Text(design.Title, {128, 20}, {.Size = 32, .MaxWidth = 220}).Fill(design.Accent);
    for (int pane = 0; pane < 4; ++pane) {
        // The door moves one pane along with each design, and is back at the first in the fifth.
        const bool isDoor = pane == design.Number % 4;
        const Rect glass{10 + 60 * float(pane), 46, 55, isDoor ? 80.0f : 66.0f};
        // The gradient is fixed to the cell and not to the pane, so doors and shorter windows get
        // the same light at the same height.
        canvas.Rectangle(glass).Fill(
            Brush::Linear({0, 46}, {0, 126}, {{0, inside}, {1, inside * Color{0.75f, 0.58f, 0.42f}}}));
        if (isDoor) {
            for (const float x : {0.0f, 27.5f}) {
                canvas.Rectangle({glass.X + x + 1, 62, 25.5f, 64}).Stroke(design.Ground.Shaded(0.4f), 3);
            }
            canvas.Rectangle({glass.X + 21, 92, 13, 4}).Fill(Colors::White);
        } else {
            DrawDisplay(canvas, design, glass, pane);
        }
        const float x = glass.X;
        // Painted last, so the reflection lies over the goods and the door.
        canvas.Polygon({{x + 30, 46}, {x + 48, 46}, {x + 18, 112}, {x, 112}}).Fill(Colors::White.WithAlpha(0.16f));
    }
}

void DrawPoster(Canvas& canvas, const Design& design) {
    canvas.Paint(Brush::Linear({0, 0}, {200, 160}, {{0, design.Ground}, {1, design.Ground.Shaded(0.55f)}}));
    // Even numbers get a disc cut by bars that thicken downwards, from 2.3 to 7 pixels; odd ones
    // get slanting stripes. Both run past the cell's right edge and count on the clip in Draw().
    if (design.Number % 2 == 0) {
        canvas.Circle({212, 60}, 48).Fill(design.Accent);
        for (const float y : {68.0f, 82.0f, 96.0f}) {
            canvas.Rectangle({160, y, 96, (y - 54) / 6}).Fill(design.Ground.Shaded(0.65f));
        }
    } else {
        for (const float x : {168.0f, 200.0f, 232.0f}) {
            canvas.Polygon({{x + 30, 0}, {x + 50, 0}, {x + 10, 128}, {x - 10, 128}}).Fill(design.Accent);
        }
    }
    canvas.Text(design.Title, {14, 50}, {.Size = 54, .Font = Canvas::Face::eBoldItalic, .Align = 0, .MaxWidth = 156})
        .Fill(Colors::White);
    canvas.Text(design.Line, {14, 96}, {.Size = 21, .Align = 0, .MaxWidth = 140}).Fill(design.Accent);
}

void DrawDirection(Canvas& canvas, const Design& design) {
    canvas.Paint(design.Ground);
    canvas.RoundedRect({6, 6, 244, 116}, 10).Stroke(design.Accent, 4);
    canvas.Text(design.Title, {128, 40}, {.Size = 44, .MaxWidth = 216}).Fill(design.Accent);
    // Kept within x 26 to 166, clear of the arrow that starts at 182.
    canvas.Text(design.Line, {96, 90}, {.Size = 34, .MaxWidth = 140}).Fill(design.Accent);
    canvas.Polygon({{204, 68}, {226, 92}, {211, 92}, {211, 112}, {197, 112}, {197, 92}, {182, 92}}).Fill(design.Accent);
}

void DrawNeon(Canvas& canvas, const Design& design) {
    canvas.Paint(Math::Lerp(Ink, design.Ground, 0.45f));
    canvas.RoundedRect({6, 6, 52, 244}, 10).Stroke(design.Ground, 5);
    // Shares the height among the letters: seven get 32 pixels each, centred from y = 32 to 224.
    // The letters keep their size of 50, so a long title crowds them. A letter is one byte here,
    // so these titles must be plain ASCII.
    const float step = 224 / float(design.Title.size());
    for (size_t i = 0; i < design.Title.size(); ++i) {
        canvas.Text(design.Title.substr(i, 1), {32, 16 + step * (float(i) + 0.5f)}, {.Size = 50}).Fill(design.Accent);
    }
}

void DrawRoundel(Canvas& canvas, const Design& design) {
    canvas.Paint(design.Accent);
    canvas.Circle({64, 64}, 47).Fill(design.Ground);
    canvas.Text(design.Title, {64, 64}, {.Size = 58, .MaxWidth = 78}).Fill(Ink);
}

/// A block of equal cells in the texture.
struct Sheet {
    // Names the list in the file. The corner and cell below are in pixels of the whole picture.
    const char* Key;
    Vec2 Corner, Cell;
    int Columns, Count;
    void (*Paint)(Canvas&, const Design&);

    // Numbers from 0 up wrap round the count, then fill row by row: poster 10 becomes 2 and lands
    // at (512, 256).
    Vec2 CornerOf(int number) const { return Corner + Cell * Vec2{number % Count % Columns, number % Count / Columns}; }
    /// Inset, so that a neighbour does not bleed in.
    Rect Uv(int number) const {
        // Shop 1 spans 257.5 to 510.5 of its 256 to 512, a margin of 1.5 pixels on each side.
        const Vec2 corner = (CornerOf(number) + 1.5f) / float(Side);
        return {corner.x, corner.y, (Cell.x - 3) / Side, (Cell.y - 3) / Side};
    }
};

// The blocks must not overlap or leave the 1024 square. The lower right corner, below the
// roundels, must stay free: Blank at 0.94 is pixel 962 both ways and relies on the white there.
constexpr Sheet Shops{"shops", {0, 0}, {256, 128}, 4, 8, DrawShop};
constexpr Sheet Posters{"posters", {0, 256}, {256, 128}, 4, 8, DrawPoster};
constexpr Sheet Directions{"directions", {0, 512}, {256, 128}, 4, 8, DrawDirection};
constexpr Sheet Neons{"neons", {0, 768}, {64, 256}, 8, 8, DrawNeon};
constexpr Sheet Roundels{"roundels", {512, 768}, {128, 128}, 4, 4, DrawRoundel};

} // namespace

Rect Shop(int number) { return Shops.Uv(number); }
Rect Poster(int number) { return Posters.Uv(number); }
Rect Direction(int number) { return Directions.Uv(number); }
Rect Neon(int number) { return Neons.Uv(number); }
Rect Roundel(int number) { return Roundels.Uv(number); }

Image Draw() {
    const DataNode file = DataFile::Load("scenery/prints.toml");
    Canvas canvas(Side, Side, Colors::White);
    for (const Sheet& sheet : {Shops, Posters, Directions, Neons, Roundels}) {
        const std::vector<DataNode> rows = file[sheet.Key].Items();
        // Checked before any cell of the sheet is painted, since the loop below reads exactly that
        // many rows.
        if (std::ssize(rows) != sheet.Count) {
            file[sheet.Key].Fail("needs " + std::to_string(sheet.Count) + " entries");
        }
        for (int number = 0; number < sheet.Count; ++number) {
            const DataNode& row = rows[size_t(number)];
            // Moves the origin to the cell and clips to it, so that Paint() and shapes that
            // overrun stay off the neighbours. Restore() must undo both before the next cell, or
            // the shifts would add up.
            canvas.Save().Translate(sheet.CornerOf(number)).Rectangle({0, 0, sheet.Cell.x, sheet.Cell.y}).Clip();
            // The line may be left out and is then empty; shops, neons and roundels do not use it.
            sheet.Paint(canvas, {row["title"].Text(), row["line"].Or(""), row["ground"].Colour(),
                                 row["accent"].Colour(), number});
            canvas.Restore();
        }
    }
    return canvas.ToImage();
}

} // namespace vx::Scenery::Prints
