#pragma once

#include "platform/ui/draw_list.h"

namespace tamrin::ui {

/// Offers a touch's start or end to the last frame's immediate buttons; true if one lies under it.
bool takeImmediateTouch(const Touch& touch);
void forgetImmediateTap();
void forgetImmediateDrawing();
void addImmediateDrawing(DrawList& list);
std::vector<std::string> immediateTexts();

}  // namespace tamrin::ui
