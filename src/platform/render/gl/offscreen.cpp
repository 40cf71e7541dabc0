/*
 * Makes an OpenGL ES context current with no window or surface behind it, and takes it down again.
 * A failure at any step leaves context_ at EGL_NO_CONTEXT, which is what the bool test and the
 * destructor go by.
 */
#include "platform/render/gl/offscreen.h"

#include <EGL/eglext.h>

#include <stdexcept>

namespace tamrin::gl {

SurfacelessContext::SurfacelessContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (!eglInitialize(display_, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return;
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context_ != EGL_NO_CONTEXT &&
        !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        eglDestroyContext(display_, context_);
        context_ = EGL_NO_CONTEXT;
    }
}

SurfacelessContext::~SurfacelessContext() {
    if (context_ == EGL_NO_CONTEXT) return;
    // EGL puts off destroying a context while it is current, so it is let go first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglReleaseThread();
}

void useOffscreenContext() {
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) return;
    SurfacelessContext context;
    if (!context)
        throw std::runtime_error("OpenGL ES 3.0 is not available for drawing without a window");
    // Clears context_, so that the destructor of this local leaves the context current.
    context.keep();
}

}  // namespace tamrin::gl
