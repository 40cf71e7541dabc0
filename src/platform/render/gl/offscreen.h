#pragma once

#define EGL_NO_X11
#include <EGL/egl.h>

namespace tamrin::gl {

/// A context that needs no display and shares nothing with any other, current on the thread that
/// made it for as long as it lives.
class SurfacelessContext {
public:
    SurfacelessContext();
    SurfacelessContext(const SurfacelessContext&) = delete;
    SurfacelessContext& operator=(const SurfacelessContext&) = delete;
    ~SurfacelessContext();

    /// False where none could be had.
    explicit operator bool() const { return context_ != EGL_NO_CONTEXT; }
    /// Leaves it current for the rest of the process.
    void keep() { context_ = EGL_NO_CONTEXT; }

private:
    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

/// Makes current a context that needs no display; it lasts as long as the process. Throws
/// std::runtime_error if there is none to be had.
void useOffscreenContext();

}  // namespace tamrin::gl
