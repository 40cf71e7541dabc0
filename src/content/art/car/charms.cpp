/*
 * Models the charms that hang from the mirror. Each builder starts with onCord, which draws the
 * cord and moves the origin to its lower end, then adds its shapes from there. The table at the
 * end pairs the names with the builders, and charms() hands out a view of that table; no mesh is
 * made until a builder is called.
 */
#include "content/art/car/charms.h"

#include <cmath>

#include "content/art/coachwork/trim_sheet.h"
#include "content/art/kit/geometry.h"

namespace tamrin {
namespace {

constexpr Vec3 kKnot(0, -0.06f, 0);

/// A mesh with the cord in it, and the origin moved to the cord's end.
MeshBuilder onCord() {
    MeshBuilder mesh;
    // The translation stays in force for the caller, so a shape placed at y = -0.03 ends up 0.09
    // below the mirror's hook.
    usePlain(mesh, rgb(0xe8e2d0)).cylinder(Vec3(0), kKnot, 0.0012f, 4).translate(kKnot);
    return mesh;
}

void addDie(MeshBuilder& mesh, Vec3 centre, Vec3 angles, Color color) {
    constexpr float kHalf = 0.017f;
    // Drawn before the die is placed, because it runs from the knot to the die's centre in the
    // knot's frame.
    usePlain(mesh, rgb(0xe8e2d0)).cylinder(Vec3(0), centre, 0.0012f, 4);
    // The placement lasts as long as this object, so the next die starts from the knot again.
    const auto placed = mesh.at(centre, angles);
    usePlain(mesh, color).bevelBox(Vec3(0), Vec3(kHalf * 2), 0.004f).color(rgb(0xffffff));
    // Ordered by pip count so that opposite faces add up to seven: 1 is up and 6 down, 2 faces 5,
    // and 3 faces 4.
    const Vec3 normals[] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}};
    for (int pips = 1; pips <= 6; ++pips) {
        const Vec3 normal = normals[pips - 1];
        const FaceAxes axes = faceAxes(normal);
        const auto pip = [&](Vec2 at) {
            // The factor 1.03 lifts the pip about 0.0005 off the face, enough to keep it from
            // flickering against it.
            mesh.disc(normal * kHalf * 1.03f + (axes.right * at.x + axes.up * at.y) * 0.008f,
                      0.003f, normal, 6);
        };
        // An odd count has a centre pip and the rest come in opposite pairs: 5 is the centre plus
        // both diagonals, 6 is the diagonals plus the middle of each side.
        if (pips % 2 == 1) pip({0, 0});
        const Vec2 pairs[] = {{1, 1}, {1, -1}, {1, 0}};
        for (int pair = 0; pair < pips / 2; ++pair) {
            pip(pairs[pair]);
            pip(-pairs[pair]);
        }
    }
}

Mesh dice() {
    MeshBuilder mesh = onCord();
    addDie(mesh, {-0.02f, -0.03f, 0}, {20, 30, 25}, rgb(0xd8262c));
    addDie(mesh, {0.02f, -0.048f, 0.004f}, {-15, 60, -20}, rgb(0x1f56c4));
    return mesh.build();
}

Mesh horseshoe() {
    MeshBuilder mesh = onCord();
    std::vector<Vec3> bend;
    // Zero degrees is the top of the bend, at the knot; the 80 degrees left out make the opening
    // at the bottom.
    for (int degrees = -140; degrees <= 140; degrees += 20) {
        const float angle = glm::radians(float(degrees));
        bend.emplace_back(0.022f * std::sin(angle), -0.028f + 0.028f * std::cos(angle), 0);
    }
    usePlain(mesh, rgb(0xf0c04a)).scale({1, 1, 0.5f}).tube(bend, 0.0065f).color(rgb(0x5a4010));
    // The half scale in z still applies: the nails end up 0.0035 out, just in front of the tube's
    // 0.00325.
    for (std::size_t nail = 1; nail < bend.size(); nail += 2)
        mesh.disc(bend[nail] - Vec3(0, 0, 0.007f), 0.0016f, {0, 0, -1}, 5);
    return mesh.build();
}

Mesh heart() {
    MeshBuilder mesh = onCord();
    std::vector<std::vector<Vec3>> rings;
    // Each layer is the outline's scale and its depth. The zero scales at both ends shrink the
    // ring to a point, which closes the front and the back.
    for (const Vec2 layer :
         {Vec2(0, -0.011f), Vec2(0.7f, -0.008f), Vec2(1, 0), Vec2(0.7f, 0.008f), Vec2(0, 0.011f)}) {
        auto& ring = rings.emplace_back();
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const float t = glm::radians(float(degrees));
            const Vec2 point(
                16 * std::pow(std::sin(t), 3.0f),
                13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
            ring.emplace_back(point * 0.0019f * layer.x - Vec2(0, 0.008f), layer.y);
        }
    }
    return usePlain(mesh, rgb(0xe5254f)).loft(rings).build();
}

Mesh nestingDoll() {
    MeshBuilder mesh = onCord();
    // The doll is 0.071 tall and stands 0.07 below the knot, so the cord ends just inside its
    // head.
    usePlain(mesh, rgb(0xd8262c)).translate({0, -0.07f, 0});
    mesh.lathe({{0, 0},
                {0.014f, 0},
                {0.021f, 0.015f},
                {0.02f, 0.032f},
                {0.0135f, 0.046f},
                {0.0145f, 0.057f},
                {0.009f, 0.068f},
                {0, 0.071f}});
    mesh.color(rgb(0xffd9b3)).sphere({0, 0.055f, -0.009f}, {0.0095f, 0.0095f, 0.007f});
    mesh.color(rgb(0xffd54a)).sphere({0, 0.022f, -0.014f}, {0.013f, 0.016f, 0.009f});
    mesh.color(rgb(0x1f56c4)).sphere({0, 0.022f, -0.022f}, 0.004f, 6, 4);
    for (const float x : {-0.0036f, 0.0036f}) mesh.sphere({x, 0.057f, -0.0152f}, 0.0013f, 5, 3);
    return mesh.build();
}

Mesh star() {
    MeshBuilder mesh = onCord();
    // Even corners are the points and odd ones the notches. Corner 10 falls on corner 0, which
    // closes the outline.
    const auto corner = [](int i) {
        const float angle = glm::radians(36.0f * static_cast<float>(i));
        return Vec3(std::sin(angle), std::cos(angle), 0) * (i % 2 == 0 ? 0.032f : 0.014f);
    };
    usePlain(mesh, rgb(0xffc928)).translate({0, -0.03f, 0});
    // The back triangles take their corners in the opposite order, so that they face the other
    // way.
    for (int i = 0; i < 10; ++i)
        mesh.triangle({0, 0, -0.009f}, corner(i), corner(i + 1))
            .triangle({0, 0, 0.009f}, corner(i + 1), corner(i));
    return mesh.build();
}

// Saved choices count along this table, so moving an entry changes which charm an old save shows.
constexpr Charm kCharms[] = {{"Кубики", "Dice", dice},
                             {"Подкова", "Horseshoe", horseshoe},
                             {"Сердце", "Heart", heart},
                             {"Матрёшка", "Nesting doll", nestingDoll},
                             {"Звезда", "Star", star}};

}  // namespace

std::span<const Charm> charms() { return kCharms; }

}  // namespace tamrin
