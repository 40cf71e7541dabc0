#pragma once

#include "data/ladders.h"
#include "platform/scene/scene.h"

namespace tamrin {

/// A hidden object for each level, which `make` fills only if that level is the one shown.
inline std::vector<Ref<Object>> levelLayouts(const std::function<void(Object&, int level)>& make) {
    std::vector<Ref<Object>> layouts;
    for (int level = 1; level <= kLevelCount; ++level) {
        Object& layout = Object::create("level " + std::to_string(level));
        hide(layout);
        buildWhenShown(layout, [=](Object& root) { make(root, level); });
        layouts.emplace_back(layout);
    }
    return layouts;
}

}  // namespace tamrin
