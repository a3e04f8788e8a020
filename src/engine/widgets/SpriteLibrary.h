// Every sprite, by name. A sprite is drawn by code when first shown, at the size at which it is shown.
//
//     SpriteLibrary::Add("lamp", {.Size = {32, 32}, .Draw = [](Canvas& canvas) {
//         canvas.Circle({16, 16}, 15).Fill(Colors::White);
//     }});
//
// Draw in white wherever one tint will do: such sprites share one texture, and so one draw call, with all text.
#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

class Canvas;
class Texture;

struct SpriteDesc {
    Vec2 Size{64}; ///< The natural size in root units, in which Draw works, from the top left with y down.
    /// The width of the left and right, and the height of the top and bottom, that do not stretch.
    Vec2 Border{0};
    bool Stretches = false; ///< Has no proportions to keep: a plain colour, a gradient.
    bool IsOpaque = false;  ///< Fills the whole of its rectangle, with no pixel that lets anything through.
    std::function<void(Canvas&)> Draw{};
    /// In place of Draw: a ready texture, asked for whenever the sprite is drawn.
    std::function<std::shared_ptr<Texture>()> Source{};
    std::optional<Glyph> Icon{}; ///< In place of either: a pictogram.
};

namespace SpriteLibrary {

/// Starts the name of a pictogram of the icon typeface: "icon:settings".
inline constexpr std::string_view IconPrefix = "icon:";

/// Lasts for the life of the process. The first sprite of a name stays, so a screen may add its own at every build.
void Add(const std::string& name, SpriteDesc desc);
/// Makes a second name show an existing sprite or icon.
void AddAlias(const std::string& name, const std::string& original);
/// Sprites whose names begin with the prefix, made by the maker from the rest of the name when first asked for: nothing
/// for a rest that it cannot read. The first maker of a prefix stays.
void AddFamily(const std::string& prefix, std::function<std::optional<SpriteDesc>(std::string_view rest)> maker);
/// Null for an unknown name.
const SpriteDesc* Find(const std::string& name);

} // namespace SpriteLibrary
} // namespace vx
