#include "platform/render/gl/shader.h"

#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace tamrin::gl {
namespace {

constexpr std::string_view kHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

using InfoLog = std::array<char, 2048>;

/// Kept so that another context can build the same program; the driver lets go of its copy. A
/// program's name means something only in its own context, and each thread has a context of its
/// own, so each thread keeps its own.
std::unordered_map<GLuint, ProgramSources>& sources() {
    thread_local std::unordered_map<GLuint, ProgramSources> byProgram;
    return byProgram;
}

std::string fullSource(std::string_view prelude, std::string_view body) {
    std::string source(kHeader);
    return source.append(prelude).append(body);
}

void attachStage(GLuint program, GLenum stage, const std::string& source) {
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // lives on for as long as it is attached

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

Program linkSources(const ProgramSources& sources) {
    Program program;
    attachStage(program, GL_VERTEX_SHADER, sources.vertex);
    attachStage(program, GL_FRAGMENT_SHADER, sources.fragment);
    glLinkProgram(program);
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) glDetachShader(program, stage);  // frees its parsed source

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

Program linkProgram(std::string_view prelude, std::string_view vertex, std::string_view fragment) {
    ProgramSources full{fullSource(prelude, vertex), fullSource(prelude, fragment)};
    Program program = linkSources(full);
    sources()[program] = std::move(full);
    return program;
}

const ProgramSources* sourcesOf(GLuint program) {
    const auto found = sources().find(program);
    return found == sources().end() ? nullptr : &found->second;
}

void forgetSources(GLuint program) { sources().erase(program); }

void setSampler(GLuint program, const char* name, int unit) {
    glUniform1i(glGetUniformLocation(program, name), unit);
}

}  // namespace tamrin::gl
