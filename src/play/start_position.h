#pragma once

#include "data/start_points.h"
#include "platform/scene/object.h"

namespace tamrin {

/// Puts a car there, at rest.
void putDown(Object& car, const StartPoint& point);

/// On the player's car: draws where a free ride begins, unless the map set-up switched it off.
class FREEMODE_CAR_POS : public Component {
public:
    void onCreate() override;
    void onFirstFrame() override { drawStart(); }

private:
    void drawStart();
};

}  // namespace tamrin
