/*
 * Holds the GLSL text from which surface programs are put together: the frame block follows the
 * #define lines, then comes a vertex or fragment body. Positions are measured from the eye,
 * because the model matrix arrives with the eye subtracted, so length(vPosition) is the distance
 * that the fog uses. The fragment stage finds the surface's own colour, drops cut-out pixels,
 * stops there for a depth draw, and otherwise applies light, gloss, emission and the night map
 * before fog. Its alpha matters even for solid things, since the sky is later blended into what it
 * leaves open.
 */
#include "platform/render/draw/shaders.h"

namespace tamrin::render {

// The std140 block has to match FrameUniforms in order and size, because Surfaces::setLighting
// uploads that struct as raw bytes. Its members are mat4, vec4 and arrays of vec4, which std140
// packs without padding; a vec3 or float added here would bring alignment gaps into play.
// skyGradient sits beside it so that the sky dome and the reflections in glossed() follow one
// curve. It raises 1 - height to the fourth power: at height 0.5 that is 0.0625, so the colour is
// already about 94% zenith, while heights of 0 and below give the plain horizon.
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

// A software renderer pays for each uniform that each pixel reads, so whatever varies evenly over a
// triangle is worked out here.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 model;
uniform vec4 look[2];    // colour; texture scale and offset
uniform vec4 finish[2];  // emission and gloss; fogged, covering (0 adds light), two-sided, lights
uniform vec4 mapFromPlan, layerTiling[4];
out vec3 vPosition, vNormal, vSunSpace;
out vec2 vLight, vUv, vMapUv, vLayerUv0, vLayerUv1, vLayerUv2, vLayerUv3;
out vec4 vColor;
invariant gl_Position;

vec2 onPlan(vec4 mapping) { return vPosition.xz * mapping.xy + mapping.zw; }

void main() {
    vPosition = (model * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(vPosition, 1.0);
    vColor = color * look[0];
    vUv = uv * look[1].xy + look[1].zw;
    vMapUv = onPlan(mapFromPlan);
    vLayerUv0 = onPlan(layerTiling[0]);
    vLayerUv1 = onPlan(layerTiling[1]);
    vLayerUv2 = onPlan(layerTiling[2]);
    vLayerUv3 = onPlan(layerTiling[3]);

    // The cofactors keep normals upright under uneven scale.
    mat3 m = mat3(model);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = normalize(cofactors * normal) * sign(dot(m[0], cofactors[0]));
    if (dot(vNormal, vPosition) * finish[1].z > 0.0) vNormal = -vNormal;

    // Each of these is the same on a triangle's pixels as what it stands for, and fewer of them
    // leave the rasteriser less to set up for each triangle. x: from the ground's light to the
    // sky's; y: how squarely the sun falls.
    float facing = dot(vNormal, toSun.xyz);
#if CUTOUT
    facing = facing * 0.65 + 0.3;  // light comes through leaves
#endif
    vLight = vec2(vNormal.y * 0.5 + 0.5, max(facing, 0.0));
    vSunSpace = mat3(toSunSpace) * (vPosition + vNormal * 0.06);
}
)";

// What main() writes must fit the blend function set for the draw. Blended colours are
// premultiplied by alpha; an additive draw has finish[1].y = 0, so it writes alpha 0 and covers
// nothing behind it. A multiplying draw writes 0.5 for no change, since its blend gives 2 * 0.5 *
// what lies behind. In sunlight() the fade starts 5/12 of the map from its middle and reaches full
// sun at the edge: 0.45 gives 0.45 * 12 - 5 = 0.4. rolledOff() turns 1.0 into 0.7 + 0.3 * 0.3 /
// 0.6 = 0.85. Depth draws return after the cut-out test, which needs the texture's alpha.
const char* const kSurfaceFragment = R"(
in vec3 vPosition, vNormal, vSunSpace;
in vec2 vLight, vUv, vMapUv, vLayerUv0, vLayerUv1, vLayerUv2, vLayerUv3;
in vec4 vColor;
uniform vec4 finish[2];
uniform sampler2D mainMap, glossMap, nightMap, lampPools, splatMap, tintMap;
uniform sampler2D layer0, layer1, layer2, layer3;
uniform sampler2DShadow movingShadowMap, sceneryShadowMap;
uniform mat4 layerWeights, layerColors;
out vec4 result;

#define SHARP(map, uv) texture(map, uv, ambientBelow.w)

// Where layers meet, the lighter texels of each win, which frays the border.
vec4 weighted(vec3 texel, int layer, vec4 splat) {
    float weight = dot(splat, layerWeights[layer]) * (texel.g + 0.1);
    return vec4(texel * layerColors[layer].rgb, 1.0) * (weight * weight);
}

vec3 groundColor() {
    vec4 splat = texture(splatMap, vMapUv);
#if LAYERS == 0
    vec4 sum = layerColors * (splat * layerWeights);
#else
    vec4 sum = weighted(SHARP(layer0, vLayerUv0).rgb, 0, splat) +
               weighted(SHARP(layer1, vLayerUv1).rgb, 1, splat);
#endif
#if LAYERS > 2
    sum += weighted(SHARP(layer2, vLayerUv2).rgb, 2, splat);
#endif
#if LAYERS > 3
    sum += weighted(SHARP(layer3, vLayerUv3).rgb, 3, splat);
#endif
    return sum.rgb / max(sum.a, 1e-6);
}

vec4 surfaceColor() {
    vec4 color = vColor;
#if TEXTURED
    vec4 texel = SHARP(mainMap, vUv);
#if CARDS
    texel.rgb /= max(texel.a, 0.01);
#endif
    color *= texel;
#endif
#if GROUND
    color.rgb *= groundColor();
#endif
#if TINTED
    color.rgb *= textureLod(tintMap, vMapUv, 0.0).rgb * 2.0;
#endif
    return color;
}

// 1 in full sun. A map's shadows fade out towards its edge.
float sunlight(sampler2DShadow map, vec4 placing) {
    vec3 at = vSunSpace * vec3(placing.ww, 0.5 / SHADOW_DEPTH) + placing.xyz;
    vec3 off = abs(at - 0.5);
    return max(texture(map, at), min(max(max(off.x, off.y), off.z) * 12.0 - 5.0, 1.0));
}

vec3 rippled(float range) {
    vec2 p = vPosition.xz + eye.xz;
    p += sin(p.yx * vec2(0.31, 0.23) + eye.w * 0.4) * 1.3;
    vec4 waves = cos(p.x * vec4(1.1, -0.7, 2.9, -3.7) + p.y * vec4(0.6, 1.7, -2.3, -3.1) +
                     eye.w * vec4(1.3, 1.7, 2.3, 2.9));
    vec2 slope = waves * mat2x4(0.9, -0.4, 0.5, -0.4, 0.5, 0.9, -0.4, -0.3);
    return normalize(vec3(slope.x, 22.0 + range * 0.8, slope.y));
}

// Where the eye's ray meets the surface, and what has been found to shine there.
struct Spot {
    vec3 normal, mirrored;
    float polish;
    vec3 lamplight, glint;
};

// A cheap stand-in for a power of the cosine.
float highlight(Spot spot, vec3 toLight) {
    float near = max(1.0 - (1.0 - dot(spot.mirrored, toLight)) * spot.polish, 0.0);
    near *= near;
    return near * near;
}

void addLampPools(inout Spot spot) {
    vec4 pool = texture(lampPools, vPosition.xz * lampMap.x + lampMap.zw);
    float below = clamp(((pool.a - 0.5) * LAMP_HEIGHT_SPAN - vPosition.y) * 0.25 + 0.4, 0.0, 1.0);
    vec3 power = pool.rgb * pool.rgb;
    spot.lamplight += power * (below * (2.2 + 1.2 * spot.normal.y) / (1.0 + 2.4 * power.g));
    // The lamps' streaks on a wet road: the pool that the mirrored ray passes through.
    vec2 ahead = vPosition.xz + spot.mirrored.xz * (6.0 / max(spot.mirrored.y, 0.12));
    vec3 streak = texture(lampPools, ahead * lampMap.x + lampMap.zw).rgb;
    streak *= streak;
    float glancing = max(min(spot.mirrored.y * 12.0, 0.8 - spot.mirrored.y * 1.4), 0.0);
    spot.glint += streak * streak * glancing;
}

void addLight(inout Spot spot, int i) {
    vec3 offset = vPosition - lightPosition[i].xyz;
    float squared = dot(offset, offset) + 1e-4;
    vec3 beam = offset * inversesqrt(squared);
    float strength = max(1.0 - squared * lightPosition[i].w, 0.0) *
                     clamp(dot(beam, lightCone[i].xyz) + lightCone[i].w, 0.0, 1.0);
    vec3 arriving = lightColor[i].rgb * (strength * strength);
    // Wrapped a little, so that headlights show on a road that they only graze.
    spot.lamplight += arriving * max(0.4 - 0.5 * dot(spot.normal, beam), 0.0);
    spot.glint += arriving * (0.5 * highlight(spot, -beam));
}

// Above the knee, bright light rolls off towards white instead of clipping, so that snow in a
// headlight keeps its grain. The slope is 1 at the knee.
vec3 rolledOff(vec3 color) {
    const float knee = 0.7;
    vec3 over = max(color - knee, 0.0);
    return min(color, knee) + over * (1.0 - knee) / (over + (1.0 - knee));
}

vec4 glossed(vec4 color, Spot spot, float gloss, float sunny) {
    float glancing = 1.0 - abs(dot(spot.normal, spot.mirrored));
    glancing *= glancing;
    float mirror = gloss * (0.13 + 0.55 * glancing * glancing) * (0.6 + 0.4 * sunny);
    vec3 world = mix(sqrt(ambientBelow.rgb) * 0.6, skyGradient(spot.mirrored.y),
                     clamp(spot.mirrored.y * 10.0 + 0.7, 0.0, 1.0));
    vec3 glint = (spot.glint + sun.rgb * (highlight(spot, toSun.xyz) * sunny)) * (gloss * 0.8);
    return vec4(mix(color.rgb, world, mirror) + glint, color.a * (1.0 + mirror + glint.g));
}

vec4 shade(vec4 color, float range) {
    vec3 light = mix(ambientBelow.rgb, ambientAbove.rgb, vLight.x);
    float sunny = 1.0;
#if MOVING_SHADOW
    sunny = sunlight(movingShadowMap, movingShadow);
    light *= 0.55 + 0.45 * sunny;  // a car hides much of the sky too
#endif
#if SCENERY_SHADOW
    sunny *= sunlight(sceneryShadowMap, sceneryShadow);
#endif
    light += sun.rgb * (vLight.y * sunny);

    float gloss = finish[0].a;
#if GLOSS_MAP
    gloss *= texture(glossMap, vUv).a;
#endif
#if RIPPLES
    vec3 normal = rippled(range);
#else
    vec3 normal = normalize(vNormal);
#endif
    Spot spot = Spot(normal, reflect(vPosition / range, normal), 3.0 + 60.0 * gloss * gloss,
                     vec3(0.0), vec3(0.0));
#if LAMPS
    addLampPools(spot);
#endif
#if LIGHTS > 0
    // The draw says how many of them it must sum to meet all that reach it; a bound that holds for
    // the whole draw lets the loop end early, where a test inside it would not.
    int reaching = min(int(finish[1].w), LIGHTS);
    for (int i = 0; i < reaching; ++i) addLight(spot, i);
#endif
#if LAMPS || LIGHTS > 0
    // As the eye adapts at night, lamps show on dark asphalt without burning out a white wall, and
    // the brightest things, such as snow, are taken down the most.
    float brightness = dot(color.rgb, color.rgb);
    float adapted = 1.2 / (0.26 + brightness * 0.33 + max(brightness - 1.5, 0.0) * 0.6);
    light += spot.lamplight * mix(1.0, adapted, ambientAbove.w);
    color.rgb *= sqrt(light);
    color.rgb = mix(color.rgb, rolledOff(color.rgb), ambientAbove.w);
#else
    color.rgb *= sqrt(light);
#endif
#if GLOSSY
    color = glossed(color, spot, gloss, sunny);
#endif
    return color;
}

void main() {
    vec4 color = surfaceColor();
#if CUTOUT
    if (color.a < 0.45) discard;
#endif
#if DEPTH_ONLY
    // Nothing else is read, and the rasteriser then sets up nothing else for each triangle.
    result = vec4(0.0);
    return;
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
#if MULTIPLY
    // A half changes nothing. It fades to that in the fog and where the sky shows through.
    float strength = min(color.a, 1.0) * (1.0 - fading.x) * (1.0 - fading.y);
    result = vec4(mix(vec3(0.5), min(color.rgb, 1.0), strength), 0.5);
#else
    color.rgb = mix(min(color.rgb, 1.0), fogColor.rgb * finish[1].y, fading.x);
#if BLENDED
    result = vec4(color.rgb, finish[1].y) * (min(color.a, 1.0) * (1.0 - fading.y));
#else
    result = vec4(color.rgb, 1.0 - fading.y);  // the sky is drawn into what the alpha leaves
#endif
#endif
}
)";

}  // namespace tamrin::render
