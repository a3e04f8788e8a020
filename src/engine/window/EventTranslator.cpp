/*
 * Translates one SDL event at a time into an input event, or into nothing. SetSize has to be
 * called first and after each change of size, since positions are scaled by what it stores: the
 * mouse comes in window units, fingers as fractions of the window. Both leave as pixels, with y
 * still running down from the top as in SDL. The only state carried between events is the sizes
 * and the numbers given to the fingers that are down.
 */
#include "engine/window/EventTranslator.h"

#include <SDL.h>

namespace vx {
namespace {

using Kind = PointerEvent::Kind;

// Matched by the key's place, not by what it types. Both Enter keys give the same Key, and AC_BACK
// is Android's back button.
constexpr std::pair<SDL_Scancode, Key> NamedKeys[] = {{SDL_SCANCODE_UP, Key::eUp},
                                                      {SDL_SCANCODE_DOWN, Key::eDown},
                                                      {SDL_SCANCODE_LEFT, Key::eLeft},
                                                      {SDL_SCANCODE_RIGHT, Key::eRight},
                                                      {SDL_SCANCODE_SPACE, Key::eSpace},
                                                      {SDL_SCANCODE_RETURN, Key::eEnter},
                                                      {SDL_SCANCODE_KP_ENTER, Key::eEnter},
                                                      {SDL_SCANCODE_ESCAPE, Key::eEscape},
                                                      {SDL_SCANCODE_AC_BACK, Key::eBack},
                                                      {SDL_SCANCODE_BACKSPACE, Key::eBackspace},
                                                      {SDL_SCANCODE_DELETE, Key::eDelete},
                                                      {SDL_SCANCODE_TAB, Key::eTab},
                                                      {SDL_SCANCODE_HOME, Key::eHome},
                                                      {SDL_SCANCODE_END, Key::eEnd},
                                                      {SDL_SCANCODE_LSHIFT, Key::eLeftShift},
                                                      {SDL_SCANCODE_RSHIFT, Key::eRightShift},
                                                      {SDL_SCANCODE_LCTRL, Key::eLeftControl},
                                                      {SDL_SCANCODE_RCTRL, Key::eRightControl},
                                                      {SDL_SCANCODE_LALT, Key::eLeftAlt},
                                                      {SDL_SCANCODE_RALT, Key::eRightAlt},
                                                      {SDL_SCANCODE_0, Key::e0}};

/// A letter is the one printed on the key or, on a keyboard without Latin letters, the one usually in its place.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // On a French keyboard the key marked A sits where Q is on an American one; its symbol is a,
    // so it gives eA. Key must list its letters in a row for the sum to work.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return Key(int(Key::eA) + key.sym - SDLK_a);
    }
    // Reached when the symbol is no Latin letter: a Russian keyboard's key in the place of A gives
    // eA.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return Key(int(Key::eA) + key.scancode - SDL_SCANCODE_A);
    }
    // Taken by place, as some layouts type signs on this row without Shift. SDL numbers 0 after 9,
    // so it is in NamedKeys instead.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
        return Key(int(Key::e1) + key.scancode - SDL_SCANCODE_1);
    }
    // The number pad's digits, while it types digits rather than moves.
    if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9) {
        return Key(int(Key::e1) + key.sym - SDLK_KP_1);
    }
    // The pad's 0 also follows its 9 in SDL, outside the range above.
    if (key.sym == SDLK_KP_0) {
        return Key::e0;
    }
    const auto* named = std::ranges::find(NamedKeys, key.scancode, &std::pair<SDL_Scancode, Key>::first);
    return named != std::end(NamedKeys) ? std::optional{named->second} : std::nullopt;
}

std::optional<int> ButtonOf(const SDL_MouseButtonEvent& event) {
    switch (event.button) {
    case SDL_BUTTON_LEFT: return PointerId::LeftMouse;
    case SDL_BUTTON_RIGHT: return PointerId::RightMouse;
    case SDL_BUTTON_MIDDLE: return PointerId::MiddleMouse;
    // Side buttons give nothing, and Translate then drops the event.
    default: return std::nullopt;
    }
}

/// The sensor gives the push against gravity along the device's axes; the game wants the pull along the screen's.
TiltEvent TiltOf(const SDL_SensorEvent& event) {
    // Dividing by minus gravity turns the push into a pull in units of g: a device flat on its
    // back reads about (0, 0, 9.8) and gives (0, 0, -1).
    const Vec3 pull = Vec3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY;
    // In landscape the device's right side is up. A reading of (9.8, 0, 0) is a pull of (-1, 0,
    // 0), which the turn makes (0, -1, 0), down the screen. An unknown orientation counts as
    // upright portrait.
    switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return {{-pull.y, pull.x, pull.z}};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {{pull.y, -pull.x, pull.z}};
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {{-pull.x, -pull.y, pull.z}};
    default: return {pull};
    }
}

} // namespace

void EventTranslator::SetSize(Vec2 pixels, Vec2 units) {
    mPixels = pixels;
    // Units must not be 0 on either axis. A window of 2560 by 1440 pixels and 1280 by 720 units
    // gives 2, so a click at (100, 50) lands on pixel (200, 100).
    mPixelsPerUnit = pixels / units;
}

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = KeyOf(event.key.keysym)) {
            // Repeats of a held key are passed on, marked as such.
            return KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0};
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const std::optional<int> button = ButtonOf(event.button)) {
            const Kind what = event.type == SDL_MOUSEBUTTONDOWN ? Kind::ePress : Kind::eRelease;
            return PointerEvent{what, Vec2{event.button.x, event.button.y} * mPixelsPerUnit, *button};
        }
        break;
    case SDL_MOUSEMOTION: return PointerEvent{Kind::eMove, Vec2{event.motion.x, event.motion.y} * mPixelsPerUnit};
    // The precise values keep the fractions of a notch that smooth wheels and touchpads send.
    case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return Touch(Kind::ePress, event);
    case SDL_FINGERMOTION: return Touch(Kind::eMove, event);
    case SDL_FINGERUP: return Touch(Kind::eRelease, event);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    // Any sensor's reading is taken for an accelerometer's, so no other kind should be opened;
    // Window opens just that one.
    case SDL_SENSORUPDATE: return TiltOf(event.sensor);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            return FocusEvent{event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED};
        }
        break;
    default: break;
    }
    return std::nullopt;
}

PointerEvent EventTranslator::Touch(Kind what, const SDL_Event& event) {
    // Finds the lowest number not in use. With fingers 0 and 1 down, lifting 0 leaves 1 as it is,
    // and the next finger becomes 0.
    int free = 0;
    while (std::ranges::any_of(mFingers, [free](const auto& finger) { return finger.second == free; })) {
        ++free;
    }
    // A finger already known keeps its number, as try_emplace changes nothing then. The device's
    // id is part of the key because two devices may use the same finger id.
    const auto finger = mFingers.try_emplace({event.tfinger.touchId, event.tfinger.fingerId}, free).first;
    const PointerEvent touch{what, Vec2{event.tfinger.x, event.tfinger.y} * mPixels, finger->second};
    // Erased only after the event has been built, since that reads the number through the
    // iterator.
    if (what == Kind::eRelease) {
        mFingers.erase(finger);
    }
    return touch;
}

} // namespace vx
