#include "platform/render/draw/shaders.h"

namespace tamrin::render {

const char* const kFrameBlock = R"(
layout(std140) uniform Frame {
    mat4 viewProjection, toSunSpace;
    vec4 eye, toSun, sun, ambientAbove, ambientBelow, zenith, horizon, fogColor, fog;
    vec4 movingShadow, sceneryShadow, lampMap;
    vec4 lightPosition[4], lightCone[4], lightColor[4];
};

vec3 skyGradient(float height) {
    float low = 1.0 - clamp(height, 0.0, 1.0);
    low *= low;
    return mix(zenith.rgb, horizon.rgb, low * low);
}
)";

const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 model;
uniform vec4 look[2];  // colour; texture scale and offset
out vec3 vPosition, vNormal, vSunSpace;
out vec2 vUv;
out vec4 vColor;
invariant gl_Position;

void main() {
    vPosition = (model * vec4(position, 1.0)).xyz;
    // The cofactors keep normals upright under uneven scale.
    mat3 m = mat3(model);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = normalize(cofactors * normal) * sign(dot(m[0], cofactors[0]));
    vSunSpace = mat3(toSunSpace) * (vPosition + vNormal * 0.06);
    vUv = uv * look[1].xy + look[1].zw;
    vColor = color * look[0];
    gl_Position = viewProjection * vec4(vPosition, 1.0);
}
)";

const char* const kSurfaceFragment = R"(
in vec3 vPosition, vNormal, vSunSpace;
in vec2 vUv;
in vec4 vColor;
uniform vec4 finish[2];  // emission and gloss; fogged, covering (0 adds light), two-sided
uniform sampler2D mainMap, glossMap, nightMap, lampPools, splatMap, tintMap;
uniform sampler2D layer0, layer1, layer2, layer3;
uniform sampler2DShadow movingShadowMap, sceneryShadowMap;
uniform vec4 mapFromPlan, layerTiling[4];
uniform mat4 layerWeights, layerColors;
out vec4 result;

#define SHARP(map, uv) texture(map, uv, ambientBelow.w)
#define LAYER(map, i) SHARP(map, vPosition.xz * layerTiling[i].xy + layerTiling[i].zw)

vec3 groundColor(vec2 mapUv) {
    vec4 weights = layerWeights * texture(splatMap, mapUv);
    mat4 colors = layerColors;
#if LAYERS > 0
    colors[0] *= LAYER(layer0, 0);
    colors[1] *= LAYER(layer1, 1);
#if LAYERS > 2
    colors[2] *= LAYER(layer2, 2);
    colors[3] *= LAYER(layer3, 3);
#endif
    // Where layers meet, the lighter texels of each win, which frays the border.
    weights *= vec4(colors[0].g, colors[1].g, colors[2].g, colors[3].g) + 0.1;
    weights *= weights;
#endif
    return (colors * weights).rgb / max(dot(weights, vec4(1.0)), 1e-5);
}

vec4 surfaceColor() {
    vec4 color = vColor;
    vec2 mapUv = vPosition.xz * mapFromPlan.xy + mapFromPlan.zw;
#if TEXTURED
    vec4 texel = SHARP(mainMap, vUv);
#if CARDS
    texel.rgb /= max(texel.a, 0.01);
#endif
    color *= texel;
#endif
#if GROUND
    color.rgb *= groundColor(mapUv);
#endif
#if TINTED
    color.rgb *= textureLod(tintMap, mapUv, 0.0).rgb * 2.0;
#endif
    return color;
}

// 1 in full sun. A map's shadows fade out towards its edge.
float sunlight(sampler2DShadow map, vec4 placing) {
    vec3 at = vSunSpace * vec3(placing.ww, 0.5 / SHADOW_DEPTH) + placing.xyz;
    vec2 off = abs(at.xy - 0.5);
    float outside = max(max(off.x, off.y) * 12.0 - 5.0, at.z * 50.0 - 49.0);
    return max(texture(map, at), min(outside, 1.0));
}

vec3 rippled(float range) {
    vec2 p = vPosition.xz + eye.xz;
    p += sin(p.yx * vec2(0.31, 0.23) + eye.w * 0.4) * 1.3;
    vec4 waves = cos(p.x * vec4(1.1, -0.7, 2.9, -3.7) + p.y * vec4(0.6, 1.7, -2.3, -3.1) +
                     eye.w * vec4(1.3, 1.7, 2.3, 2.9));
    vec2 slope = vec2(dot(waves, vec4(0.9, -0.4, 0.5, -0.4)), dot(waves, vec4(0.5, 0.9, -0.4, -0.3)));
    return normalize(vec3(slope.x, 22.0 + range * 0.8, slope.y));
}

// A cheap stand-in for pow(cosine, power).
float highlight(float cosine, float power) {
    float near = max(1.0 - (1.0 - cosine) * power * 0.25, 0.0);
    near *= near;
    return near * near;
}

