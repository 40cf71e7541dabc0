#pragma once

// How traffic comes and goes.

#include "platform/render/texture.h"
#include "platform/scene/scene.h"

namespace tamrin {

/// Removes the traffic if the player has switched it off.
class TRAFFIC : public Component {
public:
    WIRE(Object, OBJ1);
    WIRE(Object, OBJ2);

    void onCreate() override;
};

/// Drops a car on its object when the player drives through its trigger at speed.
class TRAFFIC_POINT : public Component {
public:
    std::vector<Template> TRAFFIC_CARS;
    int CURRENT_WAYPOINT = 0;  ///< the last route point behind it

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// Nothing comes while another car is on the spot.
    void spawn();

private:
    bool create = false;  ///< it has spawned during this passage
};

/// Gives its object's renderer one of the textures.
class AI_STYLE_SELECTOR : public Component {
public:
    std::vector<TexturePtr> TEXTURE;

    void onFirstFrame() override;
};

/// Gives its object's renderer one of the colours.
class COLOR_CHANGER : public Component {
public:
    std::vector<Color> COLOR;

    void onFirstFrame() override;
};

/// On a trigger: clears something out of a traffic car's way.
class COLLIDER_CHECK : public Component {
public:
    WIRE(Object, OBJ);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace tamrin
