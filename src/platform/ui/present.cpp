// The UI's share of OpenGL.

#include <array>
#include <cstddef>

#include "platform/core/service.h"
#include "platform/device/device.h"
#include "platform/render/draw/texture_cache.h"
#include "platform/render/gl/shader.h"
#include "platform/render/renderer.h"
#include "platform/ui/draw_list.h"

namespace tamrin::ui {
namespace {

// Each program's sampler is tied to one of these units once, at construction, so going from text
// to pictures takes a change of program and no new binding.
constexpr int kGlyphUnit = 0, kPictureUnit = 1;

// Positions come in pixels from the lower left: on a screen 1000 wide, x = 250 gives 0.25 * 2 - 1
// = -0.5. The flat outputs take one vertex's value for the whole triangle, so its three vertices
// should agree on them.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 local;
layout(location = 4) in vec4 outline;
layout(location = 5) in vec4 edge;
layout(location = 6) in float edgeWidth;
uniform vec2 screen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vOutline;
flat out vec4 vEdge;
flat out float vEdgeWidth;
void main() {
    vUv = uv;
    vColor = color;
    vLocal = local;
    vOutline = outline;
    vEdge = edge;
    vEdgeWidth = edgeWidth;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// In vOutline, xy is half the shape's size, z its corner radius and w the band's width, or minus
// the glow's reach. With half size (50, 20) and radius 10, the point (50, 0) gives q = (10, -10)
// and a distance of 10 + 0 - 10 = 0, and the centre gives -20. With w = -20 the glow falls from 1
// at the outline to 0.28 at 8 pixels and to 0 at 20, and leaves the inside empty.
constexpr const char* kFragmentShader = R"(
uniform sampler2D image;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vOutline;
flat in vec4 vEdge;
flat in float vEdgeWidth;
out vec4 result;

// In pixels from the outline, negative inside.
float outlineDistance() {
    vec2 q = abs(vLocal) - vOutline.xy + vOutline.z;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vOutline.z;
}

// How much of the pixel lies within a band of that width inside the outline, whose edges are a
// pixel soft.
float inBand(float d, float width) {
    return clamp(0.5 - d, 0.0, 1.0) - clamp(0.5 - d - width, 0.0, 1.0);
}

// That, or how much of the outline's glow reaches the pixel.
float cover(float d) {
    float band = vOutline.w;
    float reach = -band, middle = 0.4 * reach;
    float near = mix(1.0, 0.28, clamp((d + 0.5) / (middle + 0.5), 0.0, 1.0));
    float far = 0.28 * clamp((reach - d) / (reach - middle), 0.0, 1.0);
    float glow = d < -0.5 ? 0.0 : (d < middle ? near : far);
    return band >= 0.0 ? inBand(d, band) : glow;
}

// The hairline laid over the shape, as blending would lay it.
vec4 plain(float d) {
    vec4 hairline = vEdge * inBand(d, vEdgeWidth);
    return hairline + vColor * cover(d) * (1.0 - hairline.a);
}

vec4 premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }

void main() { result = COLOR; })";

/// One program for each kind of run, as a software renderer pays for every texture read that a
/// program makes, even in a branch that is not taken.
gl::Program programFor(const std::string& color) {
    // COLOR becomes the whole expression that main() writes. The newline ends the directive, which
    // would otherwise swallow what follows it.
    return gl::linkProgram("#define COLOR " + color + "\n", kVertexShader, kFragmentShader);
}

struct Presenter {
    // The vertex array is bound first, so that it records the attributes described below. Both
    // textures get fixed storage here, and later calls only replace texels in it.
    Presenter() {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        describe(0, 2, offsetof(UiVertex, position));
        describe(1, 2, offsetof(UiVertex, uv));
        describe(2, 4, offsetof(UiVertex, color));
        describe(3, 2, offsetof(UiVertex, local));
        describe(4, 4, offsetof(UiVertex, outline));
        describe(5, 4, offsetof(UiVertex, edge));
        describe(6, 1, offsetof(UiVertex, edgeWidth));
        glBindTexture(GL_TEXTURE_2D, glyphs);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glBindTexture(GL_TEXTURE_2D, pictures);
        glTexStorage2D(GL_TEXTURE_2D, PictureAtlas::kLevels, GL_RGBA8, PictureAtlas::kSize.x,
                       PictureAtlas::kSize.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The glyph program is told apart by its address, so it has to stay second in `programs`.
        for (const gl::Program& program : programs) {
            glUseProgram(program);
            gl::setSampler(program, "image", &program == &programs[1] ? kGlyphUnit : kPictureUnit);
        }
    }

    static void describe(GLuint location, int floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // The call takes an offset into the bound buffer in the place of a pointer.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const auto* start = reinterpret_cast<const void*>(offset);
        // This also records the buffer now bound to GL_ARRAY_BUFFER, so `vertices` must be bound
        // before.
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex), start);
    }