vec4 shade(vec4 color, float range) {
    vec3 ray = vPosition / range;
#if RIPPLES
    vec3 normal = rippled(range);
#else
    vec3 normal = normalize(vNormal) * (gl_FrontFacing ? 1.0 : 1.0 - 2.0 * finish[1].z);
#endif
    vec3 light = mix(ambientBelow.rgb, ambientAbove.rgb, normal.y * 0.5 + 0.5);
    float sunny = 1.0;
#if MOVING_SHADOW
    sunny = sunlight(movingShadowMap, movingShadow);
    light *= 0.55 + 0.45 * sunny;  // a car hides much of the sky too
#endif
#if SCENERY_SHADOW
    sunny *= sunlight(sceneryShadowMap, sceneryShadow);
#endif
    float facing = dot(normal, toSun.xyz);
#if CUTOUT
    facing = facing * 0.65 + 0.3;  // light comes through leaves
#endif
    light += sun.rgb * (max(facing, 0.0) * sunny);

    float gloss = finish[0].a;
#if GLOSS_MAP
    gloss *= texture(glossMap, vUv).a;
#endif
    vec3 mirrored = reflect(ray, normal);
    float polish = 12.0 + 240.0 * gloss * gloss;
    vec3 glint = sun.rgb * (highlight(dot(mirrored, toSun.xyz), polish) * sunny);
    vec3 lamplight = vec3(0.0);
#if LAMPS
    vec4 pool = texture(lampPools, vPosition.xz * lampMap.x + lampMap.zw);
    float below = clamp(((pool.a - 0.5) * LAMP_HEIGHT_SPAN - vPosition.y) * 0.25 + 0.4, 0.0, 1.0);
    lamplight = pool.rgb * pool.rgb * (below * (1.7 + 0.9 * normal.y));
#if GLOSSY
    // The lamps' streaks on a wet road: the pool that the mirrored ray passes through.
    vec2 ahead = vPosition.xz + mirrored.xz * (6.0 / max(mirrored.y, 0.12));
    vec3 streak = texture(lampPools, ahead * lampMap.x + lampMap.zw).rgb;
    streak *= streak;
    glint += streak * streak * max(min(mirrored.y * 12.0, 1.0 - mirrored.y * 1.6), 0.0);
#endif
#endif
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 offset = vPosition - lightPosition[i].xyz;
        float squared = dot(offset, offset) + 1e-4;
        vec3 beam = offset * inversesqrt(squared);
        float strength = max(1.0 - squared * lightPosition[i].w, 0.0) *
                         clamp(dot(beam, lightCone[i].xyz) + lightCone[i].w, 0.0, 1.0);
        vec3 arriving = lightColor[i].rgb * (strength * strength);
        // Wrapped a little, so that headlights show on a road that they only graze.
        lamplight += arriving * max(0.4 - 0.5 * dot(normal, beam), 0.0);
        glint += arriving * (0.5 * highlight(-dot(mirrored, beam), polish));
    }
    // As the eye adapts at night, lamps show on dark asphalt without burning out a white wall.
    float adapted = 0.5 / (0.07 + dot(color.rgb, color.rgb) * 0.33);
    light += lamplight * mix(1.0, adapted, ambientAbove.w);
    color.rgb *= sqrt(light);

#if GLOSSY
    float glancing = 1.0 - abs(dot(normal, ray));
    glancing *= glancing;
    float mirror = gloss * (0.13 + 0.55 * glancing * glancing) * (0.6 + 0.4 * sunny);
    vec3 world = mix(sqrt(ambientBelow.rgb) * 0.6, skyGradient(mirrored.y),
                     clamp(mirrored.y * 10.0 + 0.7, 0.0, 1.0));
    glint *= gloss * 0.8;
    color.rgb = mix(color.rgb, world, mirror) + glint;
    color.a = min(color.a * (1.0 + mirror + glint.g), 1.0);
#endif
    return color;
}

void main() {
    vec4 color = surfaceColor();
#if CUTOUT
    if (color.a < 0.45) discard;
#endif
    float range = length(vPosition);
#if LIT
    color = shade(color, range);
#endif
    color.rgb += finish[0].rgb;
#if NIGHT_MAP
    vec4 glow = texture(nightMap, vUv);
    color.rgb += glow.rgb * (glow.a * ambientAbove.w);
#endif
    vec2 fading = clamp(range * fog.xz + fog.yw, 0.0, 1.0);
    fading.x += (1.0 - fading.x) * min(range * fogColor.w, 1.0);
    fading *= finish[1].x;
    color.rgb = mix(min(color.rgb, 1.0), fogColor.rgb * finish[1].y, fading.x);
#if BLENDED
    result = vec4(color.rgb, finish[1].y) * (min(color.a, 1.0) * (1.0 - fading.y));
#else
    result = vec4(color.rgb, 1.0 - fading.y);  // the sky is drawn into what the alpha leaves
#endif
}
)";

}  // namespace tamrin::render
