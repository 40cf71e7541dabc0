#pragma once

// The triggers of the competition scenes. They notice the player's car only.

#include "data/ladders.h"
#include "platform/audio/audio.h"
#include "platform/scene/object.h"

namespace tamrin {

/// A gate of a race or a rally stage. It counts once, in any order, and takes its object away.
class Gate : public Component {
public:
    ClipPtr FIND;

    void onTriggerEnter(Collider& other) override;
};
using checkpoint = Gate;
using checkpoint_rally = Gate;

/// The end of a race or a rally stage, once every gate has been passed. It takes its object away.
class RaceFinish : public Component {
public:
    ClipPtr FIND;

    void onTriggerStay(Collider& other) override;
};
using race_finish = RaceFinish;
using rally_finish = RaceFinish;

/// Counts the gates on its object's Text.
class checkpoint_control : public Component {
public:
    int ALL_CHECKOINTS = 0;

    void onFirstFrame() override;
    void onLateFrame() override;
};

/// The parking bay: the level ends when the car stands still in it.
class finish_check : public Component {
public:
    void onTriggerStay(Collider& other) override;
};

/// The drag strip's finish line.
class finish_check2 : public Component {
public:
    void onTriggerStay(Collider& other) override;
};

/// Touching it fails the level.
class check_falied : public Component {
public:
    void onTriggerEnter(Collider& other) override;
};

/// Doubles the combo of a car that drifts through it fast enough.
class checkpoint1 : public Component {
public:
    ClipPtr FIND;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace tamrin
