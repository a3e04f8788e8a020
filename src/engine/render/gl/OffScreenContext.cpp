#include "engine/render/gl/OffScreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <array>
#include <stdexcept>

namespace vx::Gl {

OffScreenContext::OffScreenContext()
    : mDisplay(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    if (mDisplay != EGL_NO_DISPLAY && eglInitialize(mDisplay, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        constexpr std::array<EGLint, 3> Wanted{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        mContext = eglCreateContext(mDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Wanted.data());
    }
    if (mContext == EGL_NO_CONTEXT || !eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext)) {
        throw std::runtime_error(
            "cannot draw off screen with OpenGL ES 3: install libegl-mesa0, libgles2 and libgl1-mesa-dri");
    }
}

OffScreenContext::~OffScreenContext() {
    eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(mDisplay, mContext);
    // The display stays up: it belongs to the whole process, and the next context needs no new start of the driver.
}

} // namespace vx::Gl
