// What is screwed to a body: lamps, grille, bumpers, mirrors and handles.

#include <algorithm>
#include <cmath>

#include "content/art/coachwork/shell.h"
#include "content/art/coachwork/trim_sheet.h"

namespace tamrin {
namespace {

constexpr float kLensProud = 0.022f;  // how far lenses stand out from their panel
constexpr Vec3 kBackward(0, 0, -1), kOutward(1, 0, 0);

/// A lens in a housing that reaches back into the body.
void addLamp(MeshBuilder& trim, const LampPlaces::Lens& lens, float end, TrimPatch patch,
             Color housing, Finish finish) {
    constexpr float kDepth = 0.09f;
    // `end` is 1 for a lamp that faces forwards and -1 for one that faces back. The housing's face
    // stays 4 mm behind the lens, so that the two don't fight for the same plane.
    const Vec3 centre = lens.centre - kForward * end * (kDepth / 2 + 0.004f);
    const Vec3 size(lens.size + 0.024f, kDepth);
    usePlain(trim, housing);
    finish == Finish::Fine ? trim.bevelBox(centre, size, 0.01f)
                           : trim.box(centre, size, face::all & ~face::bottom);
    useTrim(trim, patch).panel(lens.centre, lens.size, kForward * end);
}

void addFace(MeshBuilder& trim, const BodyShape& shape, Finish finish) {
    const LampPlaces lamps = lampPlaces(shape);
    const auto& [centre, size] = lamps.head;
    const bool round = shape.lamps == LampStyle::Round;
    addLamp(trim, lamps.head, 1, round ? TrimPatch::RoundHeadlamp : TrimPatch::Headlamp,
            round ? kBlackPlastic : kChrome, finish);
    addLamp(trim, lamps.frontIndicator, 1, TrimPatch::AmberLens, kBlackPlastic, finish);
    // Half the grille's width: from the centre line to the inner side of the headlamp's housing,
    // which stands 0.012 out from its lens. Just the half with x from 0 up is laid out, here and
    // in the bumper.
    const float half = centre.x - size.x / 2 - 0.012f;
    const float z = shape.nose + kLensProud - 0.012f;
    useTrim(trim, TrimPatch::Grille)
        .panel({half / 2, centre.y, z}, {half, size.y + 0.02f}, kForward);
    useTrim(trim, TrimPatch::Slats)
        .panel({0.2f, shape.bumperY() - 0.105f, shape.nose - 0.012f}, {0.4f, 0.06f}, {0, -0.3f, 1});
    usePlain(trim, kChrome);
    for (const float side : {-1.0f, 1.0f}) {
        trim.box({half / 2, centre.y + side * (size.y / 2 + 0.006f), z - 0.02f},
                 {half, 0.014f, 0.06f}, face::front | face::top | face::bottom);
    }
}

/// A bar that wraps round the corner as far as the wheel arch. `end` is +1 at the front and -1 at
/// the back.
void addBumper(MeshBuilder& trim, const BodyShape& shape, float end, Finish finish) {
    constexpr float kRadius = 0.11f;
    const float z = end > 0 ? shape.nose : shape.tail;
    const float x = shape.flankX(shape.beltY, z);
    // The bar stops 3 cm clear of the wheel arch. With a half wheelbase of 1.21 and an arch of
    // 0.36 that is z = 1.6 at the front and -1.6 at the back.
    const float arch = end * (shape.halfWheelbase + shape.archRadius() + 0.03f);
    struct Place {
        Vec2 point, outward;
        float reach;
    };
    std::vector<Place> places{{{0, z}, {0, end}, 0.095f}};
    const int steps = finish == Finish::Fine ? 3 : 1;
    // `share` swings `outward` from lengthways at 0 to sideways at 1, round a quarter circle whose
    // centre lies 0.11 inside both panels. A plain bumper takes just the two ends, which cuts the
    // corner straight. The reach shrinks from 0.075 to 0.035 on the way, so the bar thins towards
    // the arch.
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 outward(std::sin(glm::radians(90 * share)),
                           end * std::cos(glm::radians(90 * share)));
        places.push_back({Vec2(x - kRadius, z - end * kRadius) + outward * kRadius, outward,
                          glm::mix(0.075f, 0.035f, share)});
    }
    places.push_back({{shape.flankX(shape.bumperY(), arch), arch}, {1, 0}, 0.03f});
    // A section is (share of the reach, height above the bumper's middle).
    const auto sweep = [&](const std::vector<Vec2>& section) {
        std::vector<std::vector<Vec3>> rings;
        for (const Place& place : places) {
            auto& ring = rings.emplace_back();
            for (const Vec2 corner : section) {
                // A section's corner at 0 is the bar's back edge. It is sunk 4 cm into the body
                // whatever the reach, so that no gap opens behind the bar.
                const Vec2 plan =
                    place.point + place.outward * (corner.x > 0 ? corner.x * place.reach : -0.04f);
                ring.emplace_back(plan.x, shape.bumperY() + corner.y, plan.y);
            }
        }
        trim.loft(rings, finish == Finish::Fine ? Shading::Smooth : Shading::Flat);
    };
    usePlain(trim, kBlackPlastic);
    if (finish == Finish::Plain) return sweep({{0, 0.06f}, {1, 0.05f}, {1, -0.05f}, {0, -0.06f}});
    sweep({{0, 0.062f}, {0.78f, 0.06f}, {1, 0.038f}, {1, -0.03f}, {0.7f, -0.062f}, {0, -0.066f}});
    usePlain(trim, kChrome);
    // The chrome strip starts inside the black bar, at 0.8 of the reach, and ends 7% beyond it:
    // nearly 7 mm proud at the middle of the car and 2 mm at the arch.
    sweep({{0.8f, 0.036f}, {1.07f, 0.032f}, {1.07f, 0.016f}, {0.8f, 0.012f}});
}

void addMirror(MeshBuilder& trim, const BodyShape& shape, Finish finish) {
    const Vec3 root(shape.halfWidth - 0.07f, shape.beltY + 0.05f, shape.windscreen.low - 0.17f);
    const auto head = trim.at(root + Vec3(0.145f, 0.035f, 0), {0, 12, 0});
    const Vec3 size(0.16f, 0.1f, 0.055f);
    usePlain(trim, kBlackPlastic);
    if (finish == Finish::Plain) {
        trim.box({-0.03f, -0.01f, 0}, size + Vec3(0.03f, 0, 0));
        return;
    }
    trim.bevelBox(Vec3(0), size, 0.018f)
        .beam({-0.16f, -0.04f, -0.01f}, {-0.05f, -0.02f, 0.005f}, {0.04f, 0.035f});
    // The housing's back face is at -0.0275, so the glass lies 1.5 mm clear of it.
    useTrim(trim, TrimPatch::Mirror).panel({0, 0, -0.029f}, {0.13f, 0.07f}, kBackward);
}

void addFlankTrim(MeshBuilder& trim, const BodyShape& shape) {
    const auto onFlank = [&](float y, float z) { return Vec3(shape.flankX(y, z), y, z); };
    const float stripY = shape.bumperY() + 0.04f;
    const float reach = shape.halfWheelbase - shape.archRadius() - 0.02f;
    for (std::size_t i = 0; i + 1 < shape.doorEdges.size(); ++i) {
        // Door edges run from the back, so a rear door may reach over its wheel; its strip is then
        // cut off at the arch. With a half wheelbase of 1.21 and an arch of 0.36, `reach` is 0.83,
        // and a door that starts at -1 gets a strip from -0.822.
        const float from = std::max(shape.doorEdges[i], -reach) + 0.008f,
                    to = shape.doorEdges[i + 1] - 0.008f;
        usePlain(trim, kBlackPlastic)
            .bevelBox(onFlank(stripY, (from + to) / 2), {0.03f, 0.045f, to - from}, 0.01f);
        const Vec3 handle =
            onFlank(shape.beltY, shape.doorEdges[i] + 0.16f) + Vec3(-0.008f, -0.09f, 0);
        trim.box(handle, {0.012f, 0.046f, 0.15f}, face::all & ~face::left);
        usePlain(trim, kChrome)
            .bevelBox(handle + Vec3(0.012f, 0.007f, 0), {0.02f, 0.022f, 0.135f}, 0.006f);
    }
    const auto& [centre, size] = lampPlaces(shape).repeater;
    // This lens faces sideways, so its width, `size.x`, runs along z. Moving the box in by half
    // its thickness leaves its outer face at the lens's centre.
    useTrim(trim, TrimPatch::AmberLens)
        .box(centre - kOutward * 0.01f, {0.02f, size.y, size.x}, face::all & ~face::left);
    for (const float axle : {-shape.halfWheelbase, shape.halfWheelbase}) {
        const Vec3 flap(shape.halfTrack() - 0.01f, shape.sillY + 0.01f,
                        axle - shape.archRadius() + 0.002f);
        usePlain(trim, kRubber).box(flap, {0.21f, 0.2f, 0.014f});
    }
}

}  // namespace

