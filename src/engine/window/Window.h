// The game's window, with its OpenGL ES 3 context. While it is open, it is the engine's device.
#pragma once

#include "engine/input/Device.h"
#include "engine/input/InputEvent.h"

#include <memory>

struct SDL_Window;

namespace vx {

struct WindowDesc {
    std::string Title;
    int Width = 1280; ///< In the desktop's units, which a high-DPI screen fills with more pixels.
    int Height = 720;
    bool IsFullScreen = false;
};

class Window final : public Device {
public:
    /// Needs a running engine. Throws one line that says what to install or set.
    explicit Window(const WindowDesc& desc);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    /// What happened since the last call. Closing the window, SIGINT and SIGTERM ask the engine to quit.
    std::vector<InputEvent> TakeEvents();
    bool IsMinimised() const;
    /// Shows the frame that has been drawn.
    void Present();

    std::string SystemLanguage() const override;
    int MemoryMegabytes() const override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void OpenAddress(const std::string& address) override;
    void SetTextInput(bool wanted) override;
    void SetKeepAwake(bool awake) override;

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };

    glm::ivec2 PixelSize() const;

    Library mLibrary;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    std::unique_ptr<class EventTranslator> mTranslator;
};

} // namespace vx
