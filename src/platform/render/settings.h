#pragma once

#include "platform/render/texture.h"

namespace tamrin {

struct Sky {
    Color zenith = rgb(0x3f7fd0);
    Color horizon = rgb(0xccebf2);
    Color ambientAbove = rgb(0x8c9cb4);  ///< the light that falls on upward faces
    Color ambientBelow = rgb(0x5c5a50);
    /// Optional clouds and stars, laid over the gradient: once round from left to right, and from
    /// the zenith at the top to the horizon at the bottom.
    TexturePtr panorama{};
    Color fogShade{};     ///< multiplies the fog's colour
    float nightGlow = 0;  ///< 0..1: how far the materials' night textures shine
};

using SkyPtr = std::shared_ptr<const Sky>;

/// The air and light of the loaded scene.
struct RenderSettings {
    SkyPtr sky = std::make_shared<Sky>();
    bool fog = true;
    Color fogColor = rgb(0xccebf2);
    float fogStart = 120;  ///< metres
    float fogEnd = 280;
    float ambientIntensity = 1;
};

RenderSettings& renderSettings();

/// The player's choices, which last across scenes.
struct GraphicsSettings {
    int qualityLevel = 2;  ///< 0 low, 1 medium, 2 high
    bool anisotropicFiltering = false;
    bool verticalSync = true;
    int targetFrameRate = 60;
    /// The size at which the 3D view is drawn before it is scaled to the window; 0 for the window's
    /// own. The view keeps the window's shape and is never larger than it. Absurd sizes are
    /// clamped.
    int renderWidth = 0;
    int renderHeight = 0;
};

GraphicsSettings& graphicsSettings();

}  // namespace tamrin
