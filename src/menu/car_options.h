#pragma once

// The three options that dress the player's car. Each is read once, when a play scene starts.

#include "platform/scene/object.h"

namespace tamrin {

class BPAN : public Component {
public:
    WIRE(Object, EMBLEMA);

    void onCreate() override;
};

/// On the charms' holder.
class BRELOK : public Component {
public:
    std::vector<Ref<Object>> OBJ;  ///< hidden; charm k is entry k - 1

    void onFirstFrame() override;
};

/// On the driver's hands.
class HANDS : public Component {
public:
    int HANDSS = 0;

    void onCreate() override;
};

}  // namespace tamrin
