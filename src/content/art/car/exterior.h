#pragma once

#include "content/art/coachwork/shell.h"

namespace tamrin {

const BodyShape& tamrinShape();

inline constexpr Vec3 kExhaustTip(-0.46f, 0.3f, -2.08f);

/// The shell with what only the Tamrin has: badges, fog lamps, aerial, exhaust.
Shell tamrinShell(Finish finish);

/// The bonnet mascot and the roundel of the emblem option, on the trim sheet.
Mesh emblemMesh();

/// A wiper that lies along +x from its pivot, on glass that faces +z.
void addWiper(MeshBuilder& trim);
/// Where a wiper's pivot is, and the turn that lays it on the windscreen.
struct WiperSeat {
    Vec3 position;
    Vec3 angles;
};
WiperSeat wiperSeat(int wiper);

}  // namespace tamrin
