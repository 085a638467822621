/*
 * Makes an OpenGL ES 3 context current on the calling thread with no window or surface, so drawing
 * has to go to framebuffer objects. The constructor either ends with a current context or throws.
 */
#include "engine/render/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace wick::render {

struct OffscreenContext::Handles {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

OffscreenContext::OffscreenContext() : handles_(std::make_unique<Handles>()) {
    auto& [display, context] = *handles_;
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    // If an earlier step failed, the context is still EGL_NO_CONTEXT, so this one test covers them
    // all.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error("Cannot draw off screen: no OpenGL ES 3 driver (libegl-mesa0, libgl1-mesa-dri)");
}

// The display stays initialised: it is shared by the whole process, and loading its driver again is slow.
OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context for as long as it is current, so it is released first.
    eglMakeCurrent(handles_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(handles_->display, handles_->context);
}

}  // namespace wick::render
