#pragma once

#include "content/art/coachwork/body_shape.h"
#include "content/art/kit/mesh_builder.h"

namespace tamrin {

/// A body under construction, by material. Each part adds its right half, and `buildShell` mirrors
/// it.
struct Shell {
    MeshBuilder paint;  ///< unwrapped for a `Skin`
    MeshBuilder glass;
    MeshBuilder trim;    ///< mapped onto the trim sheet
    MeshBuilder lining;  ///< the inside of the roof and its pillars, on the trim sheet too
};

/// Where the right-hand lamps are: the centre of each lens and its size.
struct LampPlaces {
    struct Lens {
        Vec3 centre;
        Vec2 size;
    };
    Lens head;
    Lens frontIndicator;
    Lens repeater;  ///< on the front wing
    Lens tail;      ///< the whole cluster: reversing lamp inboard, then brake lamp, then indicator
    Lens reverse;
    Lens brake;
    Lens rearIndicator;
};

LampPlaces lampPlaces(const BodyShape& shape);

/// The whole body without its wheels. A `Plain` one has no glass or lining: its windows are opaque
/// trim.
Shell buildShell(const BodyShape& shape, Finish finish);

// The parts of `buildShell`.
void addLowerBody(Shell& shell, const BodyShape& shape, Finish finish);
void addGreenhouse(Shell& shell, const BodyShape& shape, Finish finish);
void addFittings(Shell& shell, const BodyShape& shape, Finish finish);

/// A point on the windscreen: `across` from -1 (left) to 1, `up` from 0 (belt line) to 1.
Vec3 windscreenPoint(const BodyShape& shape, float across, float up);
/// The height of the bonnet or the boot lid.
float deckHeight(const BodyShape& shape, float x, float z);

}  // namespace tamrin
