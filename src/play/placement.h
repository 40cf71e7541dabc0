#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// Moves its object, but not the children, to layer 1.
class LAYER_ : public Component {
public:
    void onFirstFrame() override { object().layer = 1; }
};

/// Keeps its object where it was in its parent when it was created.
class LOCK_POS : public Component {
public:
    void onCreate() override { position = object().localPosition(); }
    void onLateFrame() override { object().setLocalPosition(position); }

private:
    Vec3 position{0};
};

}  // namespace tamrin
