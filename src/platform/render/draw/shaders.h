#pragma once

namespace tamrin::render {

/// Metres each way from a shadow map's middle, along the sun's rays.
inline constexpr float kShadowDepth = 160;
/// Metres from the lowest lamp to the highest that the lamp map can tell apart.
inline constexpr float kLampHeightSpan = 128;

/// The uniform block that FrameUniforms fills.
extern const char* const kFrameBlock;
/// Everything that has a material. Preprocessor switches leave out what a draw does not need.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;

}  // namespace tamrin::render
