#pragma once

#include <array>
#include <vector>

#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace tamrin {

/// The materials that rules change. They are shared by every Tamrin and last for the process.
struct TamrinMaterials {
    TamrinMaterials();

    MaterialPtr DISKI;                ///< the rims
    MaterialPtr WHEEL;                ///< the tyres
    MaterialPtr GRAZZ;                ///< what sticks to the tyres
    MaterialPtr GRAZZ2;               ///< dust on the body
    MaterialPtr GRAZZ3;               ///< mud on the body
    std::array<MaterialPtr, 2> RAIN;  ///< the two layers of drops on the windscreen
    TexturePtr NORM_WHEEL;
    TexturePtr DIRT_WHEEL;
    TexturePtr SNOW_WHEEL;
};

TamrinMaterials& tamrinMaterials();

/// The parts of a Tamrin as seen from outside. It carries no rules: scenes add those. Lamps start
/// dark. Where there are two of a thing, the left one is first.
struct TamrinModel {
    Object* chassis = nullptr;            ///< everything but the wheels, so that it can lean
    MeshRenderer* body = nullptr;         ///< takes the paint
    MeshRenderer* interior = nullptr;     ///< casts a shadow only while the glass is hidden
    std::vector<MeshRenderer*> dentable;  ///< the body and all that is fixed to it, in metres
    /// Front left, front right, rear left, rear right. Each rolls about its own x, unturned at
    /// rest.
    std::array<Object*, 4> wheels{};

    std::vector<Light*> headLights;   ///< switched by `setEnabled`
    std::vector<Light*> brakeLights;  ///< these two by their intensity
    std::vector<Light*> reverseLights;
    std::array<Object*, 2> headFlares{};  ///< hiding one leaves the beam on
    std::array<Object*, 2> tailFlares{};
    std::array<Object*, 2> indicators{};  ///< hidden; each lights all the lamps of its side

    Object* emblem = nullptr;       ///< hidden
    Object* exhaust = nullptr;      ///< at the pipe's tip, facing backwards
    Object* engineBay = nullptr;    ///< on the bonnet, where smoke rises
    Object* outsideOnly = nullptr;  ///< what must not be seen from the driver's seat
};

/// The parts of the view from the driver's seat.
struct TamrinCabin {
    Object* root = nullptr;        ///< hidden; showing it hides the model's `outsideOnly`
    Object* driverEye = nullptr;   ///< the in-car viewpoint, not under `root`
    Object* bonnetView = nullptr;  ///< the cockpit viewpoint, not under `root`
    /// Turns about its local z; its parent holds the column's tilt.
    Object* steeringWheel = nullptr;
    Object* hands = nullptr;
    /// Each turns clockwise with its local z angle, and points straight up at 0.
    Object* speedNeedle = nullptr;
    Object* revNeedle = nullptr;
    Object* charmHolder = nullptr;    ///< has an Animator that swings it
    std::vector<Object*> charms;      ///< hidden; in the order of `charms()`
    Object* dryCabin = nullptr;       ///< the parked wipers
    Object* rainCabin = nullptr;      ///< hidden; holds `drops`
    std::array<Object*, 2> wipers{};  ///< hidden; they sweep while shown
    std::array<Object*, 2> drops{};   ///< drawn with the two `RAIN` materials
};

// A model's origin is on the road, midway between the axles; +z is forward. The axles are at
// z = ±1.21 and the wheels at x = ±0.68 with radius 0.3. The bumpers end at z = 2.02 and -2.11, the
// flanks at x = ±0.81, and the roof at y = 1.41.

/// The player's car, and the garage's: about 9,000 triangles, in white.
TamrinModel addTamrin(Object& parent, bool withDriver = true);
TamrinCabin addTamrinCabin(const TamrinModel& model);
/// An opponent: simpler wheels of its own, no dirt, no beam, and 1,300 triangles from 20 m on.
TamrinModel addRivalTamrin(Object& parent, const TexturePtr& skin);

}  // namespace tamrin
