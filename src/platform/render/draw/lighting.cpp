/*
 * Collects what a frame's shaders need to know of sky, fog, sun and local lights. lightingFor()
 * starts from the defaults and lets three gatherers each fill a part of their own; without fog or
 * a sun, the defaults for them stand. Local lights are culled, ranked and cut to kMostLights, and
 * their boxes are kept in the same order, so that lightsReaching() can tell how many of them a
 * draw needs.
 */
#include "platform/render/draw/lighting.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/settings.h"
#include "platform/render/stage.h"
#include "platform/scene/scene.h"

namespace tamrin::render {
namespace {

// As shares of the reach.
constexpr float kLatestFogStart = 0.7f;
constexpr float kDissolveStart = 0.8f;
constexpr float kHazeAtReach = 0.22f;  ///< the depth that clear air has, before the fog starts
constexpr double kClockPeriod = 3600;  ///< seconds; keeps the shaders' clock precise

// Squares the colour, so that lights can be added: 0.5 at intensity 2 gives 0.25 * 2 = 0.5. The w
// is 0 until a caller puts a value of its own there.
Vec4 power(Color color, float intensity) {
    const Vec3 shown = vectorOf(color);
    return {shown * shown * intensity, 0};
}

void gatherAir(Lighting& lighting, const View& view) {
    static const Sky kPlainSky;
    const RenderSettings& settings = renderSettings();
    const Sky& sky = settings.sky ? *settings.sky : kPlainSky;
    FrameUniforms& frame = lighting.uniforms;
    frame.ambientAbove = power(sky.ambientAbove, settings.ambientIntensity);
    frame.ambientAbove.w = sky.nightGlow;
    frame.ambientBelow = power(sky.ambientBelow, settings.ambientIntensity);
    frame.ambientBelow.w = graphicsSettings().anisotropicFiltering ? -1.25f : -0.5f;
    frame.zenith = vectorOf(sky.zenith);
    frame.horizon = vectorOf(sky.horizon);
    frame.fogColor = vectorOf(sky.horizon.withAlpha(0));
    lighting.skyDistance = view.reach / 4;
    if (!settings.fog) return;

    const float start = std::min(settings.fogStart, view.reach * kLatestFogStart);
    // The start is at most 0.7 of the reach, so the depth is at least 0.3 of it and can be divided
    // by.
    const float depth = std::max(settings.fogEnd, view.reach) - start;
    const float dissolving = view.reach * (1 - kDissolveStart);
    lighting.skyDistance = view.reach * kDissolveStart;
    frame.fogColor = vectorOf(settings.fogColor) * vectorOf(sky.fogShade);
    frame.fogColor.w = kHazeAtReach / view.reach;
    // With a reach of 300 m and fog from 100 to 300 m this is {1/200, -0.5, 1/60, -4}: half fogged
    // at 200 m, and dissolving from 240 m until nothing is left at 300 m.
    frame.fog = {1 / depth, -start / depth, 1 / dissolving, -lighting.skyDistance / dissolving};
}

// The strongest sun wins, or the first of equals. Without one, sunRotation stays empty and the
// sun's light 0.
void gatherSun(Lighting& lighting) {
    const Light* sun = nullptr;
    for (const Light* light : onStage<Light>())
        if (light->kind == Light::Kind::Sun && (!sun || light->intensity > sun->intensity))
            sun = light;
    if (!sun) return;
    lighting.sunRotation = sun->object().rotation();
    lighting.uniforms.toSun = {-sun->object().forward(), 0};
    lighting.uniforms.sun = power(sun->color, sun->intensity);
    lighting.uniforms.toSunSpace = glm::mat4_cast(glm::conjugate(*lighting.sunRotation));
}

Bounds litBy(const Light& light) {
    constexpr float kWidestNarrowCone = 100;  // degrees
    const Vec3 position = light.object().position();
    if (light.kind == Light::Kind::Point || light.spotAngle > kWidestNarrowCone)
        return cubeRound(position, light.range);
    // The cone's slanted edge is as long as the range, so a range of 10 m at 60 degrees spreads 10
    // * sin(30°) = 5 m to each side.
    const float side = light.range * std::sin(radians(light.spotAngle / 2));
    return transformed({{-side, -side, 0}, {side, side, light.range}},
                       transformOf(position, light.object().rotation()));
}

// The share is 0 at the cone's edge and 1.3 on its axis, so it passes 1 before the middle. A point
// light gets 1 in every direction. The floor under the divisor is for very narrow cones, whose
// cosine comes close to 1.
Vec4 coneOf(const Light& light) {
    if (light.kind == Light::Kind::Point) return {0, 0, 0, 1};
    const float edge = std::cos(radians(light.spotAngle / 2));
    const float sharpness = 1.3f / std::max(1 - edge, 1e-3f);
    return {light.object().forward() * sharpness, -edge * sharpness};
}

void gatherLocalLights(Lighting& lighting, const View& view) {
    std::vector<const Light*> lights;
    for (const Light* light : onStage<Light>())
        if (light->kind != Light::Kind::Sun && light->range > 0 && light->intensity > 0 &&
            view.sees(litBy(*light)))
            lights.push_back(light);
    // Ranked by the distance to where a light's range begins: one 30 m off with a range of 25 m
    // (5) comes before one 10 m off with a range of 2 m (8).
    std::ranges::stable_sort(lights, {}, [&](const Light* light) {
        return glm::distance(light->object().position(), view.eye) - light->range;
    });
    lighting.lightCount = std::min<int>(kMostLights, lights.size());
    for (int i = 0; i < lighting.lightCount; ++i) {
        const Light& light = *lights[i];
        lighting.lightReach[i] = litBy(light);
        lighting.uniforms.lightPosition[i] = {light.object().position() - view.eye,
                                              1 / (light.range * light.range)};
        lighting.uniforms.lightCone[i] = coneOf(light);
        lighting.uniforms.lightColor[i] = power(light.color, light.intensity);
    }
}

}  // namespace

// Adds up squared light and takes the root at the end, which gives a colour as shown, capped at 1.
Color Lighting::scattered() const {
    const Vec3 light =
        glm::min(glm::sqrt(Vec3{uniforms.ambientAbove + uniforms.sun * 0.6f}), Vec3{1});
    return {light.r, light.g, light.b};
}

// Searches from the last light, because a draw adds up the first ones without gaps: if only the
// first and the third reach it, the answer is 3.
int Lighting::lightsReaching(const Bounds& bounds) const {
    for (int count = lightCount; count > 0; --count) {
        const Bounds& reach = lightReach[count - 1];
        if (glm::all(glm::lessThanEqual(reach.min, bounds.max)) &&
            glm::all(glm::lessThanEqual(bounds.min, reach.max)))
            return count;
    }
    return 0;
}

float reachOf(const Camera& camera) {
    const RenderSettings& settings = renderSettings();
    // Without fog the far plane is the limit, and its corners lie well beyond its middle.
    return settings.fog ? std::min(camera.farClip, std::max(settings.fogEnd, 1.f))
                        : camera.farClip * 3;
}

Lighting lightingFor(const View& view) {
    Lighting lighting;
    lighting.uniforms.viewProjection = view.viewProjection;
    lighting.uniforms.eye = {view.eye, std::fmod(gameTime(), kClockPeriod)};
    gatherAir(lighting, view);
    gatherSun(lighting);
    gatherLocalLights(lighting, view);
    return lighting;
}

}  // namespace tamrin::render
