/*
 * Draws vector shapes, text and images into a Cairo surface in memory and hands the result out as
 * an Image. Shape methods add to a pending path, which Fill, Stroke or Clip then consumes; Save
 * and Restore bracket the transform, clip, blend and brush, but not the path. Cairo works on
 * premultiplied pixels, so Draw converts on the way in and ToImage on the way out. A Cairo error
 * sticks to the pen and silences later drawing, and it is ToImage that reports it.
 */
#include "engine/render/Canvas.h"

#include <cairo-ft.h>
#include <mutex>
#include <stdexcept>

namespace vx {
namespace {

/// Three box blurs are close to a Gaussian one.
constexpr int BlurPasses = 3;

cairo_font_face_t* FontFace(Canvas::Face face) {
    static constexpr std::array Files{VORTAXA_FONT_REGULAR, VORTAXA_FONT_BOLD, VORTAXA_FONT_BOLD_ITALIC,
                                      VORTAXA_FONT_DIGITS, VORTAXA_FONT_ICONS};
    // Cairo caches glyphs until the process ends, so the faces stay as long.
    static std::array<cairo_font_face_t*, Files.size()> faces{};
    static FT_Library library = nullptr;
    // A picture may be drawn on a helper thread; Cairo locks each face as it uses it.
    static std::mutex opening;
    // Held for the whole call, since both the library and the table of faces are filled on first
    // use. A failed opening leaves its entry null, so the next call tries again.
    const std::scoped_lock lock(opening);
    const auto index = size_t(face);
    if (!faces[index]) {
        FT_Face opened = nullptr;
        if ((!library && FT_Init_FreeType(&library) != 0) || FT_New_Face(library, Files[index], 0, &opened) != 0) {
            throw std::runtime_error(std::string("cannot open the font ") + Files[index]);
        }
        // Cairo does not take ownership of the FreeType face, which must live as long as the Cairo
        // one; neither is freed here.
        faces[index] = cairo_ft_font_face_create_for_ft_face(opened, FT_LOAD_NO_HINTING);
    }
    return faces[index];
}

// Makes the brush the pen's source. A gradient's points are read under the transform in force at
// this moment, so a Translate before Fill moves the gradient too.
void Use(cairo_t* pen, const Brush& brush) {
    if (brush.What == Brush::Kind::eSolid) {
        const Color colour = brush.Stops.front().Colour;
        cairo_set_source_rgba(pen, colour.R, colour.G, colour.B, colour.A);
        return;
    }
    const Vec2 from = brush.From;
    cairo_pattern_t* pattern =
        brush.What == Brush::Kind::eLinear
            ? cairo_pattern_create_linear(from.x, from.y, brush.To.x, brush.To.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, glm::distance(from, brush.To));
    for (const auto& [at, colour] : brush.Stops) {
        cairo_pattern_add_color_stop_rgba(pattern, at, colour.R, colour.G, colour.B, colour.A);
    }
    cairo_set_source(pen, pattern);
    // Only gives up this function's reference; the pen keeps its own.
    cairo_pattern_destroy(pattern);
}

/// Cairo's pixels are premultiplied words of alpha, red, green and blue, and its rows of them have no padding.
std::span<uint32_t> WordsOf(cairo_surface_t* surface) {
    // Cairo may hold back drawing, so it must be flushed before the pixels are touched. Whoever
    // writes to them must mark the surface dirty afterwards.
    cairo_surface_flush(surface);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
            size_t(cairo_image_surface_get_width(surface)) * size_t(cairo_image_surface_get_height(surface))};
}

// The vector's order is red, green, blue, alpha: 0x80402010 becomes 64, 32, 16, 128.
glm::uvec4 Unpack(uint32_t word) { return {word >> 16 & 255, word >> 8 & 255, word & 255, word >> 24}; }
uint32_t Pack(glm::uvec4 pixel) { return pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b; }

/// Averages each of count pixels, step apart, with its neighbours.
void BlurLine(uint32_t* first, int count, ptrdiff_t step, int radius) {
    // The line is copied first, because the results overwrite pixels that later averages still
    // need.
    std::vector<glm::uvec4> line(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        line[size_t(i)] = Unpack(first[i * step]);
    }
    // Beyond either end the outermost pixel is repeated, so the picture's edges do not fade.
    const auto at = [&](int i) { return line[size_t(std::clamp(i, 0, count - 1))]; };
    glm::uvec4 sum{unsigned(radius)}; // Rounds to the nearest.
    for (int i = -radius; i <= radius; ++i) {
        sum += at(i);
    }
    // Slides a window along the line, so the cost does not grow with the radius. With radius 1 and
    // the values 0, 90, 0 the sum starts at 1 + 0 + 0 + 90 = 91, and all three results are 30. A
    // negative difference wraps round in unsigned arithmetic, and the sum still comes out right.
    for (int i = 0; i < count; ++i) {
        first[i * step] = Pack(sum / unsigned(2 * radius + 1));
        sum += at(i + radius + 1) - at(i - radius);
    }
}

} // namespace

