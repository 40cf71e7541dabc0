/*
 * Provides the materials of a car body and a simple wheel. Paint gets a new material on each call,
 * so cars can differ in skin and tint, while trim and glass are made once and handed out by
 * reference, so a change to one shows wherever it is used.
 */
#include "content/art/coachwork/materials.h"

#include "content/art/coachwork/trim_sheet.h"

namespace tamrin {

MaterialPtr paintMaterial(const TexturePtr& skin, Color tint) {
    return makeMaterial({.color = tint, .mainTexture = skin, .gloss = 0.8f});
}

const MaterialPtr& trimMaterial() {
    static const MaterialPtr material =
        makeMaterial({.mainTexture = trimTexture(), .gloss = 0.35f});
    return material;
}

const MaterialPtr& mattTrimMaterial() {
    static const MaterialPtr material = makeMaterial({.mainTexture = trimTexture()});
    return material;
}

const MaterialPtr& glassMaterial() {
    static const MaterialPtr material =
        makeMaterial({.color = rgb(0x1b2c36, 0.5f), .gloss = 1, .blend = Blend::Alpha});
    return material;
}

void addPlainWheel(MeshBuilder& mesh, Vec3 centre, float radius, int segments) {
    // Half the width, so a wheel of radius 0.3 is 0.2 wide. The tread is left open because the two
    // discs close it.
    const Vec3 half(radius / 3, 0, 0);
    usePlain(mesh, rgb(0x252628))
        .cylinder(centre - half, centre + half, radius, segments, Ends::Open);
    useTrim(mesh, TrimPatch::WheelFace)
        .disc(centre + half, radius, kRight, segments)
        .disc(centre - half, radius, -kRight, segments);
}

}  // namespace tamrin