// The lenses in the mesh and the lights that `addLamps` hangs on a car both take their places from
// here, so a lamp moved here moves in both. The places have positive x, for the right side; users
// mirror them.
LampPlaces lampPlaces(const BodyShape& shape) {
    const float edge = shape.flankX(shape.beltY, shape.nose) - 0.045f;
    const float frontY = shape.noseY - 0.15f, frontZ = shape.nose + kLensProud;
    const Vec2 headSize = shape.lamps == LampStyle::Round ? Vec2(0.19f) : Vec2(0.29f, 0.15f);
    const Vec2 tailSize(shape.tallBack() ? 0.36f : 0.44f, 0.15f);
    const Vec3 tail(edge - tailSize.x / 2, shape.tailY - 0.18f, shape.tail - kLensProud);
    // Cuts a slice out of the tail lens, with `from` and `to` as shares of its width from the
    // inner side. On a lens 0.44 wide, 0 to 0.5 gives a slice 0.22 wide, centred 0.11 inwards.
    // `addFittings` builds the tail lens in one piece; the slices tell where its lights go.
    const auto cell = [&](float from, float to) {
        return LampPlaces::Lens{tail + Vec3(tailSize.x * ((from + to) / 2 - 0.5f), 0, 0),
                                tailSize * Vec2(to - from, 1)};
    };
    const float repeaterZ = shape.halfWheelbase - shape.archRadius() + 0.02f,
                repeaterY = shape.creaseY() - 0.05f;
    // The headlamp's lens ends 22.5 mm short of the indicator's, a gap that the two housings close
    // with their margins of 12 mm each.
    return {.head = {{edge - 0.105f - headSize.x / 2, frontY, frontZ}, headSize},
            .frontIndicator = {{edge - 0.04f, frontY, frontZ - 0.004f}, {0.085f, headSize.y}},
            .repeater = {{shape.flankX(repeaterY, repeaterZ) + 0.012f, repeaterY, repeaterZ},
                         {0.06f, 0.028f}},
            .tail = {tail, tailSize},
            .reverse = cell(0, kReverseLensEnd),
            .brake = cell(kReverseLensEnd, kBrakeLensEnd),
            .rearIndicator = cell(kBrakeLensEnd, 1)};
}

void addFittings(Shell& shell, const BodyShape& shape, Finish finish) {
    addFace(shell.trim, shape, finish);
    addBumper(shell.trim, shape, 1, finish);
    if (!shape.cabOnly) {
        addLamp(shell.trim, lampPlaces(shape).tail, -1, TrimPatch::TailLamp, kBlackPlastic, finish);
        addBumper(shell.trim, shape, -1, finish);
    }
    addMirror(shell.trim, shape, finish);
    if (finish == Finish::Fine) addFlankTrim(shell.trim, shape);
}

}  // namespace tamrin