Brush Brush::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    Brush brush{Colors::Clear};
    brush.What = Kind::eLinear;
    brush.From = from;
    brush.To = to;
    brush.Stops = std::move(stops);
    return brush;
}

Brush Brush::Radial(Vec2 centre, float radius, std::vector<Stop> stops) {
    Brush brush = Linear(centre, centre + Vec2{radius, 0}, std::move(stops));
    brush.What = Kind::eRadial;
    return brush;
}

struct Canvas::State {
    int Width, Height;
    cairo_surface_t* Pixels;
    cairo_t* Pen;
};

Canvas::Canvas(int width, int height, Color background) {
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo returns an object in an error state rather than null, so a bad size comes to light in
    // ToImage.
    mState = std::make_unique<State>(State{width, height, pixels, cairo_create(pixels)});
    cairo_set_line_join(mState->Pen, CAIRO_LINE_JOIN_ROUND);
    Paint(background);
}

Canvas::~Canvas() {
    cairo_destroy(mState->Pen);
    cairo_surface_destroy(mState->Pixels);
}

Canvas& Canvas::MoveTo(Vec2 point) {
    cairo_move_to(mState->Pen, point.x, point.y);
    return *this;
}

Canvas& Canvas::LineTo(Vec2 point) {
    cairo_line_to(mState->Pen, point.x, point.y);
    return *this;
}

