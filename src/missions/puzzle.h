#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// A puzzle piece in the world, on an object with a trigger. Driving into it opens the puzzle
/// screen.
class PUZZLE_ : public Component {
public:
    int ID = 0;  ///< 0..29

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
};

/// A piece on the puzzle screen, on an object whose Image starts switched off. It shows and counts
/// itself if it has been collected.
class PUZZLE_PART : public Component {
public:
    int ID = 0;

    void onEnable() override;
};

}  // namespace tamrin
