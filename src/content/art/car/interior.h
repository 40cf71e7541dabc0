#pragma once

#include <string_view>

#include "content/art/kit/mesh_builder.h"
#include "platform/render/texture.h"

namespace tamrin {

inline constexpr float kDriverX = -0.34f;
inline constexpr Vec3 kDriverEye(kDriverX, 1.21f, -0.17f);
inline constexpr Vec3 kSteeringHub(kDriverX, 0.875f, 0.3f);
inline constexpr float kSteeringTilt = 20;  ///< degrees
inline constexpr float kSteeringRadius = 0.178f;
inline constexpr Vec3 kMirrorCentre(0, 1.282f, 0.42f);
/// The dials' centres, speedometer first, and how far their faces lean back.
inline constexpr Vec3 kDialCentres[] = {{kDriverX - 0.073f, 0.925f, 0.497f},
                                        {kDriverX + 0.073f, 0.925f, 0.497f}};
inline constexpr float kDialTilt = 14;

// All on the trim sheet, unless they say otherwise.

/// Seats, door cards, floor and the bulk of the dashboard: seen from outside and from inside.
void addFurniture(MeshBuilder& mesh);
/// Turns normals towards the sky, in place of the light that windows let in and seats throw back.
void bounceLight(MeshBuilder& mesh);
/// Seen from outside only: the driver behind a plain wheel.
void addDriver(MeshBuilder& mesh);
/// Seen from inside only: vents, switches, visors, mirror, gear lever.
Mesh cabinDetailMesh();
/// Turns about z, and faces -z.
Mesh steeringWheelMesh();
/// A hand that grips the wheel's rim, in the wheel's frame. `side` is -1 for the left one.
Mesh handMesh(float side);
Vec3 wristPosition(float side);
/// A sleeve from the wrist along +z.
Mesh sleeveMesh();
/// The windscreen as seen from the seats, with uvs that repeat `tiles` times across it.
Mesh innerWindscreenMesh(float tiles, float inset);

/// Drops for the windscreen: layer 0 runs in streaks, layer 1 is beads.
TexturePtr raindropTexture(int layer);

/// The dials and the radio, on `instrumentTexture`.
Mesh instrumentMesh();
TexturePtr instrumentTexture();
/// Points up from its pivot and faces +z.
Mesh needleMesh();

}  // namespace tamrin
