#pragma once

// What a competition scene does with the chosen level when it is created.

#include "data/ladders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/settings.h"

namespace tamrin {

/// Publishes the chosen level's limits. On an object named "1", "2" or "3" it also writes that
/// limit into the object's Text.
class LimitTable : public Component {
public:
    explicit LimitTable(Mode mode) : mode_(mode) {}

    // Used as they are only without a level.
    int PARKOVKA_1_TIME = 0;
    int PARKOVKA_2_TIME = 0;
    int PARKOVKA_3_TIME = 0;

    void onCreate() override;

private:
    Mode mode_;
};
using park_time_set = LimitTable;
using race_set_time = LimitTable;
using drift_set_time = LimitTable;
using drag_set_time = LimitTable;
using RALLY_SET_TIME = LimitTable;

/// Shows the chosen level's layout.
class LevelSelector : public Component {
public:
    std::vector<Ref<Object>> LEVELS;  ///< hidden, by level - 1

    void onCreate() override;
};
using SLECT_PARKOVKA_LEVEL = LevelSelector;
using SELECT_DRAG_LEVEL = LevelSelector;

/// Also puts the car on the level's start marker, and fades the flash of a gate.
class RouteSelector : public LevelSelector {
public:
    WIRE(Object, PLAYER_CAR);
    /// By level - 1. The chosen one is read after its layout has been shown, which may place it.
    std::vector<Ref<Object>> POSITIONS;
    WIRE(SpriteRenderer, FX);

    void onCreate() override;
    void onLateFrame() override;
};
using RACING_MODE = RouteSelector;
using RALLY_MODE = RouteSelector;

/// Shows a green flash of that opacity and lets it fade, ending it below `cutOff`.
void fadeFlash(SpriteRenderer& sprite, float& opacity, float cutOff);

/// Draws rain or night for a drag run.
class DRAG_WEATHER : public Component {
public:
    WIRE(Object, RAIN_FX);
    SkyPtr RAIN, NIGHT;

    bool raining() const { return RND == 1; }
    void onCreate() override;

private:
    int RND = 0;
};

/// Hides what drift free mode has no use for.
class DRIFT_FREE : public Component {
public:
    WIRE(Object, OBJ);
    WIRE(Object, OBJ2);
    WIRE(Object, OBJ3);

    void onCreate() override;
};

/// Marks the drift scene's set-up object.
class DRIFT_MODE : public Component {};

}  // namespace tamrin
