#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace tamrin::ui {

/// What is wrong with the screen as it stands, a line each: a text that overflows its rectangle, a
/// control or a text off the screen, controls within reach that overlap or are too small for a
/// finger, a button that does nothing.
std::vector<std::string> layoutProblems();
/// The same for one part of a canvas, shown or not. Its texts may overlap, as a rule may pick
/// one of several when it shows them.
std::vector<std::string> layoutProblems(Object& root);

}  // namespace tamrin::ui
