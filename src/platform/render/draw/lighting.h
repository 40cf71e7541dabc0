#pragma once

#include <optional>

#include "platform/render/gl/objects.h"
#include "platform/render/view.h"

namespace tamrin::render {

inline constexpr int kMostLights = 4;

/// The shaders' block `Frame`, member for member. Positions are relative to the eye, and the
/// colours of light are squared, so that they add up.
struct FrameUniforms {
    Mat4 viewProjection{1};
    Mat4 toSunSpace{1};  ///< metres across and along the sun's rays
    Vec4 eye{0};         ///< w: seconds
    Vec4 toSun{0, 1, 0, 0};
    Vec4 sun{0};
    Vec4 ambientAbove{0};  ///< w: how far night textures glow
    Vec4 ambientBelow{0};  ///< w: the bias towards sharper mipmaps
    Vec4 zenith{0};
    Vec4 horizon{0};
    Vec4 fogColor{0};      ///< w: the thin haze that begins at the eye, per metre
    Vec4 fog{0};           ///< by distance: fog is d * x + y, and dissolving into the sky d * z + w
    Vec4 movingShadow{0};  ///< a map's coordinates are sun space * w + xyz
    Vec4 sceneryShadow{0};
    Vec4 lampMap{0};                                ///< its uv is (x, z) * x + zw
    std::array<Vec4, kMostLights> lightPosition{};  ///< w: 1 / range²
    std::array<Vec4, kMostLights> lightCone{};  ///< the share inside the cone is dot(xyz, ray) + w
    std::array<Vec4, kMostLights> lightColor{};
};

/// All that lights one frame.
struct Lighting {
    FrameUniforms uniforms;
    std::optional<Quat> sunRotation;
    GLuint movingShadow = 0, sceneryShadow = 0, lamps = 0;  ///< the maps that there are
    float skyDistance = 0;  ///< metres: from here on the world dissolves into the sky
    /// Where each spot and point light can reach, in the order of the uniforms; nothing beyond
    /// gets any of its light.
    std::array<Bounds, kMostLights> lightReach{};
    int lightCount = 0;

    bool sunny() const { return uniforms.sun.g > 0.25f; }
    /// How many spot and point lights are drawn; they would hardly show in bright sunshine.
    int localLights() const { return uniforms.sun.g > 0.6f ? 0 : kMostLights; }
    /// The light on something that faces every way, such as smoke.
    Color scattered() const;
    /// How many of the first local lights a draw must add up so as to meet all that reach it.
    int lightsReaching(const Bounds& bounds) const;
};

/// Metres to which the camera sees, fog and all.
float reachOf(const Camera& camera);
/// From the scene's settings and lights; the light maps are left to those who draw them.
Lighting lightingFor(const View& view);

inline Vec4 vectorOf(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace tamrin::render
