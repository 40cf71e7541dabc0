/*
 * Holds the car's measurements and builds from them what sits on the shared shell. Nearly every
 * position is derived from the shape in tamrinShape, so changing a measurement there moves the
 * details along with the body. tamrinShell adds its extras to the trim mesh that buildShell
 * returns, while the emblem is a mesh of its own. The wiper is modelled once, flat, and wiperSeat
 * gives the pose that lays it on the glass.
 */
#include "content/art/car/exterior.h"

#include <cmath>

#include "content/art/coachwork/trim_sheet.h"

namespace tamrin {
namespace {

constexpr Vec3 kBackward(0, 0, -1);

void addBadges(MeshBuilder& trim, const BodyShape& shape) {
    const Vec3 grille(0, lampPlaces(shape).head.centre.y, shape.nose + 0.024f);
    // The open ring ends level with the badge and has the same radius, so the disc below closes
    // its front.
    usePlain(trim, kChrome).cylinder(grille - kForward * 0.02f, grille, 0.052f, 14, Ends::Open);
    useTrim(trim, TrimPatch::Badge).disc(grille, 0.052f, kForward, 14);
    const Vec3 boot(0, shape.tailY - 0.085f, shape.tail - 0.012f);
    usePlain(trim, kChrome)
        .bevelBox(boot + Vec3(0, -0.012f, 0.004f), {0.5f, 0.022f, 0.04f}, 0.007f);
    useTrim(trim, TrimPatch::Nameplate)
        .panel({0.5f, shape.tailY - 0.058f, shape.tail - 0.006f}, {0.2f, 0.04f}, kBackward);
}

void addPairedDetails(MeshBuilder& trim, const BodyShape& shape) {
    // Only what is added after this mark gets mirrored, so everything in between is modelled for
    // the +x side alone.
    const auto start = trim.mark();
    const Vec3 fogLamp(0.53f, shape.bumperY() - 0.112f, shape.nose + 0.05f);
    // The housing's front stops 0.0025 behind the lens, which keeps the lens visible.
    usePlain(trim, kBlackPlastic)
        .bevelBox(fogLamp - kForward * 0.045f, {0.16f, 0.08f, 0.085f}, 0.012f);
    useTrim(trim, TrimPatch::Headlamp, rgb(0xffe58a)).panel(fogLamp, {0.135f, 0.058f}, kForward);
    useTrim(trim, TrimPatch::AmberLens, rgb(0xc01818))
        .panel({0.56f, shape.bumperY() - 0.012f, shape.tail - 0.083f}, {0.12f, 0.026f}, kBackward);
    const Vec3 vent(shape.halfWidth - 0.066f, shape.beltY + 0.075f, shape.rearScreen.low + 0.2f);
    useTrim(trim, TrimPatch::Slats).panel(vent, {0.09f, 0.065f}, {1, 0.22f, 0});
    trim.mirrorX(start);
}

void addExhaust(MeshBuilder& trim) {
    usePlain(trim, rgb(0x3b3835))
        .cylinder(kExhaustTip + Vec3(0.03f, 0.01f, 0.52f), kExhaustTip + Vec3(0.03f, 0.02f, 0.16f),
                  0.065f, 8);
    // The pipe starts 0.18 ahead of its tip and the silencer ends at 0.16, so the two overlap and
    // leave no gap.
    usePlain(trim, kChrome).cylinder(kExhaustTip + kForward * 0.18f, kExhaustTip, 0.032f, 10);
    // A dark disc, smaller than the pipe and just beyond its end, makes the tip look hollow.
    usePlain(trim, kUnderside).disc(kExhaustTip + kBackward * 0.003f, 0.025f, kBackward, 10);
}

void addAerial(MeshBuilder& trim, const BodyShape& shape) {
    // The height is read from the deck at the same x and z, so the aerial still stands on the body
    // if the shape changes.
    const Vec3 foot(0.7f, deckHeight(shape, 0.7f, -1.72f), -1.72f);
    usePlain(trim, kBlackPlastic).cone(foot, foot + Vec3(0, 0.04f, -0.008f), 0.016f, 0.007f, 6);
    trim.cone(foot, foot + Vec3(0, 0.62f, -0.13f), 0.005f, 0.003f, 4, Ends::Open);
}

}  // namespace

const BodyShape& tamrinShape() {
    // Made on the first call and shared from then on, so the returned reference stays valid.
    static const BodyShape shape{
        .nose = 1.92f,
        .tail = -2.01f,
        .halfWidth = 0.81f,
        .halfWheelbase = 1.21f,
        .wheelRadius = 0.30f,
        .sillY = 0.22f,
        .beltY = 0.90f,
        .noseY = 0.82f,
        .tailY = 0.88f,
        .roofY = 1.41f,
        .roofHalfWidth = 0.625f,
        .windscreen = {0.76f, 0.36f},
        .rearScreen = {-1.32f, -0.97f},
        .windows = {{{-1.04f, -0.77f}, {-0.29f, -0.29f}}, {{-0.20f, -0.22f}, {0.70f, 0.30f}}},
        .doorEdges = {-1.07f, -0.245f, 0.74f}};
    return shape;
}

Shell tamrinShell(Finish finish) {
    const BodyShape& shape = tamrinShape();
    Shell shell = buildShell(shape, finish);
    // The plain finish stops here, with only what buildShell gave it.
    if (finish == Finish::Plain) return shell;
    addBadges(shell.trim, shape);
    addPairedDetails(shell.trim, shape);
    addExhaust(shell.trim);
    addAerial(shell.trim, shape);
    return shell;
}

Mesh emblemMesh() {
    const BodyShape& shape = tamrinShape();
    MeshBuilder mesh;
    // A gilded badge that stands on the bonnet, and a roundel on the boot lid for the chase
    // view.
    constexpr Color kGold = rgb(0xf0c04a);
    const float z = shape.nose - 0.17f;
    {
        // The braces end this placement, so the roundel below is again in the car's coordinates.
        const auto mascot = mesh.at({0, deckHeight(shape, 0, z), z});
        usePlain(mesh, kGold).cone(Vec3(0), {0, 0.03f, 0}, 0.035f, 0.012f, 10);
        mesh.bevelBox({0, 0.13f, 0}, {0.1f, 0.022f, 0.016f}, 0.004f)
            .bevelBox({0, 0.09f, 0}, {0.022f, 0.08f, 0.016f}, 0.004f);
        // A torus lies flat by default; the quarter turn stands it up to face along the car.
        mesh.translate({0, 0.062f, 0}).rotate({90, 0, 0}).torus(Vec3(0), 0.034f, 0.007f, 14, 5);
    }
    const float bootZ = shape.tail + 0.28f;
    const Vec3 boot(0, deckHeight(shape, 0, bootZ), bootZ);
    // The base starts 0.01 below the deck, so that no gap shows under its rim where the boot lid
    // curves.
    usePlain(mesh, kGold)
        .cone(boot - Vec3(0, 0.01f, 0), boot + Vec3(0, 0.012f, 0), 0.16f, 0.145f, 18);
    useTrim(mesh, TrimPatch::Badge).disc(boot + Vec3(0, 0.016f, 0), 0.132f, {0, 1, 0}, 18);
    return mesh.build();
}

void addWiper(MeshBuilder& trim) {
    usePlain(trim, kRubber).cylinder({0, 0, -0.02f}, {0, 0, 0.022f}, 0.013f, 6);
    trim.beam({0, 0, 0.018f}, {0.25f, 0.022f, 0.02f}, {0.008f, 0.009f});
    trim.beam({0.08f, 0.026f, 0.004f}, {0.43f, 0.026f, 0.004f}, {0.016f, 0.01f});
}

// Samples the glass at three points: the foot, one further across and one higher up. The last
// gives the lean: glass that goes back 0.4 while it rises 0.5 needs about -39 degrees about x. The
// one across gives the turn about y, negated because a positive turn swings +x towards -z.
WiperSeat wiperSeat(int wiper) {
    const BodyShape& shape = tamrinShape();
    const float across = wiper == 0 ? -0.72f : -0.02f;
    const Vec3 foot = windscreenPoint(shape, across, 0.1f);
    const Vec3 tip = windscreenPoint(shape, across + 0.62f, 0.1f) - foot;
    const Vec3 slope = windscreenPoint(shape, across, 0.8f) - foot;
    // The pivot stands a little off the glass, so that the arm does not sink into it.
    return {foot + Vec3(0, 0.016f, 0.02f),
            {glm::degrees(std::atan2(slope.z, slope.y)),
             -glm::degrees(std::atan2(tip.z, tip.x)) * 1.2f, 0}};
}

}  // namespace tamrin
