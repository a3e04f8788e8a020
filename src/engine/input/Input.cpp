/*
 * Folds a frame's events into one State that the query functions read. BeginFrame clears what
 * belongs to the last frame, then passes each event to Accept, which records it and hands it to
 * the Apply for its type. Losing focus feeds made-up releases back through Accept, so they show in
 * Events like real ones. Held keys, live pointers, the mouse position and the acceleration carry
 * over between frames.
 */
#include "engine/input/Input.h"

#include "engine/input/Screen.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <limits>

namespace vx {

std::optional<Key> KeyByName(std::string_view name) {
    constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The order here and in Characters must match Key, because an index becomes the key's value:
    // "C" is Key(2) and "Left" is eUp + 2. The assertion below checks only the count, not the
    // order.
    constexpr std::string_view Names[] = {
        "Up",  "Down", "Left", "Right",     "Space",      "Enter",       "Escape",       "Backspace", "Delete",
        "Tab", "Home", "End",  "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt",   "RightAlt"};
    static_assert(Characters.size() + std::size(Names) == size_t(Key::eCount));

    // The size test matters, since find would also accept an empty name or a run such as "AB".
    if (name.size() == 1 && Characters.find(name) != std::string_view::npos) {
        return Key(Characters.find(name));
    }
    const auto* found = std::ranges::find(Names, name);
    return found == std::end(Names) ? std::nullopt : std::optional(Key(int(Key::eUp) + (found - Names)));
}

namespace Input {

namespace {

using KeySet = std::bitset<size_t(Key::eCount)>;

struct State {
    KeySet Held, WentDown, WentUp;
    std::array<uint8_t, size_t(Key::eCount)> Presses{};
    std::vector<Pointer> Pointers;
    Vec2 Mouse{0};
    Vec2 Wheel{0};
    Vec3 Acceleration{0};
    std::vector<InputEvent> Events;
};
State gState;

// Declared early because Accept and the FocusEvent overload call each other.
void Accept(const InputEvent& event);

void Apply(const KeyEvent& event) {
    const auto key = size_t(event.Which);
    // Only a change counts, so a repeated down event for a held key adds no press. Down, up and
    // down again within one frame gives two presses and sets both WentDown and WentUp. The count
    // stops at 255 instead of wrapping to 0.
    if (gState.Held[key] != event.IsDown) {
        gState.Held[key] = event.IsDown;
        (event.IsDown ? gState.WentDown : gState.WentUp).set(key);
        if (event.IsDown && gState.Presses[key] < std::numeric_limits<uint8_t>::max()) {
            ++gState.Presses[key];
        }
    }
}

void Apply(const PointerEvent& event) {
    const Vec2 position = ToScreenSpace(event.Position);
    const bool isMouse = event.Id < 0;
    if (isMouse) {
        gState.Mouse = position;
    }
    bool isKnown = false;
    for (Pointer& pointer : gState.Pointers) {
        // A mouse event moves every live mouse pointer, whatever its Id, while a touch moves only
        // its own. Ended pointers are passed over, so an Id pressed again in the frame of its
        // release gets a new entry.
        if (pointer.Ended || (isMouse ? pointer.IsTouch() : pointer.Id != event.Id)) {
            continue;
        }
        // Added up, because several moves may arrive within one frame.
        pointer.Delta += position - pointer.Position;
        pointer.Position = position;
        if (pointer.Id == event.Id) {
            isKnown = true;
            pointer.Ended = event.What == PointerEvent::Kind::eRelease;
        }
    }
    if (event.What == PointerEvent::Kind::ePress && !isKnown) {
        gState.Pointers.push_back({.Id = event.Id, .Position = position, .Began = true});
    }
}

void Apply(const WheelEvent& event) { gState.Wheel += event.Notches; }
void Apply(const TextEvent& /*event*/) {}
void Apply(const TiltEvent& event) { gState.Acceleration = event.Acceleration; }
void Apply(const ResizeEvent& event) { Screen::SetSize(event.Width, event.Height); }

// The releases of whatever is down would go to another window, so they are made up here.
void Apply(const FocusEvent& event) {
    if (event.HasFocus) {
        return;
    }
    for (size_t key = 0; key < gState.Held.size(); ++key) {
        if (gState.Held[key]) {
            Accept(KeyEvent{Key(key), false});
        }
    }
    // Loops over a copy, as each Accept changes the pointers in the state.
    for (const Pointer& pointer : std::vector(gState.Pointers)) {
        if (!pointer.Ended) {
            // The flip of y is its own inverse.
            Accept(PointerEvent{PointerEvent::Kind::eRelease, ToScreenSpace(pointer.Position), pointer.Id});
        }
    }
}

void Accept(const InputEvent& event) {
    gState.Events.push_back(event);
    // Visits the parameter and not the stored element: a FocusEvent calls Accept again, which can
    // grow Events and move its elements.
    std::visit([](const auto& each) { Apply(each); }, event);
}

} // namespace

// WentDown is included so that a key tapped and released within one frame still reads as held for
// that frame.
bool IsHeld(Key key) { return gState.Held[size_t(key)] || WentDown(key); }
bool WentDown(Key key) { return gState.WentDown[size_t(key)]; }
int Presses(Key key) { return gState.Presses[size_t(key)]; }
bool WentUp(Key key) { return gState.WentUp[size_t(key)]; }
bool AnyKeyWentDown() { return gState.WentDown.any(); }
const std::vector<Pointer>& Pointers() { return gState.Pointers; }
int TouchCount() { return int(std::ranges::count_if(gState.Pointers, &Pointer::IsTouch)); }
Vec2 MousePosition() { return gState.Mouse; }
Vec2 WheelNotches() { return gState.Wheel; }
Vec3 Acceleration() { return gState.Acceleration; }
const std::vector<InputEvent>& Events() { return gState.Events; }
// Turns y measured from the top into y from the bottom: at height 720, 100 becomes 620. It uses
// the present height, so a resize affects the events after it.
Vec2 ToScreenSpace(Vec2 windowPosition) { return {windowPosition.x, float(Screen::Height()) - windowPosition.y}; }

void Reset() { gState = {}; }

// The events must not be a view of Events(), which is emptied before they are read.
void BeginFrame(std::span<const InputEvent> events) {
    gState.WentDown.reset();
    gState.WentUp.reset();
    gState.Presses.fill(0);
    gState.Wheel = Vec2{0};
    gState.Events.clear();
    // A released pointer stays listed with Ended set for the rest of its frame, and TouchCount
    // still includes it; it goes here, at the start of the next.
    std::erase_if(gState.Pointers, [](const Pointer& pointer) { return pointer.Ended; });
    for (Pointer& pointer : gState.Pointers) {
        pointer.Began = false;
        pointer.Delta = Vec2{0};
    }
    for (const InputEvent& event : events) {
        Accept(event);
    }
}

} // namespace Input
} // namespace vx
