/*
 * Builds the inside of the car. Some functions add furniture or a driver to a mesh that the caller
 * owns, others return separate meshes for parts that move or are shown on their own, such as the
 * wheel, hands, sleeves and rain. Fixed parts use the car's coordinates, moving ones have their
 * pivot at the origin. The hand, the wrist and the wheel share the steering radius and the grip
 * angle, so these must change together for the hands to stay on the rim. Colours and transforms
 * set on a builder carry over to the next shapes, which makes the order of calls matter.
 */
#include "content/art/car/interior.h"

#include <algorithm>

#include "content/art/car/exterior.h"
#include "content/art/coachwork/trim_sheet.h"
#include "content/art/kit/painter.h"
#include "platform/core/random.h"

namespace tamrin {
namespace {

constexpr Color kUpholstery = rgb(0x9a6a44);
constexpr Color kDashTop = rgb(0x3f4044);
constexpr Color kFascia = rgb(0x84552f);
constexpr Color kCarpet = rgb(0x242220);
constexpr Color kSkin = rgb(0xe2a983);
constexpr Color kJacket = rgb(0x2f4a6b);
constexpr float kInnerHalfWidth = 0.742f;
constexpr float kFloorY = 0.3f;
constexpr float kFasciaZ = 0.55f;
constexpr Vec3 kBackward(0, 0, -1);

// The hinge is where the cushion meets the backrest, and the seat is built around it.
void addSeat(MeshBuilder& mesh, Vec3 hinge, float width, bool headrest) {
    const auto placed = mesh.at(hinge);
    useTrim(mesh, TrimPatch::Cloth, kUpholstery)
        .bevelBox({0, -0.02f, 0.24f}, {width, 0.16f, 0.5f}, 0.05f);
    // The lean comes after the cushion, which stays level. The headrest and its posts are added in
    // the leaning frame, so they follow the backrest.
    mesh.rotate({-14, 0, 0}).bevelBox({0, 0.25f, -0.03f}, {width, 0.54f, 0.13f}, 0.05f);
    if (!headrest) return;
    usePlain(mesh, kUpholstery).bevelBox({0, 0.64f, -0.02f}, {0.23f, 0.14f, 0.09f}, 0.035f);
    usePlain(mesh, kChrome).box({0, 0.55f, -0.02f}, {0.1f, 0.08f, 0.012f}, face::walls);
}

void addDashboard(MeshBuilder& mesh) {
    const BodyShape& shape = tamrinShape();
    // The rows are cut at the same five places as the cowl, so that the points of neighbouring
    // rows line up.
    const auto row = [](float y, float z) {
        std::vector<Vec3> points;
        for (const float across : {-1.0f, -0.6f, 0.0f, 0.6f, 1.0f})
            points.emplace_back(across * kInnerHalfWidth, y, z);
        return points;
    };
    std::vector<Vec3> cowl;
    // The front edge follows the curve of the windscreen, just inside the glass.
    for (const float across : {-1.0f, -0.6f, 0.0f, 0.6f, 1.0f})
        cowl.push_back(windscreenPoint(shape, across, 0.085f) - Vec3(0, 0, 0.012f));
    usePlain(mesh, kDashTop)
        .sheet({cowl, row(0.945f, 0.6f), row(0.935f, 0.53f), row(0.905f, 0.515f),
                row(0.89f, kFasciaZ)});
    // Starts on the row where the dash top ended. Each change of colour repeats the last row like
    // this, so no gap opens between the sheets.
    usePlain(mesh, kFascia).sheet({row(0.89f, kFasciaZ), row(0.79f, kFasciaZ)});
    usePlain(mesh, kDashTop)
        .sheet({row(0.79f, kFasciaZ), row(0.775f, 0.51f), row(0.68f, 0.52f), row(0.6f, 0.62f)});
    usePlain(mesh, kCarpet)
        .sheet({row(0.6f, 0.62f), row(kFloorY, 0.82f), row(kFloorY, -0.84f)}, Shading::Flat);
    // The hood over the dials.
    const auto hood = mesh.at({kDriverX, 0.925f, 0.53f}, {kDialTilt, 0, 0});
    usePlain(mesh, kDashTop)
        .bevelBox({0, 0, 0.045f}, {0.42f, 0.15f, 0.14f}, 0.02f)
        .bevelBox({0, 0.078f, 0.02f}, {0.43f, 0.022f, 0.2f}, 0.01f);
}

void addDoorCards(MeshBuilder& mesh) {
    // One door is built at +x; mirrorX at the end makes the other from what follows this mark.
    const auto start = mesh.mark();
    const auto strip = [&](float fromY, float toY, float inset) {
        const float x = kInnerHalfWidth - inset;
        // A strip that starts below 0.6 ends its lower edge at z = -0.84, level with the end of
        // the carpet, while its upper edge still runs on to -1.3.
        mesh.quad({x, fromY, 0.82f}, {x, toY, 0.76f}, {x, toY, -1.3f},
                  {x, fromY, fromY < 0.6f ? -0.84f : -1.3f});
    };
    usePlain(mesh, kDashTop);
    strip(0.82f, 0.905f, 0);
    usePlain(mesh, kUpholstery);
    strip(kFloorY, 0.82f, 0);
    usePlain(mesh, kDashTop)
        .bevelBox({kInnerHalfWidth - 0.02f, 0.66f, 0.12f}, {0.07f, 0.05f, 0.4f}, 0.018f);
    usePlain(mesh, kChrome).box({kInnerHalfWidth - 0.008f, 0.78f, 0.36f}, {0.016f, 0.022f, 0.09f});
    mesh.mirrorX(start);
}

void addSwitchgear(MeshBuilder& mesh) {
    for (const float x : {-0.65f, -0.055f, 0.075f, 0.63f}) {
        usePlain(mesh, kRubber).bevelBox({x, 0.842f, kFasciaZ}, {0.122f, 0.076f, 0.03f}, 0.006f);
        // The housing's front is 0.015 from the fascia and the slats are at 0.016, so they lie
        // just on top of it.
        useTrim(mesh, TrimPatch::Slats)
            .panel({x, 0.842f, kFasciaZ - 0.016f}, {0.106f, 0.06f}, kBackward);
    }
    useTrim(mesh, TrimPatch::Nameplate)
        .panel({0.36f, 0.842f, kFasciaZ - 0.003f}, {0.15f, 0.032f}, kBackward);
    usePlain(mesh, kChrome)
        .box({0, 0.793f, kFasciaZ - 0.004f}, {kInnerHalfWidth * 2, 0.006f, 0.008f});
    usePlain(mesh, kBlackPlastic).bevelBox({0.43f, 0.725f, 0.52f}, {0.42f, 0.085f, 0.03f}, 0.01f);
    usePlain(mesh, kChrome).cylinder({0.43f, 0.74f, 0.51f}, {0.43f, 0.74f, 0.498f}, 0.012f, 8);
    usePlain(mesh, kBlackPlastic).bevelBox({0.01f, 0.58f, 0.55f}, {0.27f, 0.42f, 0.14f}, 0.02f);
    mesh.bevelBox({0, 0.4f, 0.15f}, {0.2f, 0.2f, 0.8f}, 0.03f)
        .cone({0, 0.5f, 0.28f}, {0, 0.58f, 0.265f}, 0.06f, 0.012f, 8);
    usePlain(mesh, kChrome).cylinder({0, 0.55f, 0.27f}, {0, 0.72f, 0.23f}, 0.007f, 6);
    usePlain(mesh, kFascia).sphere({0, 0.73f, 0.228f}, 0.027f);

    // From here to the end of the function everything is in the steering column's tilted frame, so
    // parts in car coordinates belong above this line.
    const auto column = mesh.at(kSteeringHub, {kSteeringTilt, 0, 0});
    usePlain(mesh, kBlackPlastic).bevelBox({0, -0.01f, 0.16f}, {0.1f, 0.09f, 0.24f}, 0.02f);
    for (const float side : {-1.0f, 1.0f})
        mesh.cone({0, 0, 0.08f}, {side * 0.16f, 0.025f, 0.06f}, 0.005f, 0.009f, 6);
}

void addOverhead(MeshBuilder& mesh) {
    for (const float x : {-0.33f, 0.33f}) {
        const auto visor = mesh.at({x, 1.335f, 0.29f}, {4, 0, 0});
        usePlain(mesh, rgb(0xa3a09b)).bevelBox(Vec3(0), {0.36f, 0.016f, 0.14f}, 0.007f);
    }
    usePlain(mesh, kBlackPlastic)
        .tube({kMirrorCentre + Vec3(0, 0, 0.015f),
               kMirrorCentre + Vec3(0, 0.04f, 0.025f),
               {0, 1.35f, 0.39f}},
              0.008f);
    // The frame and the glass share this turned placement; the glass lies 0.001 in front of the
    // frame, towards the driver.
    const auto mirror = mesh.at(kMirrorCentre, {-4, 14, 0});
    mesh.bevelBox(Vec3(0), {0.185f, 0.054f, 0.024f}, 0.011f);
    useTrim(mesh, TrimPatch::Mirror).panel({0, 0, -0.013f}, {0.165f, 0.038f}, kBackward);
}

/// The hands hold the rim a little above its middle.
float gripAngle(float side) { return side * 20; }

}  // namespace

void addFurniture(MeshBuilder& mesh) {
    // Lets the darkening at the end reach only the furniture, not what the caller had already put
    // into the mesh.
    const auto start = mesh.mark();
    for (const float x : {kDriverX, -kDriverX}) addSeat(mesh, {x, 0.5f, -0.26f}, 0.5f, true);
    addSeat(mesh, {0, 0.47f, -1.0f}, 1.36f, false);
    usePlain(mesh, kCarpet).panel({0, 0.938f, -1.22f}, {1.42f, 0.26f}, {0, 1, 0});
    addDashboard(mesh);
    addDoorCards(mesh);
    mesh.darken(kFloorY, 0.9f, 0.45f, start);
}

// Tilts the normals up and towards the rear without moving any surface, so that parts facing down
// or back catch more light from above. A normal of (0, -1, 0) becomes about (0, -0.64, -0.77). The
// added vector is shorter than 1, so it cannot cancel a unit normal and leave nothing to
// normalize.
void bounceLight(MeshBuilder& mesh) {
    mesh.edit([](Vertex& vertex) {
        vertex.normal = glm::normalize(vertex.normal + Vec3(0, 0.75f, -0.3f));
    });
}

void addDriver(MeshBuilder& mesh) {
    // From here x counts from the driver's centre line.
    const auto seated = mesh.at({kDriverX, 0, 0});
    usePlain(mesh, kJacket).sphere({0, 0.82f, -0.2f}, {0.21f, 0.25f, 0.12f}, 8, 5);
    for (const float side : {-1.0f, 1.0f}) {
        usePlain(mesh, kJacket)
            .tube({{side * 0.17f, 0.98f, -0.2f},
                   {side * 0.23f, 0.83f, 0.02f},
                   {side * 0.17f, 0.92f, 0.27f}},
                  0.045f, 5);
        usePlain(mesh, kSkin).sphere({side * 0.165f, 0.935f, 0.31f}, 0.042f, 5, 3);
    }
    // Takes its skin colour from the last call in the loop above, so it has to stay behind it.
    mesh.sphere({0, 1.16f, -0.19f}, {0.082f, 0.108f, 0.094f}, 8, 6);
    // Slightly larger than the head but set higher and further back, so it covers the crown and
    // leaves the face free.
    usePlain(mesh, rgb(0x3a2a1e)).sphere({0, 1.2f, -0.21f}, {0.089f, 0.085f, 0.098f}, 8, 5);
    // Two lenses and a bridge on the face, not one bar across it.
    for (const float side : {-1.0f, 1.0f})
        usePlain(mesh, kRubber).box({side * 0.033f, 1.172f, -0.1f}, {0.05f, 0.03f, 0.012f});
    mesh.box({0, 1.178f, -0.097f}, {0.02f, 0.007f, 0.01f});
    // The hub is in car coordinates, so the driver's offset is taken off before the seated frame
    // adds it again. The 90 degrees stand the flat torus up and the rest is the column's tilt.
    const auto wheel = mesh.at(kSteeringHub - Vec3(kDriverX, 0, 0), {90 + kSteeringTilt, 0, 0});
    mesh.torus(Vec3(0), kSteeringRadius, 0.016f, 12, 4);
}

Mesh cabinDetailMesh() {
    MeshBuilder mesh;
    addSwitchgear(mesh);
    addOverhead(mesh);
    // Comes last because it edits every vertex in the mesh; parts added later would keep their
    // plain normals.
    bounceLight(mesh);
    return mesh.build();
}

Mesh steeringWheelMesh() {
    MeshBuilder mesh;
    {
        // Only the rim needs the quarter turn. The braces end it, and the spokes and pad are then
        // placed directly in the wheel's plane.
        const auto upright = mesh.at(Vec3(0), {90, 0, 0});
        usePlain(mesh, rgb(0x54382a)).torus(Vec3(0), kSteeringRadius, 0.0145f, 32, 8);
    }
    for (const Vec2 end : {Vec2(-0.172f, -0.02f), Vec2(0.172f, -0.02f), Vec2(0, -0.172f)}) {
        usePlain(mesh, rgb(0x9b9fa5))
            .beam({0, -0.012f, 0.02f}, {end, 0},
                  end.x == 0 ? Vec2(0.034f, 0.008f) : Vec2(0.008f, 0.034f));
    }
    // A plain horn pad: in the cabin view the hub lies under the speed panel, where a bright badge
    // showed through among its lamps.
    usePlain(mesh, kBlackPlastic).bevelBox({0, -0.012f, 0.012f}, {0.12f, 0.085f, 0.05f}, 0.018f);
    return mesh.build();
}

Mesh handMesh(float side) {
    MeshBuilder mesh;
    // Puts the origin on the rim's centre line, so the shapes below wrap around the rim. For the
    // left hand the mirroring moves the grip to -x and the turn of -20 degrees then raises it, to
    // the same height as the right one.
    usePlain(mesh, kSkin)
        .rotate({0, 0, gripAngle(side)})
        .scale({side, 1, 1})
        .translate({kSteeringRadius, 0, 0});
    mesh.sphere({0.024f, -0.003f, -0.018f}, {0.025f, 0.05f, 0.054f}, 12, 8);
    for (int finger = 0; finger < 4; ++finger) {
        // The fingers are 0.0195 apart, less than twice their radius at the knuckles, so they
        // touch there. Each runs from the outer side over the front of the rim, at z = 0.028, to
        // the inner side.
        const float y = 0.028f - 0.0195f * static_cast<float>(finger);
        mesh.taperedTube({{0.024f, y * 0.7f, -0.012f},
                          {0.027f, y, 0.014f},
                          {0.008f, y, 0.028f},
                          {-0.01f, y, 0.024f},
                          {-0.016f, y, 0.012f}},
                         {0.0115f, 0.011f, 0.0102f, 0.0095f, 0.0075f});
    }
    // The thumb stays on the driver's side of the rim, where z is negative, and points up along
    // it.
    mesh.taperedTube({{0.016f, 0.008f, -0.052f},
                      {-0.002f, 0.03f, -0.034f},
                      {-0.014f, 0.046f, -0.018f},
                      {-0.018f, 0.06f, -0.01f}},
                     {0.019f, 0.014f, 0.011f, 0.008f});
    return mesh.build();
}

Vec3 wristPosition(float side) {
    // The right hand's angle serves both sides: the sine gives the common height and side only
    // flips x. The wrist sits 0.022 outside the rim and nearer to the driver.
    const float angle = glm::radians(gripAngle(1));
    const float radius = kSteeringRadius + 0.022f;
    return {side * radius * std::cos(angle), radius * std::sin(angle) - 0.008f, -0.055f};
}

// Runs from the wrist at the origin along +z, the direction in which Forearm aims it at the elbow.
Mesh sleeveMesh() {
    MeshBuilder mesh;
    // The ball at the origin fills the joint with the hand at whatever angle the forearm takes.
    usePlain(mesh, kSkin)
        .sphere(Vec3(0), 0.026f)
        .cone(Vec3(0), {0, 0, 0.07f}, 0.025f, 0.029f, 10, Ends::Open);
    // The cuff starts at 0.055, before the bare wrist ends at 0.07, so no gap shows between them.
    usePlain(mesh, kJacket)
        .taperedTube({{0, 0, 0.055f}, {0, 0, 0.085f}, {0, 0, 0.1f}, {0, 0, 0.5f}},
                     {0.034f, 0.035f, 0.042f, 0.056f}, 10);
    return mesh.build();
}

// A sheet that follows the windscreen, moved towards the driver by the inset. The tiles count the
// texture's repeats across the glass.
Mesh innerWindscreenMesh(float tiles, float inset) {
    std::vector<std::vector<Vec3>> rows;
    for (const float up : {0.96f, 0.5f, 0.08f}) {
        auto& row = rows.emplace_back();
        for (const float across : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
            row.push_back(windscreenPoint(tamrinShape(), across, up) + kBackward * inset);
    }
    // v runs up the glass, so that a growing texture offset moves the drops down it.
    MeshBuilder mesh;
    // The glass is much wider than high, so it gets fewer repeats upwards: 3 tiles across make
    // 1.35 up. The texture has to repeat for this.
    return mesh.uv({{0, tiles * 0.45f}, {tiles, 0}}).sheet(rows).build();
}

TexturePtr raindropTexture(int layer) {
    const auto make = [](int count, float trail) {
        return paintTexture(512, 512, [=](Painter& p) {
            // The drop count is also the seed, so a layer comes out the same on every run.
            Random random(count);
            for (int i = 0; i < count; ++i) {
                // The margin of 10 pixels, widened below by the longest trail, keeps drops and
                // tails off the texture's edges, where a repeat would show them cut.
                const Vec2 centre(random.real(10, 502), random.real(10, 502 - trail));
                const float radius = random.real(2, 6);
                const Vec2 tail = centre + Vec2(random.real(-3, 3), trail * random.unit());
                p.line(centre, tail, Brush::linear(centre, tail, kWhite, kWhite.withAlpha(0)),
                       radius, LineEnd::Round);
                p.ellipse(centre, {radius, radius * 1.25f},
                          Brush::linear(centre - Vec2(0, radius), centre + Vec2(0, radius), kWhite,
                                        rgb(0x3d4a55, 0.8f)));
            }
        });
    };
    // Layer 0 has few drops with trails, layer 1 many without. The first call paints both,
    // whichever is asked for, and the layer must be 0 or 1.
    static const TexturePtr layers[] = {make(70, 90), make(240, 0)};
    return layers[layer];
}

}  // namespace tamrin
