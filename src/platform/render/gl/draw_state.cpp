/*
 * Records what the current context would draw with, and makes a tiny draw from such a record that
 * leads a driver to compile the same shaders. `currentDrawState` fills the record through the
 * `read` functions and gives none where something cannot be copied. `drawAlike` goes the other
 * way: `StandIns` rebuilds the program and binds small substitutes for its buffers, textures and
 * target, then three indices are drawn. Both directions walk the same constant arrays, so the
 * position of a value in the record is its meaning.
 */
#include "platform/render/gl/draw_state.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "platform/render/gl/render_target.h"
#include "platform/render/gl/shader.h"

namespace tamrin::gl {
namespace {

// `readTexture` stores the values in this order and `texturesAlike` sets them by the same index,
// so both follow a change made here.
constexpr std::array<GLenum, 6> kSamplerParameters{
    GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER,   GL_TEXTURE_WRAP_S,
    GL_TEXTURE_WRAP_T,     GL_TEXTURE_COMPARE_MODE, GL_TEXTURE_COMPARE_FUNC};
/// Culling, facing, offsets and scissors are left out: they change how triangles are set up, not
/// what is compiled, and taking them in would only tell apart states that compile alike.
constexpr std::array<GLenum, 4> kSwitches{GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST,
                                          GL_SAMPLE_ALPHA_TO_COVERAGE};
// The order is that of the arguments in `setFixedFunctions`: the first four go to
// `glBlendFuncSeparate`, the last two to `glBlendEquationSeparate`.
constexpr std::array<GLenum, 6> kBlending{GL_BLEND_SRC_RGB,      GL_BLEND_DST_RGB,
                                          GL_BLEND_SRC_ALPHA,    GL_BLEND_DST_ALPHA,
                                          GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA};
// Bounds the search for levels in `readTexture`, which afterwards tells only one level from
// several.
constexpr GLint kMostLevels = 16;
constexpr GLint kMostAttributes = 16;  ///< as many as any mesh of ours has, and more
constexpr int kTargetSide = 4;         ///< pixels; a target's size is not part of any shader

GLint integer(GLenum what) {
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

// Asks about the texture bound to the active unit. A level that was never defined reports a width
// of 0, which `readTexture` uses to find the end of the chain.
GLint levelParameter(GLint level, GLenum what) {
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, what, &value);
    return value;
}

/// A driver tells textures apart by whether each side is a power of two and whether there are
/// smaller levels, not by their sizes or how many levels there are. The smallest stand-in that
/// keeps those saves memory and lets states that compile alike be found equal.
GLint standInSide(GLint side, GLint levels) {
    // With several levels, a side of 1024 becomes 2 and one of 300 becomes 6; with a single level
    // they become 1 and 3. Doubling leaves room for a second level and does not change whether the
    // side is a power of two.
    const GLint base = std::has_single_bit(static_cast<unsigned>(side)) ? 1 : 3;
    return levels > 1 ? base * 2 : base;
}

// Adds the program's 2D samplers with their units, and its uniform blocks with their bindings and
// sizes. Plain uniforms are passed over: their values are not part of the record.
bool readProgram(GLuint program, DrawState& state) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::array<char, 256> name{};
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        GLsizei length = 0;
        glGetActiveUniform(program, i, name.size(), &length, &size, &type, name.data());
        if (type != GL_SAMPLER_2D && type != GL_SAMPLER_2D_SHADOW) continue;
        // An array of samplers has a unit for each element, while the record has room for one per
        // name.
        if (size != 1) return false;
        GLint unit = 0;
        // The value of a sampler uniform is the number of the texture unit it reads.
        glGetUniformiv(program, glGetUniformLocation(program, name.data()), &unit);
        state.samplers.push_back({std::string(name.data(), length), unit});
    }
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_BLOCKS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        glGetActiveUniformBlockName(program, i, name.size(), &length, name.data());
        GLint binding = 0, size = 0;
        glGetActiveUniformBlockiv(program, i, GL_UNIFORM_BLOCK_BINDING, &binding);
        glGetActiveUniformBlockiv(program, i, GL_UNIFORM_BLOCK_DATA_SIZE, &size);
        state.blocks.push_back({std::string(name.data(), length), binding, size});
    }
    return true;
}

