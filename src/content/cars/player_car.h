#pragma once

#include "content/cars/driving_hud.h"
#include "content/cars/running_gear.h"
#include "platform/render/camera.h"

namespace tamrin {

struct PlayerOptions {
    CarSetup setup = CarSetup::Road;
    Vec3 position{0};  ///< on the road, where the car stands without dropping
    float heading = 0;
    bool water = false;  ///< splashes, the water warning and drowning: free ride and rally
    bool orbitView = false;
    std::vector<Vec3> trackside{};  ///< places to watch from, which add the trackside view
    float tracksideRange = 70;      ///< m
};

/// The player's car, the main camera and the driving HUD, wired to each other.
struct Player {
    Object* car = nullptr;  ///< tagged, with the collider, body and controller
    VHCCarControllerV2* controller = nullptr;
    Object* body = nullptr;        ///< its renderer takes the paint
    Object* lightSmoke = nullptr;  ///< hidden, like the next
    Object* hardSmoke = nullptr;

    Object* camera = nullptr;  ///< with the camera, its manager, touch look, ears and ambience
    VignetteEffect* vignette = nullptr;  ///< the three effects start off
    VintageEffect* vintage = nullptr;
    BloomEffect* bloom = nullptr;

    DrivingHud hud;
};

/// Also adds the scene's skid marks. Call it while the scene is being built.
Player addPlayer(const PlayerOptions& options = {});

}  // namespace tamrin
