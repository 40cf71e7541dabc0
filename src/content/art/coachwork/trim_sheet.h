#pragma once

#include "content/art/kit/mesh_builder.h"
#include "platform/render/texture.h"

namespace tamrin {

/// The pictures on the one texture that all vehicles' lamps, grilles, plates and plain trim share.
enum class TrimPatch {
    Headlamp,
    RoundHeadlamp,
    AmberLens,
    TailLamp,
    Grille,  ///< one half
    Slats,
    OwnPlate,
    Plate,
    Nameplate,
    Badge,
    Mirror,
    Window,
    WheelFace,
    Cloth,
    LorrySide,
    LorryDoors,
    Blank,
};

inline constexpr Color kChrome = rgb(0xd9dde2);
inline constexpr Color kBlackPlastic = rgb(0x26282b);
inline constexpr Color kRubber = rgb(0x151617);
inline constexpr Color kUnderside = rgb(0x0e0e0f);
inline constexpr Color kHeadlining = rgb(0xb9b6b0);
inline constexpr Color kPillarLining = rgb(0x77767a);

/// Where the tail lamp's lenses meet, as shares of its width from the inboard end.
inline constexpr float kReverseLensEnd = 0.2f, kBrakeLensEnd = 0.76f;

/// What is added next shows this patch, tinted.
MeshBuilder& useTrim(MeshBuilder& mesh, TrimPatch patch, Color tint = rgb(0xffffff));
/// What is added next is plainly of this colour.
MeshBuilder& usePlain(MeshBuilder& mesh, Color color);

TexturePtr trimTexture();

class Painter;
/// The maker's badge, a T on a wheel, `size` wide.
void paintBadge(Painter& painter, Vec2 centre, float size, Color color);

}  // namespace tamrin