/// False where the unit is read through a sampler object, which the stand-ins do not copy.
bool readTexture(GLint unit, DrawState& state) {
    // The unit stays active on return, also when that is false; `currentDrawState` puts the
    // caller's back.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (integer(GL_SAMPLER_BINDING) != 0) return false;
    DrawState::Texture texture{.unit = unit};
    // A unit without a 2D texture is recorded too, but without a format, and `texturesAlike` then
    // binds nothing there.
    if (integer(GL_TEXTURE_BINDING_2D) != 0) {
        texture.format = levelParameter(0, GL_TEXTURE_INTERNAL_FORMAT);
        GLint immutable = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_FORMAT, &immutable);
        // Immutable storage knows its number of levels. Otherwise levels are probed until one has
        // no width: with levels 0 to 8 defined, the loop stops at 9.
        if (immutable)
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_LEVELS, &texture.levels);
        else
            for (texture.levels = 1; texture.levels < kMostLevels; ++texture.levels)
                if (levelParameter(texture.levels, GL_TEXTURE_WIDTH) == 0) break;
        // Must come before the sides are worked out, which depend on this count, and keeps
        // textures with 5 and with 9 levels from being told apart.
        texture.levels = std::min(texture.levels, 2);
        texture.width = standInSide(levelParameter(0, GL_TEXTURE_WIDTH), texture.levels);
        texture.height = standInSide(levelParameter(0, GL_TEXTURE_HEIGHT), texture.levels);
        for (std::size_t i = 0; i < kSamplerParameters.size(); ++i)
            glGetTexParameteriv(GL_TEXTURE_2D, kSamplerParameters[i], &texture.parameters[i]);
    }
    state.textures.push_back(texture);
    return true;
}

/// The internal format of what is attached there, with the active unit's binding kept.
GLint attachmentFormat(GLenum attachment) {
    GLint type = GL_NONE, name = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    // The 0 stands for no attachment, and `StandIns` then attaches nothing at that point.
    if (type == GL_NONE) return 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
    GLint format = 0;
    if (type == GL_RENDERBUFFER) {
        // The format can only be asked of the bound renderbuffer, so the caller's binding is put
        // back afterwards.
        const GLint kept = integer(GL_RENDERBUFFER_BINDING);
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
        glBindRenderbuffer(GL_RENDERBUFFER, kept);
        return format;
    }
    GLint level = 0;
    // A target may be a smaller level of its texture, so the format is read from the level that is
    // attached.
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment,
                                          GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL, &level);
    const GLint kept = integer(GL_TEXTURE_BINDING_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    format = levelParameter(level, GL_TEXTURE_INTERNAL_FORMAT);
    glBindTexture(GL_TEXTURE_2D, kept);
    return format;
}

// Records the enabled attributes of the bound vertex array, looking at no more than the first 16
// even if the driver allows more.
bool readAttributes(DrawState& state) {
    for (GLint i = 0; i < std::min(integer(GL_MAX_VERTEX_ATTRIBS), kMostAttributes); ++i) {
        GLint enabled = 0, divisor = 0;
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        if (!enabled) continue;
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &divisor);
        // An attribute that advances per instance is refused, because neither the record nor the
        // draw of `drawAlike` has instances.
        if (divisor != 0) return false;
        DrawState::Attribute attribute{.index = i};
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_SIZE, &attribute.components);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_TYPE, &attribute.type);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &attribute.normalized);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_INTEGER, &attribute.integer);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &attribute.stride);
        // For an attribute sourced from a buffer, OpenGL returns the byte offset into that buffer
        // in the form of a pointer.
        void* offset = nullptr;
        glGetVertexAttribPointerv(i, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        attribute.offset = reinterpret_cast<std::intptr_t>(offset);
        state.attributes.push_back(attribute);
    }
    return true;
}

