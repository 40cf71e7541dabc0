#pragma once

#include "platform/scene/scene.h"

namespace tamrin {

/// On a box trigger across the road: during a chase it may put up a road block further on, once
/// until the player's wanted time runs out.
class POLICE_TRIGGER : public Component {
public:
    Template OBJ;
    float X = 0, Y = 0, Z = 0;  ///< where the block goes
    float ROT = 0;

    void onTriggerEnter(Collider& other) override;
    /// Arms it again.
    void RE();

private:
    Routine TASK();

    bool enter = false;  ///< it has put up its block
};

}  // namespace tamrin
