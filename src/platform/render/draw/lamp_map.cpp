/*
 * Draws the stage's lamps as round pools of light into a small texture that lies flat over the
 * land ahead of the eye. draw() picks the square to cover, turns each lamp that fits into a quad
 * in clip space, blends them together, and hands the texture and its mapping to the lighting.
 */
#include "platform/render/draw/lamp_map.h"

#include "platform/render/draw/shaders.h"
#include "platform/render/gl/shader.h"
#include "platform/render/light.h"
#include "platform/render/stage.h"

namespace tamrin::render {
namespace {

constexpr int kTexels = 256;
constexpr float kWidth = 320;  ///< metres
constexpr float kAhead = 50;

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() {
    float inside = max(1.0 - dot(vUv, vUv), 0.0);
    result = vec4(vColor.rgb * (inside * inside * 0.85), vColor.a);
}
)";

void addPool(Mesh& pools, const LampField::Lamp& lamp, Vec3 centre) {
    const Vec3 offset = lamp.position - centre;
    // The map's rim stays dark, because it is repeated beyond.
    if (std::max(std::abs(offset.x), std::abs(offset.z)) + lamp.radius > kWidth / 2) return;
    const auto first = static_cast<std::uint32_t>(pools.vertices.size());
    // Alpha holds the height relative to the eye: a lamp level with it gives 0.5.
    const Rgba8 color = toRgba8(lamp.color.withAlpha(offset.y / kLampHeightSpan + 0.5f));
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}})
        pools.vertices.push_back(
            {{(planOf(offset) + corner * lamp.radius) * (2 / kWidth), 0}, kUp, corner, color});
    pools.indices.insert(pools.indices.end(),
                         {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

LampMap::LampMap()
    : program_(gl::linkProgram("", kVertex, kFragment)),
      target_({kTexels, kTexels}, gl::RenderTarget::Kind::Colour) {}

void LampMap::draw(const View& view, Lighting& lighting) {
    constexpr float kTexel = kWidth / kTexels;
    // The middle moves in whole texels of 320 / 256 = 1.25 m, so that the pools do not shimmer as
    // the camera glides.
    const Vec2 middle = glm::round(planOf(view.eye + view.forward * kAhead) / kTexel) * kTexel;
    Mesh pools;
    for (const LampField* field : onStage<LampField>())
        for (const LampField::Lamp& lamp : field->lamps)
            addPool(pools, lamp, atHeight(middle, view.eye.y));
    pools_.upload(pools, GL_STREAM_DRAW);

    target_.bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Light adds up without passing 1: 0.5 over 0.5 gives 0.5 * (1 - 0.5) + 0.5 = 0.75. In alpha
    // the highest lamp wins.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    pools_.draw();
    glBlendEquation(GL_FUNC_ADD);

    lighting.lamps = target_.texture();
    // With the middle 50 m ahead along x, the offset is -50 / 320 + 0.5 = 0.34, and a point 50 m
    // ahead of the eye lands on 0.16 + 0.34 = 0.5, the map's centre.
    lighting.uniforms.lampMap = {1 / kWidth, 0, (planOf(view.eye) - middle) / kWidth + 0.5f};
}

}  // namespace tamrin::render