void readFixedFunctions(DrawState& state) {
    for (std::size_t i = 0; i < kSwitches.size(); ++i)
        state.switches[i] = glIsEnabled(kSwitches[i]);
    for (std::size_t i = 0; i < kBlending.size(); ++i) state.blending[i] = integer(kBlending[i]);
    std::array<GLboolean, 4> mask{};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask.data());
    std::ranges::copy(mask, state.colourMask.begin());
    GLboolean depthWrite = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    state.depthWrite = depthWrite;
    state.depthFunction = integer(GL_DEPTH_FUNC);
}

/// A program from the sources alone, or none where they do not build here.
std::optional<Program> rebuilt(const DrawState& state) {
    std::optional<Program> program;
    try {
        program = linkSources({state.vertexSource, state.fragmentSource});
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    // The units were set at run time and are not in the sources, so they are set again from the
    // record. The program also stays in use for the draw that follows.
    glUseProgram(*program);
    for (const DrawState::Sampler& sampler : state.samplers)
        setSampler(*program, sampler.name.c_str(), sampler.unit);
    return program;
}

// Only the size of a block matters here, so its buffer gets storage but no contents. The buffers
// are returned because they have to live until the draw is done.
std::vector<Buffer> blocksAlike(GLuint program, const DrawState& state) {
    std::vector<Buffer> buffers(state.blocks.size());
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        const DrawState::Block& block = state.blocks[i];
        // Looks the block up by name, since the record holds no index and a program linked anew
        // may number its blocks differently.
        glUniformBlockBinding(program, glGetUniformBlockIndex(program, block.name.c_str()),
                              block.binding);
        glBindBuffer(GL_UNIFORM_BUFFER, buffers[i]);
        glBufferData(GL_UNIFORM_BUFFER, block.size, nullptr, GL_STATIC_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, block.binding, buffers[i]);
    }
    return buffers;
}

std::vector<Texture> texturesAlike(const DrawState& state) {
    std::vector<Texture> textures(state.textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const DrawState::Texture& shape = state.textures[i];
        glActiveTexture(GL_TEXTURE0 + shape.unit);
        // The texture made for this unit stays unused, which keeps the two vectors in step.
        if (shape.format == 0) continue;
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexStorage2D(GL_TEXTURE_2D, shape.levels, shape.format, shape.width, shape.height);
        for (std::size_t p = 0; p < kSamplerParameters.size(); ++p)
            glTexParameteri(GL_TEXTURE_2D, kSamplerParameters[p], shape.parameters[p]);
    }
    return textures;
}

/// Three vertices at one point, indexed, in buffers laid out as the state's.
std::array<Buffer, 2> verticesAlike(const DrawState& state) {
    std::array<Buffer, 2> buffers;
    std::intptr_t bytes = 0;
    // Reserves three strides past the offset, with at least 16 bytes for each, because a stride of
    // 0 means tightly packed and four 32-bit components take 16. An offset of 12 with a stride of
    // 32 gives 12 + 96 = 108 bytes.
    for (const DrawState::Attribute& attribute : state.attributes)
        bytes =
            std::max(bytes, attribute.offset + 3 * std::intptr_t{std::max(attribute.stride, 16)});
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The 16 bytes on top leave room for an attribute that reaches past its stride. They also make
    // sure that the index buffer below can copy its 12 bytes when there are no attributes at all.
    const std::vector<std::byte> zeros(static_cast<std::size_t>(bytes) + 16);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(zeros), zeros.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // Room for three 32-bit indices also does for the narrower types. As the bytes are zero, each
    // index names vertex 0 whatever the type.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, 3 * sizeof(std::uint32_t), zeros.data(), GL_STATIC_DRAW);
    for (const DrawState::Attribute& attribute : state.attributes) {
        const auto index = static_cast<GLuint>(attribute.index);
        const void* offset = reinterpret_cast<const void*>(attribute.offset);  // NOLINT
        glEnableVertexAttribArray(index);
        // Integer attributes need their own call; the other one would hand the shader
        // floating-point values.
        if (attribute.integer)
            glVertexAttribIPointer(index, attribute.components, attribute.type, attribute.stride,
                                   offset);
        else
            glVertexAttribPointer(index, attribute.components, attribute.type,
                                  static_cast<GLboolean>(attribute.normalized), attribute.stride,
                                  offset);
    }
    return buffers;
}

