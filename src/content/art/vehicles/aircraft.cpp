/*
 * Builds four low-polygon aircraft in code and hangs one of them on a scene object. Each builder
 * function adds plates, tubes and boxes to a mesh builder and returns an Airframe: a body, plus a
 * rotor with its hub and axis where something turns. addAircraft picks the airframe by enum value,
 * shows the body and gives a rotor its own child object, which a looping clip turns by name. The
 * meshes are made at the first call and shared from then on.
 */
#include "content/art/vehicles/aircraft.h"

#include "content/art/creatures/figure.h"
#include "content/art/kit/mesh_builder.h"

namespace tamrin {
namespace {

constexpr Color kHull = rgb(0xf2f3f5), kGlazing = rgb(0x27343f), kMetal = rgb(0x3a3d42),
                kRed = rgb(0xd23a2c);

struct Airframe {
    MeshPtr body;
    MeshPtr rotor{};  ///< turns about its hub
    Vec3 hub{0};
    Vec3 axis{0};
};

/// A tapering plate between two chords, each given by its leading edge.
void addWing(MeshBuilder& mesh, Vec3 root, float rootChord, Vec3 tip, float tipChord) {
    // Square to both the span and the flight direction, so one function serves wings and fins: a
    // span towards +x gives an upward vector, the fin's span up and back gives -x. The span must
    // not run exactly along z, or there is nothing to normalize.
    const Vec3 across = glm::normalize(glm::cross(kForward, tip - root));
    const auto section = [&](Vec3 lead, float chord) {
        // With the airliner's root chord of 5.5 the thickest point lies 1.65 behind the leading
        // edge, 0.33 out on one side and 0.275 on the other.
        const Vec3 thickest = lead - kForward * chord * 0.3f;
        return std::vector{lead, thickest + across * chord * 0.06f, lead - kForward * chord,
                           thickest - across * chord * 0.05f};
    };
    mesh.loft({section(root, rootChord), section(tip, tipChord)}, Shading::Flat);
}

Airframe airliner() {
    MeshBuilder mesh;
    useCoat(mesh, rgb(0xc9ced4));
    addWing(mesh, {1, -0.7f, 3}, 5.5f, {14, 0.4f, -3.5f}, 1.4f);
    addWing(mesh, {0.4f, 0.8f, -11.5f}, 2.8f, {5.2f, 1.1f, -14}, 1.1f);
    mesh.color(rgb(0x2b57a8)).cone({4.8f, -1.4f, 3.6f}, {4.8f, -1.4f, 0.2f}, 0.9f, 0.6f, 8);
    constexpr int kWindows = 17;  // 1.1 m apart, from 8 m behind the middle
    // The panes sit 1.67 from the axis, just clear of the hull's radius of 1.65, and tilt by 0.25
    // to face straight out from it. The last is at z = 9.6, before the hull narrows at 10.5.
    for (int window = 0; window < kWindows; ++window)
        mesh.color(kGlazing).panel({1.62f, 0.4f, -8 + 1.1f * float(window)}, {0.45f, 0.45f},
                                   {1, 0.25f, 0});
    // Copies what has been built so far to the other side. The fin, cockpit and hull lie on the
    // centre line and come afterwards, or they would be doubled.
    mesh.mirrorX().color(rgb(0x2b57a8));
    addWing(mesh, {0, 1, -9.5f}, 4.5f, {0, 6.2f, -13.6f}, 1.7f);
    mesh.color(kGlazing).sphere({0, 0.45f, 12.4f}, {1, 0.6f, 1.1f}, 8, 4);
    mesh.color(kHull).taperedTube(
        {{0, 0.9f, -15}, {0, 0, -8}, {0, 0, 10.5f}, {0, -0.3f, 13.4f}, {0, -0.5f, 14.8f}},
        {0.3f, 1.65f, 1.65f, 1, 0.15f}, 10);
    return {mesh.share()};
}

Airframe biplane() {
    MeshBuilder mesh;
    useCoat(mesh, rgb(0xf0c52e));
    addWing(mesh, {0, 1.3f, 2.6f}, 1.9f, {7, 1.5f, 2.5f}, 1.7f);
    addWing(mesh, {0, -0.7f, 2.2f}, 1.7f, {5.6f, -0.5f, 2.1f}, 1.5f);
    addWing(mesh, {0, 0.5f, -4.4f}, 1.3f, {2.4f, 0.5f, -4.7f}, 0.9f);
    mesh.color(kMetal)
        .beam({4.4f, -0.5f, 1.5f}, {4.6f, 1.4f, 1.8f}, {0.08f, 0.3f})
        .beam({0.5f, -0.7f, 2.4f}, {1.2f, -1.7f, 2.6f}, Vec2(0.1f));
    mesh.cylinder({1.1f, -1.7f, 2.6f}, {1.35f, -1.7f, 2.6f}, 0.4f, 8).mirrorX().color(kRed);
    addWing(mesh, {0, 0.4f, -4.2f}, 1.7f, {0, 2.3f, -5}, 1);
    mesh.taperedTube({{0, 0.4f, -5.8f}, {0, 0, 0}, {0, 0, 3.4f}, {0, 0, 4.3f}},
                     {0.15f, 0.95f, 0.9f, 0.65f}, 8);
    mesh.color(kGlazing).sphere({0, 0.75f, 2.6f}, {0.7f, 0.55f, 0.9f}, 8, 4);
    // Taken before the propeller is begun, as the same builder goes on to make it and the two must
    // be separate meshes.
    const MeshPtr body = mesh.share();
    return {body,
            mesh.color(kMetal).box(Vec3(0), {3.2f, 0.22f, 0.05f}).share(),
            {0, 0, 4.4f},
            kForward};
}

Airframe helicopter() {
    MeshBuilder mesh;
    useCoat(mesh, kMetal)
        .tube({{1.1f, -1.6f, -1.6f}, {1.1f, -1.6f, 1.8f}, {1.1f, -1.3f, 2.3f}}, 0.07f, 4);
    for (const float z : {-0.9f, 1.1f}) mesh.beam({0.6f, -0.8f, z}, {1.1f, -1.6f, z}, Vec2(0.09f));
    mesh.mirrorX()
        .cylinder({0, 1, 0}, {0, 1.9f, 0}, 0.12f, 5)
        .color(kGlazing)
        .sphere({0, 0.2f, 1.35f}, {0.98f, 0.85f, 1.35f});
    mesh.color(kRed)
        .sphere(Vec3(0), {1.2f, 1.15f, 2.5f})
        .cone({0, 0.3f, -1.6f}, {0, 0.7f, -7}, 0.55f, 0.16f, 6)
        .color(kHull);
    mesh.sphere({0, 1.05f, -0.4f}, {0.6f, 0.45f, 1.4f}, 8, 4);
    addWing(mesh, {0, 0.2f, -6.2f}, 1, {0, 2, -7}, 0.6f);
    const MeshPtr body = mesh.share();
    // Two crossed blades centred on the origin, because the child object that carries them is
    // placed at the hub.
    mesh.color(kMetal).box(Vec3(0), {11, 0.05f, 0.32f}).box(Vec3(0), {0.32f, 0.05f, 11});
    return {body, mesh.share(), {0, 1.9f, 0}, kUp};
}

Airframe balloon() {
    constexpr int kGores = 16;
    const std::vector<Vec2> profile{{0, 9},     {3.6f, 8.2f},  {6.3f, 5.8f}, {7.4f, 2},
                                    {6.6f, -2}, {4.2f, -5.6f}, {1.4f, -9}};
    const Color colors[] = {kRed, rgb(0xf7d02c), kHull, rgb(0x2b7fd0)};
    MeshBuilder mesh;
    // Each gore spans 22.5 degrees. The count must stay a multiple of the four colours: with 17,
    // the last gore would be red beside the red first one.
    for (int gore = 0; gore < kGores; ++gore) {
        std::vector<std::vector<Vec3>> rows;
        rows.reserve(profile.size());
        for (const Vec2 point : profile)
            rows.push_back({atHeight(directionOf(360.0f * (gore + 1) / kGores) * point.x, point.y),
                            atHeight(directionOf(360.0f * gore / kGores) * point.x, point.y)});
        useCoat(mesh, colors[gore % 4]).sheet(rows);
    }
    // Smoothing comes once the envelope is complete and before the mouth, stays and basket are
    // added.
    mesh.smoothNormals().color(kMetal).disc({0, -9, 0}, 1.4f, -kUp, kGores);
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f})
        mesh.beam(atHeight(directionOf(angle) * 1.4f, -9), atHeight(directionOf(angle), -11),
                  Vec2(0.06f));
    return {
        mesh.color(rgb(0x9a6f3c)).taperedBox({0, -12.1f, 0}, Vec2(1.3f), Vec2(1.6f), 1.1f).share()};
}

}  // namespace

void addAircraft(Object& object, Aircraft aircraft) {
    constexpr float kTurn = 0.23f;  // seconds; slow enough not to strobe
    // The order must match the Aircraft enum, whose value is the index.
    static const Airframe airframes[] = {airliner(), biplane(), helicopter(), balloon()};
    const Airframe& frame = airframes[static_cast<int>(aircraft)];
    object.add<MeshRenderer>(frame.body, figureMaterial()).castsShadow = false;
    if (!frame.rotor) return;
    object.addChild("Rotor", frame.hub)
        .add<MeshRenderer>(frame.rotor, figureMaterial())
        .castsShadow = false;
    AnimationClip::Track spin{.part = "Rotor"};
    // Quarter turns, at 0, 90, 180, 270 and 360 degrees, leave no doubt about the direction
    // between two keys. The last pose equals the first, so the loop has no jump.
    for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        spin.keys.push_back({kTurn * share, frame.axis * 360.0f * share});
    object.add<Animator>().play(makeClip("spin", kTurn, true, {spin}));
}

}  // namespace tamrin
