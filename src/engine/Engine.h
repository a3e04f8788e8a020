// The engine: it opens a profile, and runs one frame for each call. There is one at a time.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class Device;

/// Tells the game's save from a file that only looks like it. Without one, any file of the save's shape is the save.
struct SaveCheck {
    /// The keys that every save of the game holds from its first frame on.
    std::vector<std::string> Marks;
    /// Whether a stored value reads as the game wrote it under its key: given its text, or none for a number. A file
    /// with one that does not is not the game's save. Asked for every value of a file, on the disk's thread too, so it
    /// must be cheap and safe on any thread.
    std::function<bool(std::string_view key, std::optional<std::string_view> text)> IsAsWritten;
    /// Whether a stored value has the form that the game gives it under its key, whatever key the save was enciphered
    /// with. A file whose values all have it, with every mark, held a game, and is never thrown away while another key
    /// could read it. The same demands as IsAsWritten.
    std::function<bool(std::string_view key, std::optional<std::string_view> text)> HasWrittenForm;
};

struct EngineDesc {
    std::filesystem::path ProfileFolder;
    std::vector<std::string> Settings; ///< "KEY=VALUE", applied over the profile's settings.toml.
    uint64_t Seed = 1;
    DateTime StartTime{1767268800}; ///< UTC; noon on 2026-01-01.
    int Width = 1280;
    int Height = 720;
    std::string LaunchAddress; ///< The link that the game was started with, if any.
    SaveCheck Save;            ///< What tells the game's save from other files.
};

class Engine {
public:
    /// Throws for bad settings or a profile in use.
    explicit Engine(const EngineDesc& desc);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tells the components, destroys every object and saves the preferences.
    ~Engine();

    /// Moves the game on by one frame. Drawing and mixing come afterwards, and only read.
    void Frame(float realSeconds, std::span<const InputEvent> events = {});
    /// Replaces the windowless device; null brings it back.
    static void SetDevice(Device* device);

    static void RequestQuit();
    static bool IsQuitRequested();
    static const std::string& LaunchAddress();

    /// Stops game time, and the hooks, routines, tweens and input of every object that does not run while held, as a
    /// full-screen ad does. Holds nest.
    static void HoldFrames();
    static void ReleaseFrames();
    static bool AreFramesHeld();

    /// Fires early in every frame, held or not: the place to pump sockets and deliver answers.
    static Event<>& OnFrameBegin();
    /// Runs when this engine shuts down, after its objects are gone, latest first: the place to reset static state.
    static void AtShutdown(Action action);
};

} // namespace vx
