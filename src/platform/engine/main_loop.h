#pragma once

#include "platform/engine/engine.h"

namespace tamrin {

class Window;

/// Runs and shows frames in real time until the game quits.
void runInWindow(Engine& engine, Window& window);

}  // namespace tamrin
