// What the player did since the last frame. The window makes these from the real devices, the runner from a script.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vx {

// clang-format off
enum class Key {
    eA, eB, eC, eD, eE, eF, eG, eH, eI, eJ, eK, eL, eM, eN, eO, eP, eQ, eR, eS, eT, eU, eV, eW, eX, eY, eZ,
    e0, e1, e2, e3, e4, e5, e6, e7, e8, e9,
    eUp, eDown, eLeft, eRight, eSpace, eEnter, eEscape, eBackspace, eDelete, eTab, eHome, eEnd,
    eLeftShift, eRightShift, eLeftControl, eRightControl, eLeftAlt, eRightAlt,
    eCount,
    eBack = eEscape,
};
// clang-format on

/// From an enumerator's name without its "e": "W", "Up", "Escape".
std::optional<Key> KeyByName(std::string_view name);

/// The mouse's buttons are pointers below 0, and fingers count from 0.
namespace PointerId {
inline constexpr int LeftMouse = -1;
inline constexpr int RightMouse = -2;
inline constexpr int MiddleMouse = -3;
} // namespace PointerId

struct KeyEvent {
    Key Which;
    bool IsDown;
    bool IsRepeat = false;
};

struct PointerEvent {
    enum class Kind { ePress, eMove, eRelease };

    Kind What;
    Vec2 Position;                 ///< Pixels from the window's top left corner, y downwards.
    int Id = PointerId::LeftMouse; ///< A move of the mouse has the left button's id, whichever buttons are down.
};

struct WheelEvent {
    Vec2 Notches; ///< +y is away from the player.
};

struct TextEvent {
    std::string Text; ///< UTF-8.
};

struct TiltEvent {
    Vec3 Acceleration; ///< In g, along the screen's axes.
};

struct ResizeEvent {
    int Width, Height; ///< Pixels.
};

struct FocusEvent {
    bool HasFocus;
};

using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, TextEvent, TiltEvent, ResizeEvent, FocusEvent>;

} // namespace vx
