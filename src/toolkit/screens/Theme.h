// The one look of every screen: its colours, text styles, measures and the names of its sprites.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/controls/Button.h"

namespace vx::screens {

namespace Theme {

inline constexpr Color Yellow = Color::Bytes(255, 185, 0); ///< The main action, and money.
inline constexpr Color White = Colors::White;
inline constexpr Color Muted = Color::Hex(0xA9B4C8); ///< Secondary text.
inline constexpr Color Ink = Color::Hex(0x14161D);   ///< Text on yellow.
inline constexpr Color Green = Color::Hex(0x4CD964);
inline constexpr Color Red = Color::Hex(0xF0413A);
inline constexpr Color Blue = Color::Hex(0x2EB5FF); ///< Nitro, and videos.

inline constexpr Color Night = Color::Hex(0x0A0D14);         ///< An opaque backdrop.
inline constexpr Color Dim = Color::Hex(0x04060B, 0.72f);    ///< Behind a dialog.
inline constexpr Color Glass = Color::Hex(0x0C1019, 0.72f);  ///< A panel over the scene.
inline constexpr Color Sheet = Color::Hex(0x1B2232, 0.97f);  ///< A dialog.
inline constexpr Color Raised = Color::Hex(0x2C364D, 0.94f); ///< A card on a panel.
inline constexpr Color Well = Color::Hex(0x05070C, 0.6f);    ///< The track of a bar, the field of an input.
inline constexpr Color Hairline = Color::Hex(0xFFFFFF, 0.12f);

inline constexpr float Margin = 24; ///< From the screen's edges. Everything sits on a grid of 8.
inline constexpr float Slant = 0.2f;

/// A button's four states, from its resting colour.
ButtonColors StatesOf(Color normal);

/// Ink or white, whichever reads better on that colour.
Color TextOn(Color background);

/// Adds the sprites below to the library. Building a screen does that.
void AddSprites();

} // namespace Theme

/// Vary one with `Styles::Title.Sized(48).Tinted(Theme::Yellow)`.
namespace Styles {
inline constexpr TextStyle Banner{.Face = Typeface::eBoldItalic, .Size = 72, .Shadow = 4};
inline constexpr TextStyle Title{.Face = Typeface::eBoldItalic, .Size = 40, .Tracking = 0.01f};
inline constexpr TextStyle Heading{.Face = Typeface::eBoldItalic, .Size = 28, .Tracking = 0.015f, .Leading = 1.05f};
inline constexpr TextStyle Caption{.Face = Typeface::eBold, .Size = 22, .Tracking = 0.02f, .Leading = 1.1f};
inline constexpr TextStyle Small{.Face = Typeface::eBold, .Size = 17, .Tint = Theme::Muted, .Tracking = 0.04f};
inline constexpr TextStyle Body{.Face = Typeface::eRegular, .Size = 25, .Fit = Overflow::eWrap, .Leading = 1.25f};
/// Figures that change: speed, score, time.
inline constexpr TextStyle Digits{.Face = Typeface::eDigits, .Size = 32, .Fit = Overflow::eOneLine};
inline constexpr TextStyle Money{
    .Face = Typeface::eBoldItalic, .Size = 28, .Tint = Theme::Yellow, .Fit = Overflow::eOneLine, .Tracking = 0.02f};
} // namespace Styles

namespace Sprites {
// White, to be tinted, and good at any size.
inline constexpr const char* Solid = "solid";
inline constexpr const char* SolidSmooth = "solid-smooth";   ///< For turning: its edges do not show steps.
inline constexpr const char* Rounded = "rounded";            ///< Corners of 6.
inline constexpr const char* RoundedLarge = "rounded-large"; ///< Corners of 16.
inline constexpr const char* Frame = "frame";                ///< The outline of Rounded.
inline constexpr const char* FrameLarge = "frame-large";     ///< The outline of RoundedLarge.
inline constexpr const char* FrameBold = "frame-bold";       ///< Marks the chosen card.
inline constexpr const char* Pill = "pill";
inline constexpr const char* Shadow = "shadow"; ///< Soft; reaches 24 beyond what casts it.
inline constexpr const char* Disc = "disc";
inline constexpr const char* Ring = "ring";
inline constexpr const char* RingThin = "ring-thin";
inline constexpr const char* Glow = "glow";
inline constexpr const char* FadeRight = "fade-right"; ///< Opaque at the left, clear at the right.
inline constexpr const char* FadeUp = "fade-up";
inline constexpr const char* FadeDown = "fade-down";
inline constexpr const char* Chequers = "chequers"; ///< A strip of chequered flag that fades out leftwards.
// In their own colours.
inline constexpr const char* Coin = "coin"; ///< Gold.
inline constexpr const char* Cash = "cash";
inline constexpr const char* Token = "token"; ///< Online race credit.
} // namespace Sprites

} // namespace vx::screens
