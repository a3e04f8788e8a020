/*
 * Opens an SDL window with an OpenGL ES 3 context and serves as the engine's device: events,
 * presenting, clipboard, language and the like. Library starts and ends SDL; the window's
 * constructor creates the context, fills in Screen and registers with the Engine, and the
 * destructor withdraws. Each TakeEvents call passes the current sizes to the translator and then
 * empties SDL's queue through it.
 */
#include "engine/window/Window.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/window/EventTranslator.h"

#include <SDL.h>
#include <cstdlib>
#include <stdexcept>

namespace vx {
namespace {

constexpr int DepthBits = 24;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void OpenAccelerometer() {
    // Without the sensor subsystem the loop does not run. The first accelerometer that opens is
    // enough; its readings then arrive as events.
    for (int i = 0; SDL_WasInit(SDL_INIT_SENSOR) != 0 && i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) {
            return;
        }
    }
}

} // namespace

Window::Library::Library() {
    // Left to itself without a display, SDL settles for a window that nobody can see.
    if (!IsSet("SDL_VIDEODRIVER")) {
        // The hint has to precede SDL_Init, which picks the driver. With a Wayland display, X11 is
        // still tried first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Otherwise SDL would report touches as mouse events too, and one tap would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise keep the screen awake from the start; SetKeepAwake does so on demand.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(
            fmt::format("cannot open a display ({}): set DISPLAY or WAYLAND_DISPLAY", SDL_GetError()));
    }
    SDL_InitSubSystem(SDL_INIT_SENSOR); // Without it there is just no tilt.
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(const WindowDesc& desc)
    : mWindow(nullptr, SDL_DestroyWindow), mContext(nullptr, SDL_GL_DeleteContext),
      mTranslator(std::make_unique<EventTranslator>()) {
    // The attributes apply to windows and contexts created afterwards, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (desc.IsFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    mWindow.reset(SDL_CreateWindow(desc.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc.Width,
                                   desc.Height, flags));
    // Without a window there is no context either, so the one test below covers both failures.
    mContext.reset(mWindow ? SDL_GL_CreateContext(mWindow.get()) : nullptr);
    if (!mContext) {
        throw std::runtime_error(
            fmt::format("cannot draw with OpenGL ES 3 ({}): install libgles2 and libgl1-mesa-dri", SDL_GetError()));
    }
    if (SDL_GL_SetSwapInterval(-1) != 0) { // A late frame is shown at once, where the driver can.
        SDL_GL_SetSwapInterval(1);
    }
    // SDL may begin with text input on; it should run only between calls of SetTextInput.
    SDL_StopTextInput();
    OpenAccelerometer();

    Screen::SetSize(PixelSize().x, PixelSize().y);
    // If the display does not tell its density, Screen keeps the value it had.
    if (float dpi = 0;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(mWindow.get()), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        Screen::SetDpi(dpi);
    }
    // Comes last, so a constructor that throws leaves no dead device registered.
    Engine::SetDevice(this);
}

// Runs before the members are destroyed, so the engine lets go of the device while the window
// still exists.
Window::~Window() { Engine::SetDevice(nullptr); }

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(mWindow.get(), &size.x, &size.y);
    // Never below 1 on either axis, whatever SDL reports.
    return glm::max(size, 1);
}

std::vector<InputEvent> Window::TakeEvents() {
    // Pumping first brings the window's size up to date before it is read.
    SDL_PumpEvents();
    std::vector<InputEvent> events;
    const glm::ivec2 pixels = PixelSize();
    if (pixels != glm::ivec2{Screen::Width(), Screen::Height()}) {
        // Goes ahead of the other events, whose positions are already scaled to the new size.
        // Screen is not changed here, so the event comes again at each call until Screen matches.
        events.emplace_back(ResizeEvent{pixels.x, pixels.y});
    }
    glm::ivec2 units;
    SDL_GetWindowSize(mWindow.get(), &units.x, &units.y);
    // At least 1 unit, because the translator divides by it.
    mTranslator->SetSize(pixels, glm::max(units, 1));
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            // Quitting goes straight to the engine and the rest of the queue is still read.
            Engine::RequestQuit();
        } else if (std::optional<InputEvent> translated = mTranslator->Translate(event)) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

bool Window::IsMinimised() const { return (SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Present() { SDL_GL_SwapWindow(mWindow.get()); }

std::string Window::SystemLanguage() const {
    // SDL lists the preferred locales in order and ends the list with a null language, so an empty
    // list is caught below. The list is freed as a whole.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) {
        return Language;
    }
    // "pt" with "BR" gives "pt-BR"; "de" without a country gives "de".
    return first->country ? fmt::format("{}-{}", first->language, first->country) : first->language;
}

int Window::MemoryMegabytes() const { return SDL_GetSystemRAM(); }

std::string Window::Clipboard() const {
    // SDL hands over a copy that the caller must free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Window::OpenAddress(const std::string& address) {
    // A failure is only logged; the caller does not learn of it.
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    }
}

void Window::SetTextInput(bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }

void Window::SetKeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

} // namespace vx