Canvas& Canvas::CurveTo(Vec2 control1, Vec2 control2, Vec2 end) {
    cairo_curve_to(mState->Pen, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
    return *this;
}

// When to is below from, the arc runs backwards: 90 to 0 is a quarter turn back, where cairo_arc
// would add a full turn and go 270 degrees forwards.
Canvas& Canvas::Arc(Vec2 centre, float radius, float from, float to) {
    (to < from ? cairo_arc_negative : cairo_arc)(mState->Pen, centre.x, centre.y, radius, from * DegreesToRadians,
                                                 to * DegreesToRadians);
    return *this;
}

Canvas& Canvas::Close() {
    cairo_close_path(mState->Pen);
    // Closing leaves the pen at the outline's start, from which a following Arc would draw a
    // joining line.
    cairo_new_sub_path(mState->Pen);
    return *this;
}

Canvas& Canvas::Line(Vec2 from, Vec2 to) { return MoveTo(from).LineTo(to); }

Canvas& Canvas::Polygon(const std::vector<Vec2>& corners) {
    cairo_new_sub_path(mState->Pen);
    // Without a current point, the first LineTo acts as a MoveTo.
    for (const Vec2& corner : corners) {
        LineTo(corner);
    }
    return Close();
}

Canvas& Canvas::Rectangle(Rect rect) {
    cairo_rectangle(mState->Pen, rect.X, rect.Y, rect.Width, rect.Height);
    return *this;
}

Canvas& Canvas::RoundedRect(Rect rect, float radius) {
    // Keeps opposite corners from crossing: a rectangle of 100 by 20 with radius 30 gets 10, and
    // its short ends become half circles.
    radius = std::min({radius, rect.Width / 2, rect.Height / 2});
    const Vec2 low = Vec2{rect.X, rect.Y} + radius;
    const Vec2 high = Vec2{rect.X + rect.Width, rect.Y + rect.Height} - radius;
    cairo_new_sub_path(mState->Pen);
    // Cairo joins each arc to the end of the previous one with a straight line, which makes the
    // sides. The order of the corners and the rising angles therefore matter.
    Arc(high, radius, 0, 90).Arc({low.x, high.y}, radius, 90, 180);
    return Arc(low, radius, 180, 270).Arc({high.x, low.y}, radius, 270, 360).Close();
}

Canvas& Canvas::Circle(Vec2 centre, float radius) {
    cairo_new_sub_path(mState->Pen);
    return Arc(centre, radius, 0, 360).Close();
}

// Draws a unit circle under a stretched transform. Points are transformed as they are added, so
// the path keeps its shape after Restore, and a later Stroke has an even width.
Canvas& Canvas::Ellipse(Vec2 centre, Vec2 radii) {
    // A scale of zero would leave Cairo in an error state for good.
    return radii.x > 0 && radii.y > 0 ? Save().Translate(centre).Scale(radii).Circle({0, 0}, 1).Restore() : *this;
}

namespace {

/// Where a line's letters go: its width, its squeeze and the pen's start, from the point at which it stands.
struct TextPlace {
    cairo_text_extents_t Ink{};
    float Squeeze = 1;
    Vec2 Start{0};
};

TextPlace SetUpText(cairo_t* pen, const std::string& line, const Canvas::TextStyle& style) {
    cairo_font_options_t* options = cairo_font_options_create();
    // Unrounded metrics let the measured widths scale evenly with the font size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(pen, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(pen, FontFace(style.Font));
    cairo_set_font_size(pen, style.Size);

    TextPlace place;
    cairo_text_extents_t guide{};
    cairo_text_extents(pen, line.c_str(), &place.Ink);
    // Text is centred on the height of a capital H, so lines with and without descenders share a
    // baseline. An icon is centred on its own height.
    cairo_text_extents(pen, style.Font == Canvas::Face::eIcons ? line.c_str() : "H", &guide);
    const auto width = float(place.Ink.x_advance);
    // A MaxWidth of 0 sets no limit. A width of 200 with a limit of 150 gives 0.75.
    place.Squeeze = style.MaxWidth > 0 && width > style.MaxWidth ? style.MaxWidth / width : 1;
    // If the H reaches 14 above the baseline, the baseline goes 7 below the point. Align 0 starts
    // the line at the point, 0.5 centres it there and 1 ends it there.
    place.Start = {-width * style.Align, float(-guide.y_bearing - guide.height / 2)};
    return place;
}

} // namespace

Canvas& Canvas::Text(std::string_view text, Vec2 point, const TextStyle& style) {
    // Cairo needs a terminating zero, which a string_view does not promise.
    const std::string line{text};
    const TextPlace place = SetUpText(mState->Pen, line, style);
    // The squeeze is applied about the point, so alignment survives it: a centred line of 200
    // squeezed to 150 starts at -100 * 0.75 = -75.
    Save().Translate(point).Scale({place.Squeeze, 1}).MoveTo(place.Start);
    cairo_text_path(mState->Pen, line.c_str());
    cairo_new_sub_path(mState->Pen);
    return Restore();
}

Rect Canvas::TextInk(std::string_view text, Vec2 point, const TextStyle& style) const {
    const TextPlace place = SetUpText(mState->Pen, std::string(text), style);
    const cairo_text_extents_t& ink = place.Ink;
    // Repeats by hand the transform that Text applies, in which only x is squeezed.
    return {point.x + (place.Start.x + float(ink.x_bearing)) * place.Squeeze,
            point.y + place.Start.y + float(ink.y_bearing), float(ink.width) * place.Squeeze, float(ink.height)};
}

// This uses the path up, so a shape that is to be both filled and stroked must be laid out twice.
Canvas& Canvas::Fill(const Brush& brush) {
    Use(mState->Pen, brush);
    cairo_fill(mState->Pen);
    return *this;
}

// Where outlines nest, every second one becomes a hole, whichever way they run. Restore brings the
// former rule back.
Canvas& Canvas::FillEvenOdd(const Brush& brush) {
    Save();
    cairo_set_fill_rule(mState->Pen, CAIRO_FILL_RULE_EVEN_ODD);
    return Fill(brush).Restore();
}

Canvas& Canvas::Stroke(const Brush& brush, float width, Cap cap) {
    // Indexed by the enumerator, so the order must match that of Cap.
    static constexpr std::array Caps{CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
    Use(mState->Pen, brush);
    // The width is measured under the current transform, so an uneven Scale makes the line uneven
    // as well.
    cairo_set_line_width(mState->Pen, width);
    cairo_set_line_cap(mState->Pen, Caps[size_t(cap)]);
    cairo_stroke(mState->Pen);
    return *this;
}

Canvas& Canvas::Clip() {
    // The new clip is cut out of the present one, so it can only shrink; a Restore to an earlier
    // Save widens it again.
    cairo_clip(mState->Pen);
    return *this;
}

Canvas& Canvas::Paint(const Brush& brush) {
    Use(mState->Pen, brush);
    cairo_paint(mState->Pen);
    return *this;
}

// Any path still pending would become part of the clip and be used up, so finish it before this
// call. A negative width or height mirrors the image about where's X or Y.
Canvas& Canvas::Draw(const Image& image, Rect where, float alpha) {
    // A zero side would make a scale of zero.
    if (image.Pixels.empty() || where.Width == 0 || where.Height == 0) {
        return *this;
    }
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width, image.Height);
    const uint8_t* pixel = image.Pixels.data();
    for (uint32_t& word : WordsOf(source)) {
        // Premultiplies with rounding. Red 200 at alpha 128 becomes (25600 + 127) / 255 = 100, and
        // the 255 in the last place turns into the alpha itself.
        word = Pack((glm::uvec4{pixel[0], pixel[1], pixel[2], 255} * unsigned(pixel[3]) + 127U) / 255U);
        pixel += Image::Channels;
    }
    cairo_surface_mark_dirty(source);
    const Vec2 size{image.Width, image.Height};
    Save()
        .Translate({where.X, where.Y})
        .Scale(Vec2{where.Width, where.Height} / size)
        .Rectangle({0, 0, size.x, size.y})
        .Clip();
    cairo_set_source_surface(mState->Pen, source, 0, 0);
    // Repeats the edge pixels outwards, so a scaled image does not blend into transparency along
    // its border. The clip keeps that repetition inside the rectangle.
    cairo_pattern_set_extend(cairo_get_source(mState->Pen), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(mState->Pen, alpha);
    cairo_surface_destroy(source);
    return Restore();
}

// Works on the finished pixels of the whole canvas, regardless of clip and transform. Blurring
// rows and then columns equals a square blur at far less cost.
Canvas& Canvas::Blur(int radius) {
    uint32_t* words = WordsOf(mState->Pixels).data();
    // Rounded up, so a radius of 1 still blurs: 5 gives a reach of 3, and three passes spread a
    // pixel by up to 9. A radius of 0 leaves the canvas alone.
    const int reach = (radius + 1) / 2;
    for (int pass = 0; pass < BlurPasses && reach > 0; ++pass) {
        for (ptrdiff_t y = 0; y < mState->Height; ++y) {
            BlurLine(words + y * mState->Width, mState->Width, 1, reach);
        }
        for (int x = 0; x < mState->Width; ++x) {
            BlurLine(words + x, mState->Height, mState->Width, reach);
        }
    }
    cairo_surface_mark_dirty(mState->Pixels);
    return *this;
}

Canvas& Canvas::Save() {
    cairo_save(mState->Pen);
    return *this;
}

Canvas& Canvas::Restore() {
    cairo_restore(mState->Pen);
    return *this;
}

Canvas& Canvas::Translate(Vec2 offset) {
    cairo_translate(mState->Pen, offset.x, offset.y);
    return *this;
}

Canvas& Canvas::Rotate(float degrees) {
    cairo_rotate(mState->Pen, degrees * DegreesToRadians);
    return *this;
}

Canvas& Canvas::Scale(Vec2 factors) {
    cairo_scale(mState->Pen, factors.x, factors.y);
    return *this;
}

Canvas& Canvas::Slant(float amount) {
    // Shifts x by -amount * y. With y downwards, an amount of 0.2 moves a point 10 above the
    // origin 2 to the right.
    const cairo_matrix_t shear{.xx = 1, .yx = 0, .xy = -amount, .yy = 1, .x0 = 0, .y0 = 0};
    cairo_transform(mState->Pen, &shear);
    return *this;
}

// Stays in force for all later drawing until it is set again or a Restore undoes it. The table
// must follow the order of Blend.
Canvas& Canvas::SetBlend(Blend blend) {
    static constexpr std::array Operators{CAIRO_OPERATOR_OVER,     CAIRO_OPERATOR_ADD,    CAIRO_OPERATOR_MULTIPLY,
                                          CAIRO_OPERATOR_DEST_OUT, CAIRO_OPERATOR_SOURCE, CAIRO_OPERATOR_ATOP};
    cairo_set_operator(mState->Pen, Operators[size_t(blend)]);
    return *this;
}

Image Canvas::ToImage() const {
    if (const cairo_status_t status = cairo_status(mState->Pen); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cannot draw on a canvas: ") + cairo_status_to_string(status));
    }
    Image image(mState->Width, mState->Height);
    uint8_t* out = image.Pixels.data();
    for (const uint32_t word : WordsOf(mState->Pixels)) {
        const glm::uvec4 pixel = Unpack(word);
        // Clear pixels would divide by zero and opaque ones need no change, so both are copied as
        // they are. For the rest, 100 at alpha 128 gives (25500 + 64) / 128 = 199. The cap at 255
        // is for a channel above its alpha, which would otherwise wrap round in a byte.
        const bool isPartial = pixel.a != 0 && pixel.a != 255;
        for (int channel = 0; channel < 3; ++channel) {
            *out++ =
                uint8_t(isPartial ? std::min(255U, (pixel[channel] * 255 + pixel.a / 2) / pixel.a) : pixel[channel]);
        }
        *out++ = uint8_t(pixel.a);
    }
    return image;
}

} // namespace vx
