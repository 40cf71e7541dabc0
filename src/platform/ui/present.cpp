// The UI's share of OpenGL.

#include <cstddef>

#include "platform/core/service.h"
#include "platform/device/device.h"
#include "platform/render/gl/shader.h"
#include "platform/render/renderer.h"
#include "platform/ui/draw_list.h"

namespace tamrin::ui {
namespace {

using Kind = DrawList::Run::Kind;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D image;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
vec4 premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }
void main() { result = vColor * COVER; })";

/// One program for each kind of run, so that a plain panel samples nothing.
gl::Program programFor(const std::string& cover) {
    return gl::linkProgram("#define COVER " + cover + "\n", kVertexShader, kFragmentShader);
}

struct Presenter {
    Presenter() {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        describe(0, 2, offsetof(UiVertex, position));
        describe(1, 2, offsetof(UiVertex, uv));
        describe(2, 4, offsetof(UiVertex, color));
        glBindTexture(GL_TEXTURE_2D, glyphs);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }

    static void describe(GLuint location, int floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // The call takes an offset into the bound buffer in the place of a pointer.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const auto* start = reinterpret_cast<const void*>(offset);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex), start);
    }

    void upload(GlyphAtlas& atlas) const {
        const glm::ivec2 rows = atlas.takeChangedRows();
        if (rows.x >= rows.y) return;
        glBindTexture(GL_TEXTURE_2D, glyphs);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, GlyphAtlas::kSide, rows.y - rows.x, GL_RED,
                        GL_UNSIGNED_BYTE,
                        atlas.pixels().data() + std::ptrdiff_t{rows.x} * GlyphAtlas::kSide);
    }

    /// By Kind.
    std::array<gl::Program, 3> programs{programFor("1.0"), programFor("texture(image, vUv).r"),
                                        programFor("premultiplied(texture(image, vUv))")};
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Texture glyphs;
};

void setUpBlending(Vec2 screen) {
    glViewport(0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void present(const DrawList& list, GlyphAtlas& atlas) {
    if (list.runs().empty()) return;
    glActiveTexture(GL_TEXTURE0);
    const Presenter& presenter = service<Presenter>();
    const Vec2 screen = device::screenSize();
    setUpBlending(screen);
    presenter.upload(atlas);
    glBindVertexArray(presenter.layout);
    glBindBuffer(GL_ARRAY_BUFFER, presenter.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UiVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    for (const gl::Program& program : presenter.programs) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screen"), screen.x, screen.y);
    }

    int first = 0;
    for (const DrawList::Run& run : list.runs()) {
        glUseProgram(presenter.programs[static_cast<int>(run.kind)]);
        if (run.kind == Kind::Glyphs) glBindTexture(GL_TEXTURE_2D, presenter.glyphs);
        if (run.kind == Kind::Picture) render::bindTexture(run.picture);
        glDrawArrays(GL_TRIANGLES, first, run.count);
        first += run.count;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace tamrin::ui
