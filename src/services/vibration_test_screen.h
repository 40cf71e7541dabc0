#pragma once

#include "platform/scene/component.h"

namespace tamrin {

/// Buttons for every kind of vibration, for trying a new device. No scene of the game holds it.
class TestIntenseVibration : public Component {
public:
    void onDraw() override;
};

}  // namespace tamrin
