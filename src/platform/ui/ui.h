#pragma once

#include "platform/core/color.h"
#include "platform/ui/controls.h"

namespace tamrin::ui {

// Immediate-mode drawing, for Component::onDraw. It lies over every canvas. Areas are in pixels
// from the top left.
void drawBox(Area area, Color color);
void drawLabel(Area area, const std::string& text, float pixelSize, Color color = kWhite);
/// True in the frame in which it is tapped.
bool drawButton(Area area, const std::string& text);

// What is on the screen, for the tools.
struct VisibleControl {
    Control* control = nullptr;
    Area area;  ///< pixels from the lower left
};
/// Shown, enabled controls, bottom one first; covered ones too.
std::vector<VisibleControl> visibleControls();
std::vector<std::string> visibleTexts();
/// The control that a finger at this point would get, if any.
Control* controlAt(Vec2 screenPoint);

// For the engine's loop.

/// At the start of a frame: forgets the last frame's immediate drawing, then turns this frame's
/// touches and keys into events.
void dispatchInput();
/// Over the screen that the renderer left bound.
void draw();

}  // namespace tamrin::ui