// Sets what `readFixedFunctions` reads, switching off as well as on, so nothing of these is left
// over from a state drawn before in the same context.
void setFixedFunctions(const DrawState& state) {
    for (std::size_t i = 0; i < kSwitches.size(); ++i)
        state.switches[i] ? glEnable(kSwitches[i]) : glDisable(kSwitches[i]);
    const auto& blend = state.blending;
    glBlendFuncSeparate(blend[0], blend[1], blend[2], blend[3]);
    glBlendEquationSeparate(blend[4], blend[5]);
    const auto& mask = state.colourMask;
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    glDepthMask(static_cast<GLboolean>(state.depthWrite));
    glDepthFunc(state.depthFunction);
}

}  // namespace

// Leaves the context ready for the draw, with the members keeping the bound objects alive. If the
// program does not build, nothing more is set up and `drawAlike` gives up.
StandIns::StandIns(const DrawState& state) {
    program_ = rebuilt(state);
    if (!program_) return;
    blocks_ = blocksAlike(*program_, state);
    // Before the textures, whose units its own binds would take.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const glm::ivec2 side{kTargetSide};
    if (state.colourFormat != 0)
        colour_ =
            attachTexture(GL_COLOR_ATTACHMENT0, static_cast<GLenum>(state.colourFormat), side, 1);
    if (state.depthFormat != 0)
        depth_ =
            attachTexture(GL_DEPTH_ATTACHMENT, static_cast<GLenum>(state.depthFormat), side, 1);
    glViewport(0, 0, kTargetSide, kTargetSide);
    textures_ = texturesAlike(state);
    // Comes before the buffers, because the bound vertex array is what records the attribute
    // pointers and the index buffer.
    glBindVertexArray(layout_);
    vertices_ = verticesAlike(state);
    setFixedFunctions(state);
}

// Runs before the members are destroyed: OpenGL puts off deleting a program while it is in use.
// Blending, masks and the viewport are not restored, so the context should not count on them.
StandIns::~StandIns() {
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void drawAlike(const DrawState& state) {
    const StandIns standIns(state);
    if (!standIns.ready()) return;
    glDrawElements(GL_TRIANGLES, 3, state.indexType, nullptr);
    // Waits until the draw is carried out, as drivers may put off work. The time that `drawShare`
    // takes around this call thus includes any compiling.
    glFinish();
}

// Finds the sources by the name of the program in use, and gives nothing where none are known for
// it.
std::optional<DrawState> currentDrawState(GLenum indexType) {
    const auto program = static_cast<GLuint>(integer(GL_CURRENT_PROGRAM));
    const ProgramSources* sources = sourcesOf(program);
    if (!sources) return std::nullopt;
    return currentDrawState(indexType, *sources);
}

std::optional<DrawState> currentDrawState(GLenum indexType, const ProgramSources& sources) {
    const auto program = static_cast<GLuint>(integer(GL_CURRENT_PROGRAM));
    // The default framebuffer is refused, as the formats are read from the attachments of a
    // framebuffer object.
    if (program == 0 || integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0) return std::nullopt;
    DrawState state{
        .vertexSource = sources.vertex, .fragmentSource = sources.fragment, .indexType = indexType};
    // The program is read first, because its samplers decide which texture units are looked at
    // below.
    if (!readProgram(program, state) || !readAttributes(state)) return std::nullopt;
    const GLint activeUnit = integer(GL_ACTIVE_TEXTURE);
    bool readable = true;
    for (const DrawState::Sampler& sampler : state.samplers)
        readable = readable && readTexture(sampler.unit, state);
    // Put back before the check, so that the caller's unit is active again whether or not the
    // textures could be read.
    glActiveTexture(activeUnit);
    if (!readable) return std::nullopt;
    // The order in which the program lists its samplers should not matter here. Each texture
    // carries its unit, so nothing is lost by moving it.
    std::ranges::sort(state.textures);
    state.colourFormat = attachmentFormat(GL_COLOR_ATTACHMENT0);
    state.depthFormat = attachmentFormat(GL_DEPTH_ATTACHMENT);
    readFixedFunctions(state);
    return state;
}

}  // namespace tamrin::gl
