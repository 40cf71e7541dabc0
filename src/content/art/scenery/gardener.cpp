/*
 * Builds plants and stones by appending geometry to one shared mesh, while trunks, stumps and
 * stones also add colliders to the model. Leaf cards and the core of a crown take their normals
 * and shades from the crown's ellipsoid, so that flat pieces are lit as one round mass. Sprays,
 * tiers and stones draw from the same random source, so a change in the order of calls changes the
 * shapes that follow. `finish` measures and packs up the result and moves the model out, so it
 * comes last and once.
 */
#include "content/art/scenery/gardener.h"

#include "content/art/kit/noise.h"

namespace tamrin::scenery {

namespace {

constexpr float kGoldenAngle = 137.5f;

/// Foliage is lit from outside and above, and is darker underneath.
std::pair<Vec3, Color> leafLook(const Gardener::Crown& crown, Vec3 point, Color tint) {
    // Dividing by the radii turns the ellipsoid into a unit ball, so no radius may be zero. At
    // mid-height out.y = 0 gives a shade of 0.68 + 0.32 * 0.55 = 0.856, and at the bottom out.y =
    // -1 gives about 0.70.
    const Vec3 out = (point - crown.centre) / crown.radii;
    return {unitOrZero(out + kUp * 0.75f), tint.shaded(lerp(0.68f, 1, 0.55f + 0.5f * out.y))};
}

}  // namespace

void Gardener::card(const Vec3 (&corners)[4], Growth growth,
                    const std::function<std::pair<Vec3, Color>(Vec3)>& look) {
    // Corners come in the order lower left, upper left, upper right, lower right, and v = 1 is the
    // foot of the picture. Callers must keep this order or the leaves turn over.
    constexpr Vec2 kUnit[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    std::uint32_t ids[4];
    for (int i = 0; i < 4; ++i) {
        const auto [normal, colour] = look(corners[i]);
        ids[i] = mesh_.color(colour).vertex(corners[i], normal, growthRect(growth).at(kUnit[i]));
    }
    mesh_.index(ids[0], ids[1], ids[2]).index(ids[0], ids[2], ids[3]);
}

// The wood may lean towards `top`, but the collider stays an upright box over the origin and uses
// just the height. A second call would overwrite `trunkRadius`.
void Gardener::trunk(Vec3 top, float radius, Growth bark, unsigned tint) {
    mesh_.color(rgb(tint))
        .uv(growthRect(bark))
        .cone({0, -0.6f, 0}, top, radius * 1.15f, radius * 0.4f, 5, Ends::Open);
    model_.trunkRadius = radius;
    model_.colliders.push_back({{0, top.y / 2, 0}, {1.7f * radius, top.y, 1.7f * radius}});
}

void Gardener::branch(Vec3 from, Vec3 to, float radius, Growth bark, unsigned tint) {
    mesh_.color(rgb(tint)).uv(growthRect(bark)).cone(from, to, radius, 0, 3, Ends::Open);
}

void Gardener::sprays(Crown crown, int count, float size, Growth spray, unsigned tint) {
    const float firstAngle = random.real(0, 360);
    for (int i = 0; i < count; ++i) {
        // Even steps in height give even cover on a ball. They run from near 1 down to near -0.75,
        // so the underside stays bare: with 7 cards the first is at 0.875 and the last at -0.625.
        // The square root below needs heights within -1 and 1.
        const float height = 1 - 1.75f * (float(i) + 0.5f) / float(count);
        const Vec3 out = atHeight(
            directionOf(firstAngle + kGoldenAngle * float(i)) * std::sqrt(1 - height * height),
            height);
        const Vec3 middle = crown.centre + out * crown.radii * random.real(0.55f, 0.78f);
        // Cards are turned well away from the surface, or they would all be edge-on at the outline.
        const Quat facing =
            euler(-35 * height + random.real(-15, 15),
                  headingOf(planOf(out)) + random.real(-65, 65), random.real(-20, 20));
        // This is half the card's width, so cards measure 0.84 to 1.16 of `size` across.
        const float half = size * random.real(0.42f, 0.58f);
        const Vec3 right = facing * kRight * half, up = facing * kUp * half;
        const Color colour = rgb(tint).shaded(random.real(0.88f, 1.06f));
        card({middle - right - up, middle - right + up, middle + right + up, middle + right - up},
             spray, [&](Vec3 point) { return leafLook(crown, point, colour); });
    }
}

void Gardener::core(Crown crown, unsigned tint) {
    // Marked before the sphere is added, so that the edit recolours the core and leaves earlier
    // vertices alone. At 0.62 of the radii it sits among the middles of the cards.
    const MeshBuilder::Mark start = mesh_.mark();
    mesh_.uv(growthRect(Growth::DenseLeaves)).sphere(crown.centre, crown.radii * 0.62f, 5, 3);
    mesh_.edit(
        [&](Vertex& v) {
            const auto [normal, colour] = leafLook(crown, v.position, rgb(tint).shaded(0.85f));
            v.normal = normal;
            v.color = toRgba8(colour);
        },
        start);
}

void Gardener::tier(float top, float hem, float radius, unsigned tint) {
    constexpr int kBoughs = 6;
    // Boughs stand 60 degrees apart and are 76 wide, so neighbours share 16 degrees.
    constexpr float kSpread = 38;  // degrees each way: neighbours overlap
    const UvRect rect = growthRect(snowy ? Growth::SnowyBough : Growth::SpruceBough);
    const float firstAngle = random.real(0, 360);
    for (int i = 0; i < kBoughs; ++i) {
        // The droop is drawn once per bough, so both its tips hang equally.
        const float angle = firstAngle + 360 * float(i) / kBoughs,
                    droop = radius * random.real(-0.12f, 0.12f);
        const auto tip = [&](float side) {
            const Vec2 out = directionOf(angle + side * kSpread);
            return mesh_.color(rgb(tint)).vertex(atHeight(out * radius, hem + droop),
                                                 glm::normalize(atHeight(out, 0.9f)),
                                                 rect.at({0.5f + side / 2, 1}));
        };
        // The root is darker than the tips, which shades the tier towards the trunk. Both set
        // their colour afresh because the builder keeps the last one.
        const auto root =
            mesh_.color(rgb(tint).shaded(0.72f)).vertex({0, top, 0}, kUp, rect.at({0.5f, 0}));
        const auto left = tip(-1), right = tip(1);
        mesh_.index(root, left, right);
    }
}

void Gardener::tuft(Vec2 size, Growth growth, unsigned tint) {
    // Three cards 60 degrees apart show some breadth from wherever one stands. Normals point
    // straight up, so the crossing cards are lit alike.
    for (const float heading : {0.0f, 60.0f, 120.0f}) {
        const Vec3 right = atHeight(directionOf(heading) * size.x / 2.0f, 0), foot{0, -0.05f, 0},
                   top{0, size.y, 0};
        card({foot - right, top - right, top + right, foot + right}, growth, [&](Vec3) {
            return std::pair{kUp, rgb(tint)};
        });
    }
}

void Gardener::stump(float radius, float height) {
    mesh_.color(rgb(0x8a7560))
        .uv(growthRect(Growth::Bark))
        .cone({0, -0.3f, 0}, {0, height, 0}, radius * 1.4f, radius, 7, Ends::Open);
    // The cut face is a very flat cone. It uses the snow cell in either case, and the tint makes
    // it wood or snow.
    mesh_.color(snowy ? kWhite : rgb(0xe6c58e))
        .uv(growthRect(Growth::Snow))
        .cone({0, height, 0}, {0, height + 0.04f, 0}, radius, 0, 7, Ends::Open);
    model_.colliders.push_back({{0, height / 2, 0}, {1.7f * radius, height, 1.7f * radius}});
}

void Gardener::stone(Vec3 radii, unsigned tint) {
    MeshBuilder ball;
    const Mesh shape = ball.sphere({0, 0, 0}, 1, 7, 4).build();
    const std::uint32_t seed = random.next();
    // Noise depends on the position and not on the index, so triangles that meet at a point move
    // it equally and the stone stays closed. Corners are written out per triangle, which gives the
    // flat facets.
    const auto corner = [&](size_t index) {
        const Vec3 p = shape.vertices[shape.indices[index]].position;
        return p * radii * (0.7f + 0.6f * valueNoise(planOf(p) * 1.9f + p.y * 3 + 9.0f, seed)) +
               kUp * radii.y * 0.25f;
    };
    const MeshBuilder::Mark start = mesh_.mark();
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
        // Snow lies on faces within about 53 degrees of level. A triangle without area has a zero
        // normal and stays bare.
        const bool covered = snowy && unitOrZero(glm::cross(b - a, c - a)).y > 0.6f;
        mesh_.color(covered ? kWhite : rgb(tint))
            .uv(growthRect(covered ? Growth::Snow : Growth::Stone))
            .triangle(a, b, c);
    }
    // The form is painted in as well as lit, so that it holds where the light comes from the eye,
    // as a car's headlights do: hollows are darker than bulges, and the foot than the crown.
    mesh_.edit(
        [&](Vertex& v) {
            // Undoes the lift and scaling from `corner`, so 0.25 must match there. What remains is
            // the noise factor as a length: a factor of 1 gives a bulge of 0.5 and a shade of 0.65
            // before the crown's share.
            const Vec3 onBall = (v.position - kUp * radii.y * 0.25f) / radii;
            const float bulge = glm::smoothstep(0.8f, 1.2f, glm::length(onBall));
            const float crown = glm::smoothstep(-0.4f, 0.9f, onBall.y / glm::length(onBall));
            v.color =
                toRgba8(toColor(v.color).shaded((0.5f + 0.3f * bulge) * (0.75f + 0.3f * crown)));
        },
        start);
    model_.colliders.push_back({{0, radii.y * 0.3f, 0}, radii * 1.45f});
}

SceneryModel Gardener::finish() {
    // Width and depth are full extents, but the height counts from the ground, so buried roots
    // don't add to it.
    const Bounds bounds = mesh_.mesh().bounds();
    model_.size = {bounds.max.x - bounds.min.x, bounds.max.y, bounds.max.z - bounds.min.z};
    model_.parts.push_back({shareMesh(mesh_.build()), plantMaterial()});
    // A member isn't moved on return by itself, hence the explicit move; the gardener is spent
    // afterwards.
    return std::move(model_);
}

}  // namespace tamrin::scenery
