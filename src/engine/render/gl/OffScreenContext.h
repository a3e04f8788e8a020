// An OpenGL ES 3 context that needs no display. It is current for as long as it lives.
#pragma once

namespace vx::Gl {

class OffScreenContext {
public:
    /// Throws one line that says what to install.
    OffScreenContext();
    OffScreenContext(const OffScreenContext&) = delete;
    OffScreenContext& operator=(const OffScreenContext&) = delete;
    ~OffScreenContext();

private:
    void* mDisplay = nullptr;
    void* mContext = nullptr;
};

} // namespace vx::Gl
