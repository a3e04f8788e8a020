// Keys, pointers, typing, tilt and the window, sent in where a player's input goes.
#include "drive/Session.h"
#include "engine/input/Device.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace vx::Drive {

namespace {

// Turns script commands into input events for the session. Deliver is the common path: it starts
// the session, sends one event and runs one frame, so the next command already sees the effect.
// UseKeys differs in sending a whole burst before its single frame, and the language command sets
// a field of the device without any event or frame. Key names are looked up before anything is
// sent, so an unknown one stops the command with no key touched.
void Deliver(Session& session, InputEvent event) {
    session.Start();
    session.Send(std::move(event));
    session.Frame();
}

Key KeyNamed(const std::string& name) {
    const std::optional<Key> key = KeyByName(name);
    if (!key) {
        throw ScriptError("there is no key named \"" + name + '"');
    }
    return *key;
}

void UseKey(Session& session, const Words& words) {
    const Key key = KeyNamed(words[1]);
    if (words[0] == "repeat") {
        // What the keyboard sends while the key is held.
        return Deliver(session, KeyEvent{key, true, true});
    }
    if (words[0] != "down" && words[0] != "up" && words[0] != "press") {
        throw ScriptError("usage: key down|up|press|repeat NAME");
    }
    Deliver(session, KeyEvent{key, words[0] != "up"});
    // A press is two events with a frame after each, so the game sees the key held for one frame.
    // If that frame made the engine quit, the release is not sent.
    if (words[0] == "press" && !Engine::IsQuitRequested()) {
        Deliver(session, KeyEvent{key, false});
    }
}

/// As fast a burst as a keyboard can send: each key goes down, types its character if it has one, and comes up, in its
/// turn, all before one frame.
void UseKeys(Session& session, const Words& words) {
    std::vector<Key> keys;
    // Converts all the names first, so a wrong last name does not leave half a burst behind.
    std::ranges::transform(words, std::back_inserter(keys), KeyNamed);
    session.Start();
    for (size_t each = 0; each < keys.size(); ++each) {
        session.Send(KeyEvent{keys[each], true});
        // A name of one character also types it, in lower case: "A" types "a", while a longer name
        // types nothing. The cast is needed because std::tolower is undefined for negative values.
        if (words[each].size() == 1) {
            session.Send(TextEvent{std::string(1, char(std::tolower(static_cast<unsigned char>(words[each][0]))))});
        }
        session.Send(KeyEvent{keys[each], false});
    }
    session.Frame();
}

Vocabulary::Command PointerCommand(const std::string& name, PointerEvent::Kind kind) {
    // The kind is captured by value, as the command outlives this call. With no third word the
    // pointer is the left mouse button; "press 100 200 1" uses pointer 1 instead.
    return {2, 3, name + " X Y [FINGER]", [kind](Session& session, const Words& words) {
                const int id = words.size() > 2 ? ToInt(words[2]) : PointerId::LeftMouse;
                Deliver(session, PointerEvent{kind, {ToFloat(words[0]), ToFloat(words[1])}, id});
            }};
}

const Topic Devices([](Vocabulary& words) {
    auto& commands = words.Commands;
    commands["key"] = {2, 2, "key down|up|press|repeat NAME", UseKey};
    commands["keys"] = {1, 64, "keys NAME...", UseKeys};
    commands["press"] = PointerCommand("press", PointerEvent::Kind::ePress);
    commands["move"] = PointerCommand("move", PointerEvent::Kind::eMove);
    commands["release"] = PointerCommand("release", PointerEvent::Kind::eRelease);
    // The notches go into the second component, and the first stays 0.
    commands["wheel"] = {1, 1, "wheel NOTCHES", [](Session& s, const Words& w) {
                             Deliver(s, WheelEvent{{0, ToFloat(w[0])}});
                         }};
    commands["type"] = {1, 1, "type \"TEXT\"", [](Session& s, const Words& w) { Deliver(s, TextEvent{w[0]}); }};
    commands["tilt"] = {3, 3, "tilt X Y Z", [](Session& s, const Words& w) {
                            Deliver(s, TiltEvent{{ToFloat(w[0]), ToFloat(w[1]), ToFloat(w[2])}});
                        }};
    commands["resize"] = {1, 1, "resize WxH", [](Session& s, const Words& w) {
                              const auto [width, height] = ToSize(w[0]);
                              Deliver(s, ResizeEvent{width, height});
                          }};
    commands["focus"] = {1, 1, "focus on|off",
                         [](Session& s, const Words& w) { Deliver(s, FocusEvent{ToSwitch(w[0])}); }};
    commands["language"] = {1, 1, "language TAG", [](Session&, const Words& w) { Device::Current().Language = w[0]; }};

    words.Keys["device.clipboard"] = [](Session&) { return Device::Current().Clipboard(); };
    // Gives the latest address only, or "none" before the first.
    words.Keys["device.opened"] = [](Session&) {
        const std::vector<std::string>& opened = Device::Current().OpenedAddresses;
        return opened.empty() ? "none" : opened.back();
    };
});

} // namespace
} // namespace vx::Drive
