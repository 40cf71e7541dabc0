#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// Metres from the main camera.
float distanceFromCamera(const Object& object);

/// Saves work far from the camera: every so many frames it asks whether its subject is in range.
class DistanceSwitch : public Component {
public:
    void onLateFrame() override;

protected:
    DistanceSwitch(int everyFrames, float metres) : frames_(everyFrames), range_(metres) {}
    virtual const Object* subject() const { return &object(); }
    virtual void setInRange(bool inRange) = 0;

private:
    int frames_;
    float range_;
};

/// Shows another object while it is in range.
class ShowInRange : public DistanceSwitch {
public:
    WIRE(Object, OBJ);

    void onCreate() override;

protected:
    ShowInRange(int everyFrames, float metres, bool startsHidden)
        : DistanceSwitch(everyFrames, metres), startsHidden_(startsHidden) {}
    const Object* subject() const override { return OBJ.get(); }
    void setInRange(bool inRange) override { setShown(OBJ, inRange); }

private:
    bool startsHidden_;
};

/// Destroys its object once it is out of range.
class Despawner : public DistanceSwitch {
protected:
    using DistanceSwitch::DistanceSwitch;
    void setInRange(bool inRange) override;
};

struct ANIMAL_CONTROL2 : ShowInRange {
    ANIMAL_CONTROL2() : ShowInRange(90, 200, false) {}
};

struct ANIMAL_CONTROL3 : ShowInRange {
    ANIMAL_CONTROL3() : ShowInRange(40, 220, true) {}
};

struct ANIMAL_CONTROL4 : ShowInRange {
    ANIMAL_CONTROL4() : ShowInRange(500, 270, true) {}
};

/// On every traffic car.
struct TRAFFIC_DESTROYS : Despawner {
    TRAFFIC_DESTROYS() : Despawner(300, 250) {}
};

/// On every road block.
struct POLICE_CHECK : Despawner {
    POLICE_CHECK() : Despawner(500, 300) {}
};

}  // namespace tamrin
