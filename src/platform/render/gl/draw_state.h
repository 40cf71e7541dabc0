#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/gl/objects.h"
#include "platform/render/gl/shader.h"

namespace tamrin::gl {

/// Everything, besides the values of uniforms and the contents of buffers and textures, that a
/// draw with the current state hands the driver: what a driver may compile a shader for. Another
/// context that draws with an equal state compiles the same shaders.
struct DrawState {
    /// A texture that a sampler reads: its shape, and how it is sampled.
    struct Texture {
        GLint unit, format, width, height, levels;
        std::array<GLint, 6> parameters;  ///< as kSamplerParameters in draw_state.cpp
        // clang-tidy takes the zero that a defaulted comparison is measured against for a pointer.
        auto operator<=>(const Texture&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    struct Attribute {
        GLint index, components, type, normalized, integer, stride;
        std::intptr_t offset;
        auto operator<=>(const Attribute&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    struct Sampler {
        std::string name;
        GLint unit;
        auto operator<=>(const Sampler&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    struct Block {
        std::string name;
        GLint binding, size;
        auto operator<=>(const Block&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    std::string vertexSource, fragmentSource;
    std::vector<Sampler> samplers;
    std::vector<Block> blocks;
    std::vector<Texture> textures;
    std::vector<Attribute> attributes;
    GLint colourFormat = 0, depthFormat = 0;  ///< of the bound framebuffer; 0 for none
    std::array<GLint, 4> switches{};          ///< as kSwitches in draw_state.cpp
    std::array<GLint, 6> blending{};          ///< functions and equations
    std::array<GLint, 4> colourMask{};
    GLint depthFunction = 0, depthWrite = 0;
    GLenum indexType = GL_UNSIGNED_INT;

    auto operator<=>(const DrawState&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// The state that a draw of triangles with `indexType` indices would now have. Nothing when it
/// cannot be told, such as for the window's own framebuffer, or for a program that linkProgram
/// did not make.
std::optional<DrawState> currentDrawState(GLenum indexType);
/// The same for a current program built from `sources`, wherever it came from.
std::optional<DrawState> currentDrawState(GLenum indexType, const ProgramSources& sources);

/// Makes a state current in this context: a program built from the same sources, and stand-ins of
/// the same shapes for its textures, target and buffers. For as long as it lives.
class StandIns {
public:
    explicit StandIns(const DrawState& state);
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;
    ~StandIns();

    /// False where the sources do not build here, and nothing was set.
    bool ready() const { return program_.has_value(); }

private:
    std::optional<Program> program_;
    std::vector<Buffer> blocks_;
    Framebuffer framebuffer_;
    Texture colour_, depth_;
    std::vector<Texture> textures_;
    VertexArray layout_;
    std::array<Buffer, 2> vertices_;
};

/// Draws with `state`'s stand-ins a triangle that covers no pixel, and lets them go again, so that
/// the driver compiles what it would for the real draw.
void drawAlike(const DrawState& state);

}  // namespace tamrin::gl
