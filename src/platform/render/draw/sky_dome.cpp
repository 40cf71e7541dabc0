/*
 * Paints the sky on a sphere of rays around the eye: a gradient with the sun's glow, then optional
 * clouds, horizon fog and an optional painted panorama. Each combination of clouds and panorama
 * has its own program, linked when first needed. The colour is blended by the alpha that the solid
 * world left in the target, so the sky has to be drawn after it and into the same target.
 */
#include "platform/render/draw/sky_dome.h"

#include <fmt/core.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/draw/shaders.h"
#include "platform/render/draw/texture_cache.h"
#include "platform/render/gl/shader.h"
#include "platform/render/light.h"
#include "platform/render/settings.h"
#include "platform/render/stage.h"

namespace tamrin::render {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
uniform float radius;
uniform mat3 toClouds;
out vec3 vRay, vCloudRay;
out vec2 vUv;
void main() {
    vRay = position;
    vCloudRay = toClouds * position;
    vUv = uv;
    gl_Position = viewProjection * vec4(position * radius, 1.0);
}
)";

// The wide glow falls to half about 13 degrees from the sun (off = 0.025), the small disc at about
// 2 degrees. The cloud divisor cannot fall below 0.4, so rays under the horizon do not blow up.
// The panorama is laid on after the fog, so the fog colour does not veil it, and its v is held
// between 0.003 and 0.997 because the dome's v passes 1 below the horizon.
constexpr const char* kFragment = R"(
in vec3 vRay, vCloudRay;
in vec2 vUv;
uniform sampler2D panorama, clouds;
uniform vec4 cloudColor;
out vec4 result;
void main() {
    vec3 ray = normalize(vRay);
    vec3 color = skyGradient(ray.y);
    float off = 1.0 - dot(ray, toSun.xyz);
    color += sun.rgb * (0.2 / (1.0 + off * 40.0) + 0.8 / (1.0 + off * off * 2e6));
#if CLOUDS
    vec2 overhead = vCloudRay.xz / (max(vCloudRay.y, -0.3) + 0.7) * 0.6;
    float wisp = textureLod(clouds, overhead, 0.0).a * clamp(ray.y * 4.0 - 0.3, 0.0, 1.0);
    color = mix(color, cloudColor.rgb, wisp * cloudColor.a);
#endif
    float clearOfFog = smoothstep(-0.02, 0.1, ray.y);
    color = mix(fogColor.rgb, color, clearOfFog);
#if PANORAMA
    vec4 painted = textureLod(panorama, vec2(vUv.x, clamp(vUv.y, 0.003, 0.997)), 0.0);
    color = mix(color, painted.rgb, painted.a * smoothstep(-0.03, 0.025, ray.y));
#endif
    result = vec4(color, 1.0);
}
)";

// Builds 12 rings of 33 vertices from the zenith down. The last vertex of a ring repeats the first
// with u = 1 instead of 0, so that the panorama closes without running backwards across the final
// segment. v is 0 at the zenith, 1 at the horizon and 2 at the bottom.
Mesh domeMesh() {
    constexpr int kSegments = 32;
    constexpr std::array kElevations{90, 75, 60, 46, 33, 21, 10, 0, -12, -30, -55, -90};
    Mesh dome;
    for (const float elevation : kElevations) {
        for (int i = 0; i <= kSegments; ++i) {
            const float round = static_cast<float>(i) / kSegments;
            const Vec3 ray = atHeight(directionOf(round * 360) * std::cos(radians(elevation)),
                                      std::sin(radians(elevation)));
            // On the first ring this wraps around below zero, but the test before the indices
            // skips that ring and the first vertex of each later one, so the value goes unused
            // there.
            const auto here = static_cast<std::uint32_t>(dome.vertices.size()),
                       above = here - kSegments - 1;
            dome.vertices.push_back({ray, kUp, {round, 1 - elevation / 90}});
            if (i > 0 && here > kSegments)
                dome.indices.insert(dome.indices.end(),
                                    {here - 1, above - 1, above, here - 1, above, here});
        }
    }
    return dome;
}

}  // namespace

SkyDome::SkyDome() : dome_(domeMesh()) {}

GLuint SkyDome::use(bool panorama, bool clouds) {
    // The index runs from 0 to 3: a panorama without clouds is 2, both together are 3.
    std::optional<gl::Program>& program = programs_[panorama * 2 + clouds];
    if (!program) {
        const std::string prelude = fmt::format("#define PANORAMA {:d}\n#define CLOUDS {:d}\n{}",
                                                panorama, clouds, kFrameBlock);
        program = gl::linkProgram(prelude, kVertex, kFragment);
        glUseProgram(*program);
        // Set once, as a program keeps its uniforms. The panorama needs no such call: GL starts
        // samplers at unit 0, where draw() binds it.
        gl::setSampler(*program, "clouds", 1);
    }
    glUseProgram(*program);
    return *program;
}

void SkyDome::draw(const Lighting& lighting) {
    const TexturePtr panorama = renderSettings().sky ? renderSettings().sky->panorama : nullptr;
    // The first layer alone counts; if it has no texture, the sky is drawn without clouds.
    const auto& layers = onStage<CloudLayer>();
    const CloudLayer* clouds = !layers.empty() && layers[0]->texture ? layers[0] : nullptr;
    const GLuint program = use(panorama != nullptr, clouds != nullptr);
    glUniform1f(glGetUniformLocation(program, "radius"), lighting.skyDistance);
    if (panorama) {
        glActiveTexture(GL_TEXTURE0);
        textureCache().bind(panorama);
    }
    if (clouds) {
        glActiveTexture(GL_TEXTURE1);
        textureCache().bind(clouds->texture);
        // The conjugate of a rotation is its inverse, so this turns world rays into the layer's
        // own axes and the clouds turn with the object.
        const glm::mat3 toClouds = glm::mat3_cast(glm::conjugate(clouds->object().rotation()));
        glUniformMatrix3fv(glGetUniformLocation(program, "toClouds"), 1, GL_FALSE,
                           glm::value_ptr(toClouds));
        glUniform4fv(glGetUniformLocation(program, "cloudColor"), 1,
                     glm::value_ptr(vectorOf(clouds->color)));
    }
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Where the world left alpha 1 the sky adds nothing; where it left 0.25 the result is 0.75 sky
    // and 0.25 world. Blending, culling and depth writes stay as set here on return, and
    // Surfaces::draw sets all three again for its own draws.
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA);
    dome_.draw();
}

}  // namespace tamrin::render
