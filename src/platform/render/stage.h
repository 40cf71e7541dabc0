#pragma once

// Which components there are to draw. Keeping these lists is all that a frame costs when it is not
// drawn.

#include <vector>

#include "platform/core/service.h"

namespace tamrin::render {

template <class T>
struct Stage {
    std::vector<T*> members;
};

/// The running components of a type, in the order in which they were enabled.
template <class T>
std::vector<T*>& onStage() {
    return sceneLocal<Stage<T>>().members;
}

template <class T>
void enterStage(T* component) {
    onStage<T>().push_back(component);
}

template <class T>
void leaveStage(T* component) {
    std::erase(onStage<T>(), component);
}

}  // namespace tamrin::render
