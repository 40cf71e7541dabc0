#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/object.h"

namespace tamrin {

/// Takes the dents out of the player's car and mends its lamps.
void repairCar(Object& car);

/// A trigger that repairs a damaged car, and then rests for five seconds.
class REPAIR_CAR : public Component {
public:
    WIRE(Object, MESH);  ///< the pickup's model
    ClipPtr REPAIR_SND;

    void onTriggerEnter(Collider& other) override;

private:
    Routine rest();
    void setResting(bool resting);

    bool ENTER = false;  ///< resting
};

}  // namespace tamrin
