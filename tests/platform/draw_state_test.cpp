// A draw's state as another context must see it to compile the same shaders.

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "platform/render/gl/compile_elsewhere.h"
#include "platform/render/gl/offscreen.h"

namespace tamrin::gl {
namespace {

// The two locations must match the attributes that `Setting` enables.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
out vec2 vUv;
void main() { vUv = uv; gl_Position = vec4(position, 1.0); })";

constexpr const char* kFragment = R"(
uniform sampler2D picture;
in vec2 vUv;
out vec4 result;
void main() { result = texture(picture, vUv); })";

// `levels` counts mip levels down to 1x1: a 512 texture has 10, and 384x192 has 9.
struct Shape {
    int width, height, levels;
    GLint filter, wrap;
};

/// A program, a texture of `shape` and a target with colour and depth, all current.
class Setting {
public:
    explicit Setting(const Shape& shape) : program_(linkProgram("", kVertex, kFragment)) {
        glUseProgram(program_);
        // Unit 2 rather than 0, so the texture is found only by following the sampler's value to
        // its unit.
        setSampler(program_, "picture", 2);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexStorage2D(GL_TEXTURE_2D, shape.levels, GL_RGBA8, shape.width, shape.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shape.filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, shape.wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, shape.wrap);
        // Needed before the attachments are made: `attach` binds to the active unit and would
        // otherwise push the picture off unit 2.
        glActiveTexture(GL_TEXTURE0);

        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        attach(colour_, GL_COLOR_ATTACHMENT0, GL_RGBA8);
        attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);

        glBindVertexArray(layout_);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        // No data is given because nothing is drawn; only the layout matters.
        glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // A vertex is 20 bytes: three floats of position, then two of uv starting at byte 12.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void*>(12));
        // Blending on and depth writes off both differ from the GL defaults, so a reading that
        // ignored them could not pass for a right one.
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    // Restores the context state that does not go away with the members, so the next test starts
    // from the defaults.
    ~Setting() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

private:
    static void attach(const Texture& texture, GLenum attachment, GLenum format) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, 16, 16);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    }

    Program program_;
    Texture texture_, colour_, depth_;
    Framebuffer framebuffer_;
    VertexArray layout_;
    Buffer vertices_;
};

// Reads the state while the setting is current. The setting is gone on return, so callers hold a
// description and no live GL objects. If nothing was read, the test is marked as failed and goes
// on with an empty state.
DrawState stateWith(const Shape& shape) {
    const Setting setting(shape);
    std::optional<DrawState> state = currentDrawState(GL_UNSIGNED_INT);
    EXPECT_TRUE(state.has_value());
    return state.value_or(DrawState{});
}

class DrawStates : public testing::Test {
protected:
    // One context serves the whole suite, so what a test leaves set is seen by the next.
    static void SetUpTestSuite() { useOffscreenContext(); }
};

TEST_F(DrawStates, StandInsReadBackAsTheStateTheyStandFor) {
    const DrawState state = stateWith({384, 192, 9, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT});
    ASSERT_EQ(state.textures.size(), 1u);
    const ProgramSources sources{state.vertexSource, state.fragmentSource};
    const StandIns standIns(state);
    ASSERT_TRUE(standIns.ready());
    EXPECT_EQ(currentDrawState(GL_UNSIGNED_INT, sources), state);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(DrawStates, OnlyWhatTheDriverCompilesForTellsThemApart) {
    // Every case below differs from this one in a single respect, apart from the first, whose
    // sizes are powers of two as well and so must compare equal.
    const Shape square{512, 512, 10, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT};
    struct Case {
        Shape shape;
        bool same;
    };
    const Case cases[] = {
        {{128, 64, 8, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT}, true},      // other powers of two
        {{512, 96, 10, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT}, false},    // one side is not
        {{512, 512, 1, GL_LINEAR, GL_REPEAT}, false},                  // no smaller levels
        {{512, 512, 10, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT}, false},  // another filter
        {{512, 512, 10, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE}, false},
    };
    const DrawState reference = stateWith(square);
    for (const Case& c : cases)
        EXPECT_EQ(stateWith(c.shape) == reference, c.same)
            << c.shape.width << "x" << c.shape.height << ", " << c.shape.levels << " levels";
}

TEST_F(DrawStates, NoneIsToldForTheWindowOrAProgramMadeElsewhere) {
    // An empty program that did not come from `linkProgram`, so its sources are unknown.
    const Program bare;
    glUseProgram(bare);
    EXPECT_FALSE(currentDrawState(GL_UNSIGNED_INT).has_value());
    glUseProgram(0);
    glGetError();  // a program that was never linked cannot be used: that is not under test
    const Setting setting({64, 64, 7, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT});
    // Everything else stays as a valid setting, so the window's framebuffer alone is the reason
    // for no state.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EXPECT_FALSE(currentDrawState(GL_UNSIGNED_INT).has_value());
}

TEST_F(DrawStates, CompilingElsewhereLeavesThisContextAsItWas) {
    std::vector<DrawState> states;
    // GL_NEAREST uses no smaller levels, so that texture gets one; the others get the full six of
    // a 32x32 texture.
    for (const GLint filter : {GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_NEAREST})
        states.push_back(stateWith({32, 32, filter == GL_NEAREST ? 1 : 6, filter, GL_REPEAT}));
    // The settings behind `states` are already gone, so this one gives the context something that
    // could be disturbed.
    const Setting setting({32, 32, 6, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT});
    const std::optional<DrawState> before = currentDrawState(GL_UNSIGNED_INT);
    compileElsewhere(states);
    EXPECT_EQ(currentDrawState(GL_UNSIGNED_INT), before);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace tamrin::gl
