/*
 * Ties the life of an OpenGL name to a C++ object: Handle creates the name in its constructor and
 * deletes it in its destructor, through the functions of its Kind. Both act on the current
 * context, so a handle needs its own context current at either end. Handles move but do not copy,
 * and 0 marks one with nothing to delete.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace tamrin::gl {

/// Owns the name of one OpenGL object.
template <class Kind>
class Handle {
public:
    Handle() { Kind::create(name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    // Swaps, so the name held here until now is deleted when `other` dies, not at once.
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() {
        if (name_ != 0) Kind::destroy(name_);
    }
    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

struct BufferKind {
    static void create(GLuint& name) { glGenBuffers(1, &name); }
    static void destroy(GLuint name) { glDeleteBuffers(1, &name); }
};
struct VertexArrayKind {
    static void create(GLuint& name) { glGenVertexArrays(1, &name); }
    static void destroy(GLuint name) { glDeleteVertexArrays(1, &name); }
};
struct TextureKind {
    static void create(GLuint& name) { glGenTextures(1, &name); }
    static void destroy(GLuint name) { glDeleteTextures(1, &name); }
};
struct FramebufferKind {
    static void create(GLuint& name) { glGenFramebuffers(1, &name); }
    static void destroy(GLuint name) { glDeleteFramebuffers(1, &name); }
};
/// Lets go of what linkProgram kept of it (shader.cpp).
void forgetSources(GLuint program);
struct ProgramKind {
    static void create(GLuint& name) { name = glCreateProgram(); }
    static void destroy(GLuint name) {
        // The driver may give a deleted name to a later program, which must not find these
        // sources.
        forgetSources(name);
        glDeleteProgram(name);
    }
};

using Buffer = Handle<BufferKind>;
using VertexArray = Handle<VertexArrayKind>;
using Texture = Handle<TextureKind>;
using Framebuffer = Handle<FramebufferKind>;
using Program = Handle<ProgramKind>;

}  // namespace tamrin::gl
