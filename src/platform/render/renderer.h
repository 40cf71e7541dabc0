#pragma once

// What the engine's loop and the UI need of the renderer.

#include "platform/render/texture.h"

namespace tamrin::render {

/// Draws the main camera's view over the whole screen, and leaves the screen bound for the UI. With
/// a window the screen is the current context's default framebuffer. Without one, the first call
/// makes a context and an offscreen target. Throws std::runtime_error without OpenGL ES 3.0.
void drawScene(int width, int height, bool toWindow);

/// What was drawn last, UI included. Waits for the drawing to finish.
Bitmap readScreen();
/// Waits for the drawing to finish; for timing.
void finish();

/// What the last drawScene() sent to the driver, shadows included.
struct Statistics {
    int draws = 0;
    int triangles = 0;
};
Statistics statistics();

/// Binds the texture, painted and uploaded first if need be, to the active texture unit.
void bindTexture(const TexturePtr& texture);

}  // namespace tamrin::render
