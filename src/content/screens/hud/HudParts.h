// The parts that a race HUD is put together from, in either layout.
#pragma once

#include "foundation/config/Game.h"
#include "game/hud/UIManager.h"
#include "game/hud/controls/UIEventForwarder.h"
#include "toolkit/screens/Kit.h"
#include "ui/output/OutputNode.h"

namespace vx::screens::hud {

using Channel = OutputManager::EOutputChannel;

/// The HUD that is being built.
struct Host {
    Object& Root; ///< It stays active, so the controllers go on it.
    UIManager& Hud;
    UIEventForwarder& Events;
    bool IsPortrait;
    /// The player has a keyboard: the controls are small, and name their keys.
    bool HasKeys;
};

inline constexpr float Edge = 16;
/// The plates that the read-outs stand on.
inline constexpr Color Smoke = Color::Hex(0x080B12, 0.74f);
inline constexpr TextStyle Figures{.Face = Typeface::eBoldItalic, .Size = 32, .Fit = Overflow::eOneLine};

/// For Node::Then: a channel's values go to the label, in that format, or to a named setter.
Node::Step Shows(Channel channel, std::string format = "0");
Node::Step Feeds(Channel channel, std::string component, std::string setter);
/// Label: the player's unit of speed or of distance.
Node Unit(bool isSpeed, const TextStyle& style, Vec2 alignment);
/// Sprite, `side` across: a key of the keyboard.
Node KeyCap(const std::string& key, float side = 24);

// Readouts.cpp
Node LeftGauges(const Host& host);
Nodes RacePopUps(const Host& host);
// RevCounter.cpp
Node RightGauges(const Host& host);
// ProgressPanel.cpp
Nodes ProgressPanel(const Host& host);
// DrivingControls.cpp
Nodes DrivingControls(const Host& host);
// CrashOverlays.cpp
Nodes CrashOverlays(const Host& host);
// Offers.cpp
Nodes Offers(const Host& host);
// PauseScreen.cpp
Nodes PauseScreen(const Host& host);
// Tutorials.cpp. AddTutorial comes before the other parts, which tell it of their buttons.
void AddTutorial(const Host& host);
Node Tutorial(const Host& host);
/// For Node::Then: the tutorial hides the node until that step, or until its end.
enum class Lesson { eThrottle, eBrake, eNitro, eHorn, eCamera, eEnd };
Node::Step TaughtAt(const Host& host, Lesson lesson);

} // namespace vx::screens::hud
