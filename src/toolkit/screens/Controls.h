// The themed parts that the player works. Each comment names the widget that Bind finds, and the natural size.
#pragma once

#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/Toggle.h"
#include "toolkit/screens/Basics.h"

namespace vx::screens {

struct ButtonDesc {
    Words Text{};
    std::string Icon{};      ///< A sprite beside the text: "icon:play", Sprites::Coin.
    bool IconTrails = false; ///< After the text instead of before it.
    float TextSize = 28;
    std::optional<Color> Tint{};   ///< In place of the theme's.
    Ref<Label>* Caption = nullptr; ///< Where to bind the caption.
};
/// Button, 240 by 64: yellow and slanted, for the one main action. Children lie on its face.
Node PrimaryButton(const ButtonDesc& desc, Nodes children = {});
/// Button, 240 by 64: dark and slanted.
Node SecondaryButton(const ButtonDesc& desc, Nodes children = {});
/// Button, 64 by 64: a pictogram, by its name in the icon typeface, on a rounded square.
Node IconButton(std::string_view icon, std::optional<Color> tint = {});
/// Button, 112 by 112: a pictogram on a translucent disc, for thumbs during a race.
Node RoundButton(std::string_view icon, Color accent = Theme::White);

struct TileDesc {
    Color Tint = Theme::Raised;
    float Slant = 0;
};
/// Button: a card to press, with anything on it.
Node TileButton(const TileDesc& desc, Nodes children);
/// Button: has no look of its own. Its children sink when it is pressed, and dim when it is disabled.
Node BareButton(Nodes children);
/// Button, 56 high: flat, so that a tab control can recolour it with TabColors.
Node Tab(const ButtonDesc& desc);
namespace TabColors {
inline constexpr Color Current = Color::Hex(0xD98A00);
inline constexpr Color Other = Color::Hex(0x2C364D, 0.85f);
} // namespace TabColors

/// Toggle, 80 by 48: a sliding switch.
Node Switch(bool on = false);
/// Toggle, 48 by 48.
Node CheckBox(bool on = false);
/// Slider, 280 by 48.
Node SliderBar(float value = 0.5f, int steps = 0);
/// PopupList, 280 by 56. The items are separated by ';'.
Node Dropdown(const Words& items);

struct InputDesc {
    Words Placeholder{};
    size_t MaxLength = 64;
    TextStyle Style = Styles::Caption.Sized(28);
    Ref<Label>* Caption = nullptr; ///< Where to bind the label that shows the text.
};
/// TextInput, 360 by 64.
Node InputField(const InputDesc& desc = {});

struct MeterDesc {
    Color Tint = Theme::Yellow;
    float Value = 0;
    float Slant = 0;
    Ref<Sprite>* Foreground = nullptr; ///< Where to bind the filled sprite.
};
/// ProgressBar, 12 high.
Node Bar(const MeterDesc& desc = {});
/// Sprite, 96 by 96: a ring that fills clockwise, over a faint track.
Node RingMeter(const MeterDesc& desc = {});

struct ListDesc {
    bool Vertical = false;
    float Gap = 16;
    /// Built among the items but not laid out, in front of them: a highlight that is moved to an item's position.
    Nodes Overlays{};
    Ref<ScrollView>* View = nullptr; ///< Where to bind the scroll view.
};
/// Widget: a window on items that each have a size along the list. Under it lies the ScrollView, whose first child
/// holds the items, the first of them at its origin.
Node ScrollList(const ListDesc& desc, Nodes items);

} // namespace vx::screens