    void upload(GlyphAtlas& atlas) const {
        const glm::ivec2 rows = atlas.takeChangedRows();
        // The range is half open: (10, 14) sends four rows, starting at row 10, and an equal pair
        // sends nothing.
        if (rows.x >= rows.y) return;
        glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
        glBindTexture(GL_TEXTURE_2D, glyphs);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, GlyphAtlas::kSide, rows.y - rows.x, GL_RED,
                        GL_UNSIGNED_BYTE,
                        atlas.pixels().data() + std::ptrdiff_t{rows.x} * GlyphAtlas::kSide);
    }

    /// Binds the atlas to its unit, with what it has gained since the last frame.
    void bindPictures(PictureAtlas& atlas) {
        // This unit is still active on return, and the drawing loop in present() relies on that
        // when it swaps pictures.
        glActiveTexture(GL_TEXTURE0 + kPictureUnit);
        glBindTexture(GL_TEXTURE_2D, pictures);
        for (const PictureAtlas::Upload& upload : atlas.takeUploads())
            for (int level = 0; const Bitmap& bitmap : upload.levels) {
                // The shifts lose nothing, as the atlas places blocks at multiples of kRim, which
                // is 8: a corner at (40, 16) lands at (5, 2) on level 3.
                glTexSubImage2D(GL_TEXTURE_2D, level, upload.corner.x >> level,
                                upload.corner.y >> level, bitmap.width, bitmap.height, GL_RGBA,
                                GL_UNSIGNED_BYTE, bitmap.pixels.data());
                ++level;
            }
        // As the texture cache filters a picture of its own.
        const GLint filter = render::mipmapFilter(render::Mipmaps::Blended);
        // The filter is set only when it changes. The initial 0 is no GL filter, so the first call
        // always sets it.
        if (std::exchange(pictureFilter, filter) != filter)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    }

    /// By Kind.
    std::array<gl::Program, 3> programs{
        programFor("plain(outlineDistance())"), programFor("vColor * texture(image, vUv).r"),
        programFor("vColor * premultiplied(texture(image, vUv)) * cover(outlineDistance())")};
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Texture glyphs, pictures;
    Triangles gathered;  ///< the runs' vertices one after another; kept for its room
    GLint pictureFilter = 0;
};

void setUpBlending(Vec2 screen) {
    glViewport(0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are expected with alpha already multiplied in, as the shaders' sums are. Half-clear
    // white is (0.5, 0.5, 0.5, 0.5); left at (1, 1, 1, 0.5) it would add full white.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// Sends the atlases' new texels first, then all vertices in one buffer, then draws the runs in
// list order, since with no depth test later ones cover earlier ones. An empty list returns before
// any GL state changes, leaving the atlases' pending uploads with them.
void present(const DrawList& list, GlyphAtlas& glyphs, PictureAtlas& pictures) {
    if (list.runs().empty()) return;
    auto& presenter = service<Presenter>();
    const Vec2 screen = device::screenSize();
    setUpBlending(screen);
    presenter.upload(glyphs);
    // upload() returns early when no row has changed, so the glyph texture is bound here
    // regardless.
    glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
    glBindTexture(GL_TEXTURE_2D, presenter.glyphs);
    presenter.bindPictures(pictures);
    glBindVertexArray(presenter.layout);
    glBindBuffer(GL_ARRAY_BUFFER, presenter.vertices);
    presenter.gathered.clear();
    for (const DrawList::Run& run : list.runs())
        presenter.gathered.insert(presenter.gathered.end(), run.vertices.begin(),
                                  run.vertices.end());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(presenter.gathered.size() * sizeof(UiVertex)),
                 presenter.gathered.data(), GL_STREAM_DRAW);
    // A uniform belongs to its program, so each one needs the screen's size.
    for (const gl::Program& program : presenter.programs) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screen"), screen.x, screen.y);
    }

    // Counted in vertices, not bytes: runs of 6 and 12 start at 0 and 6.
    int first = 0;
    for (const DrawList::Run& run : list.runs()) {
        // The kind's value is the index, so `programs` must keep the order of the enumerators.
        glUseProgram(presenter.programs[static_cast<int>(run.kind)]);
        if (run.picture) render::bindTexture(run.picture);
        const int count = static_cast<int>(run.vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        // Puts the atlas back, as a later run without a picture of its own samples it from this
        // unit.
        if (run.picture) glBindTexture(GL_TEXTURE_2D, presenter.pictures);
        first += count;
    }
    glActiveTexture(GL_TEXTURE0);
    // Unbound so that attribute calls made elsewhere can't alter this layout. Depth testing and
    // culling stay off.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace tamrin::ui
