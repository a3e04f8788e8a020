// Draws sprites and textures with paths, gradients and text. Pixels from the top left, y down; degrees, clockwise.
//
//     Canvas canvas(128, 64);
//     canvas.RoundedRect({4, 4, 120, 56}, 12).Fill(Brush::Linear({0, 0}, {0, 64}, {{0, top}, {1, bottom}}));
//     canvas.Text("GO", {64, 32}, {.Size = 40}).Fill(Colors::White);
//     return canvas.ToImage();
#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string_view>

namespace vx {

/// A colour or a gradient.
struct Brush {
    enum class Kind { eSolid, eLinear, eRadial };
    struct Stop {
        float At; ///< 0 to 1.
        Color Colour;
    };

    Brush(Color colour) : Stops{{0, colour}} {}
    static Brush Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Brush Radial(Vec2 centre, float radius, std::vector<Stop> stops);

    Kind What = Kind::eSolid;
    Vec2 From{0};
    Vec2 To{0};
    std::vector<Stop> Stops;
};

class Canvas {
public:
    enum class Cap { eButt, eRound, eSquare };
    enum class Blend { eOver, eAdd, eMultiply, eErase, eReplace, eInside };
    enum class Face { eRegular, eBold, eBoldItalic, eDisplay, eIcons };

    struct TextStyle {
        float Size = 24; ///< Pixels to the em.
        Face Font = Face::eBold;
        float Align = 0.5f; ///< 0 starts at the point, 0.5 is centred on it, 1 ends at it.
        float MaxWidth = 0; ///< Wider text is squeezed to this; 0 for no limit.
    };

    Canvas(int width, int height, Color background = Colors::Clear);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    // These add to the path.
    Canvas& MoveTo(Vec2 point);
    Canvas& LineTo(Vec2 point);
    Canvas& CurveTo(Vec2 control1, Vec2 control2, Vec2 end);
    /// 0 degrees is +x. It runs anticlockwise when `to` is less than `from`.
    Canvas& Arc(Vec2 centre, float radius, float from, float to);
    Canvas& Close();
    Canvas& Line(Vec2 from, Vec2 to);
    Canvas& Polygon(const std::vector<Vec2>& corners);
    Canvas& Rectangle(Rect rect);
    Canvas& RoundedRect(Rect rect, float radius);
    Canvas& Circle(Vec2 centre, float radius);
    Canvas& Ellipse(Vec2 centre, Vec2 radii);
    /// The outlines of one line of UTF-8, whose capitals are centred on the point's height.
    Canvas& Text(std::string_view text, Vec2 point, const TextStyle& style);
    /// The pixels that the letters of Text with the same arguments would cover: accents and descenders included.
    Rect TextInk(std::string_view text, Vec2 point, const TextStyle& style) const;

    // These use the path up.
    Canvas& Fill(const Brush& brush);
    /// Leaves a hole where shapes overlap.
    Canvas& FillEvenOdd(const Brush& brush);
    Canvas& Stroke(const Brush& brush, float width, Cap cap = Cap::eRound);
    /// Keeps later drawing inside the path, until Restore.
    Canvas& Clip();

    /// Covers everything inside the clip.
    Canvas& Paint(const Brush& brush);
    Canvas& Draw(const Image& image, Rect where, float alpha = 1);
    /// Softens all that has been drawn so far, for glows and shadows.
    Canvas& Blur(int radius);

    // Save and Restore cover the transform, the clip and the blend.
    Canvas& Save();
    Canvas& Restore();
    Canvas& Translate(Vec2 offset);
    Canvas& Rotate(float degrees);
    Canvas& Scale(Vec2 factors);
    /// Leans to the right by this much x for each unit of height.
    Canvas& Slant(float amount);
    Canvas& SetBlend(Blend blend);

    Image ToImage() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace vx
