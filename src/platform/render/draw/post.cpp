/*
 * Carries the finished view to the screen through the camera's effects. present() runs the passes:
 * the glow, if there is bloom, then edge smoothing, if the quality asks for it, and a last one
 * that applies the rest. They share one shader source, in which the defines choose the effect, and
 * each string of defines is compiled once and kept. The glow waits on texture unit 1 from
 * drawGlow() until the last pass, so nothing in between may bind another texture there.
 */
#include "platform/render/draw/post.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/draw/quality.h"
#include "platform/render/gl/shader.h"

namespace tamrin::render {
namespace {

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole
// target, with vUv running from 0 to 1 over the visible part. It needs no vertex buffer.
constexpr const char* kVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// BRIGHT, BLUR, VIGNETTE and SMOOTH exclude one another, while BLOOM and VINTAGE are applied on
// top. The blur's weights add up to 0.2 + 2 * 0.25 + 2 * 0.15 = 1, so it keeps the brightness. In
// a corner the vignette's rim is 0.5: the colour falls to 0.92 - 0.625 = 0.295 of itself, and red
// and blue are read 2.25 texels outward and inward on each axis.
constexpr const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D source, glow;
uniform vec4 parameters;  // xy: a step between samples; the rest is the effect's own
out vec4 result;

vec3 at(vec2 steps) { return texture(source, vUv + steps * parameters.xy).rgb; }
float brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

#if defined(SMOOTH)
// Drawn at the source's own size, so whole texels are read unfiltered, which costs a software
// renderer far less than a filtered read. Reads past the border are undefined, so they are held in.
vec3 texelAt(int x, int y) {
    ivec2 texel = ivec2(gl_FragCoord.xy) + ivec2(x, y);
    return texelFetch(source, clamp(texel, ivec2(0), textureSize(source, 0) - 1), 0).rgb;
}

// Blurs along an edge and never across it. Green stands for brightness.
vec3 smoothed() {
    vec3 centre = texelAt(0, 0), north = texelAt(0, 1), south = texelAt(0, -1), east = texelAt(1, 0),
         west = texelAt(-1, 0);
    vec2 along = vec2(north.g - south.g, west.g - east.g);
    vec2 size = abs(along);
    float edge = smoothstep(0.04, 0.14, max(size.x, size.y));
    along = clamp(along / (min(size.x, size.y) + 0.03), -4.0, 4.0) * (0.4 * edge);
    vec3 around = (centre * 4.0 + north + south + east + west) * 0.125;
    return mix((at(along) + at(-along)) * 0.5, around, edge * 0.45);
}
#endif

void main() {
#if defined(BRIGHT)
    vec3 color = (at(vec2(-1, -1)) + at(vec2(1, -1)) + at(vec2(-1, 1)) + at(vec2(1, 1))) * 0.25;
    color *= smoothstep(-parameters.w - 0.05, parameters.w * 0.3 + 0.08, brightness(color) - parameters.z);
#elif defined(BLUR)
    vec3 color = at(vec2(0)) * 0.2 + (at(vec2(1.4)) + at(vec2(-1.4))) * 0.25 +
                 (at(vec2(3.4)) + at(vec2(-3.4))) * 0.15;
#elif defined(VIGNETTE)
    vec2 outward = vUv - 0.5;
    float rim = dot(outward, outward);
    vec3 color = vec3(at(outward * rim * 9.0).r, at(vec2(0)).g, at(outward * rim * -9.0).b);
    color *= 0.92 - 1.25 * rim;
#elif defined(SMOOTH)
    vec3 color = smoothed();
#else
    vec3 color = at(vec2(0));
#endif
#ifdef BLOOM
    color += texture(glow, vUv).rgb * parameters.z * (1.0 - 0.85 * color);
#endif
#ifdef VINTAGE
    color = mix(vec3(brightness(color)), color, 0.7);
    color = mix(color, smoothstep(0.0, 1.0, color), 0.4) * vec3(0.98, 0.9, 0.72) + vec3(0.07, 0.05, 0.07);
#endif
    result = vec4(color, 1.0);
}
)";

template <class Effect>
const Effect* running(const Object& camera) {
    const Effect* effect = camera.get<Effect>();
    return effect && effect->running() ? effect : nullptr;
}

Vec2 texelOf(const gl::RenderTarget& target) { return 1.f / Vec2{target.size()}; }

}  // namespace

// Draws into the framebuffer and viewport that the caller has set. The defines are the key just as
// they stand, so the same ones in another order would compile a second program.
void Post::pass(const std::string& defines, const gl::RenderTarget& source, Vec4 parameters) {
    auto found = programs_.find(defines);
    if (found == programs_.end())
        found = programs_.emplace(defines, gl::linkProgram(defines, kVertex, kFragment)).first;
    const GLuint program = found->second;
    glUseProgram(program);
    // The sampler `source` keeps its initial 0, the unit that is bound below.
    gl::setSampler(program, "glow", 1);
    glUniform4fv(glGetUniformLocation(program, "parameters"), 1, glm::value_ptr(parameters));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.texture());
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Post::drawGlow(const gl::RenderTarget& view, const BloomEffect& bloom) {
    const glm::ivec2 size = glm::max(view.size() / 6, 1);
    gl::sizedTarget(halfBlurred_, size, gl::RenderTarget::Kind::Colour);
    gl::sizedTarget(glow_, size, gl::RenderTarget::Kind::Colour).bind();
    // A glow texel covers about 6 by 6 pixels of the view, and the four samples lie a quarter of
    // that, 1.5 pixels, from its middle on each axis.
    pass("#define BRIGHT\n", view, {texelOf(*glow_) / 4.f, bloom.threshold, bloom.softness});
    halfBlurred_->bind();
    // Blurs across into the second target, then down and back into the first, since a pass must
    // not read the texture it draws to.
    pass("#define BLUR\n", *glow_, {texelOf(*glow_).x, 0, 0, 0});
    glow_->bind();
    pass("#define BLUR\n", *halfBlurred_, {0, texelOf(*glow_).y, 0, 0});
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glow_->texture());
}

const gl::RenderTarget& Post::smoothed(const gl::RenderTarget& view) {
    gl::sizedTarget(smoothed_, view.size(), gl::RenderTarget::Kind::Colour).bind();
    pass("#define SMOOTH\n", view, {texelOf(view), 0, 0});
    return *smoothed_;
}

void Post::present(const gl::RenderTarget& view, const Object& camera, GLuint screen,
                   glm::ivec2 screenSize) {
    // The triangle must replace every pixel, whatever state the earlier draws left.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    std::string defines;

    if (running<VignetteEffect>(camera)) defines += "#define VIGNETTE\n";
    if (running<VintageEffect>(camera)) defines += "#define VINTAGE\n";
    const auto* bloom = running<BloomEffect>(camera);
    if (bloom) {
        defines += "#define BLOOM\n";
        drawGlow(view, *bloom);
    }
    const gl::RenderTarget& source = quality().smoothEdges ? smoothed(view) : view;
    // Bound only now, because the passes above leave targets of their own bound.
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glViewport(0, 0, screenSize.x, screenSize.y);
    pass(defines, source, {texelOf(view), bloom ? bloom->intensity : 0, 0});
}

}  // namespace tamrin::render
