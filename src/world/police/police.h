#pragma once

// The patrol cars. They all share one chase flag, so their posts must be far apart.

#include "vehicle/ai_driver.h"

namespace tamrin {

/// Removes its object, which holds all of a map's police, if the player has switched them off.
class POLICE_LOAD : public Component {
public:
    void onCreate() override;
};

/// On a patrol car, which has a trigger round it: starts a chase, drives it, and fills the arrest
/// bar.
class POLICE_AI : public Component {
public:
    WIRE(Object, UI);  ///< the arrest bar
    WIRE(VHCCarControllerV2, AI);
    WIRE(VHCAICarController3, SCRIPT);
    WIRE(Object, LIGHT);    ///< on during a chase
    WIRE(Object, LIGHTS1);  ///< these two only close by
    WIRE(Object, LIGHTS2);

    void onCreate() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;

    /// Ends this car's chase, if there is one, and leaves the player wanted.
    void letEscape();

private:
    /// When a chase passes another post, the nearest car alone decides how it goes.
    bool anotherIsNearer() const;
    void drainArrestBar();
    void chase();
    void standDown();

    float DIST = 0;  ///< metres from the camera
    int rr = 0;      ///< 1 once this car has taken up a chase
};

/// A post: holds its car there, takes it back there, and counts the wanted time down.
class POLICE_CONTROL : public Component {
public:
    WIRE(Object, CAR);
    WIRE(Object, WANTED_IMG);
    Ref<Object> COMPLETE_IMG;  ///< a mission's badge, which takes the wanted sign's place
    float rot = 0;             ///< the car's heading at the post

    void onCreate() override;
    void onLateFrame() override;

private:
    void countWantedTime();
    void showWantedSign();
    void stationCar();

    Vec3 home_{0};
    float DIST = 0;  ///< metres from the camera to the car
};

/// A trigger that starts a chase, while its patrol car is there to drive it.
class police_ai2 : public Component {
public:
    WIRE(Object, CAR);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace tamrin
