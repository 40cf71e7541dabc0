/*
 * Builds scenery from flat faces, each given in a local frame that can be moved and can turn only
 * about the upright. Walls, roofs, beams and rollers go through one face routine, which settles
 * the snow and fits the strip before it adds quads; round shapes and pictures make their own
 * quads. Surfaces and pictures gather in two meshes, while colliders and the lamp go straight into
 * the model. Finishing measures both meshes and moves the model out, so it has to be the last
 * call.
 */
#include "content/art/scenery/mason.h"

#include <utility>

namespace tamrin::scenery {

namespace {

constexpr float kStripWidth = kBaysPerStrip * kBayWidth;
constexpr float kSnowySlope = 0.5f;  // snow lies where the normal points up more than this
constexpr float kThinnest = 0.1f;    // what a cut-out counts as
constexpr float kFootHeight = 2;     // what is higher than this overhangs

/// How many strips are stacked to cover a height.
int rowsFor(Strip strip, float height) {
    return strip == Strip::Plain ? 1 : std::max(1, int(std::round(height / kStoreyHeight)));
}

/// The share of a strip that a row shows: a low row is cut from it, not squeezed.
float shareShown(Strip strip, float rowHeight) {
    // A row of 0.4 storeys shows the share 0.4, while a single row of 1.4 is capped at 1 and
    // stretches. Facades are fitted whole, since a cut would run through their windows.
    return isFacade(strip) ? 1 : std::min(1.0f, rowHeight / kStoreyHeight);
}

/// Two directions square to an axis and to each other.
std::pair<Vec3, Vec3> crossSection(Vec3 axis) {
    const Vec3 along = glm::normalize(axis);
    // A nearly upright axis is almost parallel to kUp, and their cross product would be too short
    // to normalize. The axis itself must have a length.
    const Vec3 side = glm::normalize(glm::cross(std::abs(along.y) > 0.99f ? kForward : kUp, along));
    return {side, glm::cross(along, side)};
}

}  // namespace

Mason::Mason(int variant, bool snowy) : variant_(variant), snowy_(snowy), random_(variant + 1) {}

Coat Mason::weathered(Coat coat, Vec3 normal) const {
    return snowy_ && normal.y > kSnowySlope && coat.strip != Strip::Crowd ? Coat{Strip::Snow}
                                                                          : coat;
}

void Mason::addQuad(MeshBuilder& mesh, const std::array<Vertex, 4>& corners, unsigned tint) {
    std::uint32_t ids[4];
    for (size_t i = 0; i < 4; ++i) {
        const Vec3 position = place(corners[i].position);
        const bool damp =
            position.y <= -kFoundationDepth && std::abs(corners[i].normal.y) < kSnowySlope;
        ids[i] = mesh.color(rgb(tint).shaded(damp ? 0.35f : 1))
                     .vertex(position, turn(corners[i].normal), corners[i].uv);
    }
    const auto apart = [&](size_t a, size_t b) {
        return glm::distance(corners[a].position, corners[b].position) > 1e-4f;
    };
    // Corners arrive anticlockwise and are indexed clockwise. Where the bottom or top edge has
    // shrunk to a point, the triangle on it has no area and is left out, so triangles can be
    // passed as quads.
    if (apart(0, 1)) mesh.index(ids[0], ids[2], ids[1]);
    if (apart(2, 3)) mesh.index(ids[0], ids[3], ids[2]);
}

void Mason::face(Vec3 lowLeft, Vec3 lowRight, Vec3 highRight, Vec3 highLeft, Coat coat) {
    const float width = glm::distance(lowLeft, lowRight);
    const Vec3 across = (lowRight - lowLeft) / width;
    // Only the part of the left edge that is square to the base counts, so a slanting edge does
    // not tilt the normal or add rows.
    const Vec3 rise = highLeft - lowLeft - across * glm::dot(highLeft - lowLeft, across);
    const Vec3 normal = glm::normalize(glm::cross(rise, across));
    coat = weathered(coat, normal);
    const int rows = rowsFor(coat.strip, glm::length(rise));
    const float shown = shareShown(coat.strip, glm::length(rise) / float(rows));
    // Windows must not be cut, so a facade 2.6 bays wide is squeezed to show 3 whole ones. Other
    // strips keep their scale.
    const float bays =
        isFacade(coat.strip) ? std::max(1.0f, std::round(width / kBayWidth)) : width / kBayWidth;
    for (int row = 0; row < rows; ++row) {
        // Each storey starts at a bay of its own, so that lit windows do not line up.
        const bool shifts = isFacade(coat.strip) || coat.strip == Strip::Crowd;
        const float firstBay = shifts ? float(random_.integer(0, kBaysPerStrip)) : 0;
        const auto corner = [&](Vec3 low, Vec3 high, int edge) {
            const Vec3 point = glm::mix(low, high, float(row + edge) / float(rows));
            // The bay follows from where the point lies along the base, so the pattern stays
            // upright on a face that narrows towards the top. It may pass the end of the strip,
            // which repeats sideways.
            const float bay = firstBay + bays * glm::dot(point - lowLeft, across) / width;
            const Vec2 uv{bay / kBaysPerStrip, stripV(coat.strip, shown * float(edge))};
            return Vertex{point, normal,
                          coat.strip == Strip::Plain ? Vec2{0, stripV(coat.strip, 0.5f)} : uv};
        };
        addQuad(surfaces_,
                {corner(lowLeft, highLeft, 0), corner(lowRight, highRight, 0),
                 corner(lowRight, highRight, 1), corner(lowLeft, highLeft, 1)},
                coat.tint);
    }
}

void Mason::panel(float x, float z, float width, float bottom, float top, Coat coat) {
    const float left = x + width / 2, right = x - width / 2;
    face({left, bottom, z}, {right, bottom, z}, {right, top, z}, {left, top, z}, coat);
}

void Mason::walls(Plan plan, float bottom, float top, Coat frontAndBack, Coat ends) {
    int side = 0;
    onEachSide(plan, [&](float width, float z) {
        // The sides come as front, end, back, end, so the odd ones are the ends. The frame already
        // sits at the plan's centre.
        panel(0, z, width, bottom, top, side++ % 2 ? ends : frontAndBack);
    });
}

void Mason::lid(Plan plan, float height, Coat coat) {
    const float left = plan.x - plan.width / 2, right = left + plan.width,
                back = plan.front() - plan.depth;
    face({left, height, back}, {right, height, back}, {right, height, plan.front()},
         {left, height, plan.front()}, coat);
}

void Mason::box(Plan plan, float bottom, float top, Coat coat) {
    walls(plan, bottom, top, coat);
    lid(plan, top, coat);
    // The negative width swaps left and right, which turns the normal downwards: a width of 4
    // about x = 0 runs from 2 to -2. A box that starts at 2 m or lower gets no underside.
    if (bottom > kFootHeight)
        lid({-plan.width, plan.depth, plan.x, plan.z}, bottom, paint(coat.tint));
}

void Mason::beam(Vec3 from, Vec3 to, float thickness, Coat coat) {
    auto [side, up] = crossSection(to - from);
    for (int i = 0; i < 4; ++i) {
        const Vec3 left = (side - up) * thickness / 2.0f, right = (side + up) * thickness / 2.0f;
        face(from + right, from + left, to + left, to + right, coat);
        // A quarter turn about the axis: side becomes up, and up becomes minus the old side.
        up = -std::exchange(side, up);
    }
}

void Mason::post(float x, float z, float height, float thickness, Coat coat) {
    box({thickness, thickness, x, z}, -0.5f, height, coat);
}

void Mason::turned(Vec3 base, const std::vector<Vec2>& profile, int sides, Coat coat) {
    const auto outward = [&](size_t segment) {
        // A step (0, 1) straight up gives (1, 0), away from the axis. A profile listed from the
        // top would face inwards, and two points in a row must differ.
        const Vec2 step = glm::normalize(profile[segment + 1] - profile[segment]);
        return Vec2{step.y, -step.x};
    };
    // Neighbouring bands are shaded as one unless they meet at a sharp edge.
    const auto blended = [&](size_t segment, size_t neighbour) {
        const bool smooth =
            neighbour + 1 < profile.size() && glm::dot(outward(segment), outward(neighbour)) > 0.6f;
        return smooth ? glm::normalize(outward(segment) + outward(neighbour)) : outward(segment);
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 low = profile[i], high = profile[i + 1];
        // Snow is decided for a whole band and needs a flatter slope than on a face: the normal's
        // y has to pass 0.65. Taking 1 off for leaves brings it to 0 or less, so they are never
        // covered.
        const Coat band =
            weathered(coat, {0, outward(i).y - (coat.strip == Strip::Leaves ? 1 : 0.15f), 0});
        const int rows = rowsFor(band.strip, glm::distance(low, high));
        const float shown = shareShown(band.strip, glm::distance(low, high) / float(rows));
        const float turns = 2 * kPi * std::max(low.x, high.x) / kStripWidth;
        for (int patch = 0; patch < rows * sides; ++patch) {
            const int row = patch / sides, side = patch % sides;
            const auto corner = [&](int right, int up) {
                const float round = float(side + right) / float(sides),
                            t = float(row + up) / float(rows);
                // Half a side of offset turns flats, not corners, to the axes: with four sides the
                // corners are at 45, -45, -135 and -225 degrees.
                const Vec2 out = directionOf(180 / float(sides) - 360 * round),
                           point = glm::mix(low, high, t);
                const Vec2 normal = glm::mix(blended(i, i > 0 ? i - 1 : i), blended(i, i + 1), t);
                return Vertex{
                    base + atHeight(out * point.x, point.y),
                    atHeight(out * normal.x, normal.y),
                    {round * turns,
                     stripV(band.strip, band.strip == Strip::Plain ? 0.5f : shown * float(up))}};
            };
            addQuad(surfaces_, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, band.tint);
        }
    }
}

void Mason::roller(Vec3 from, Vec3 to, float radius, int sides, Coat coat, Coat ends) {
    const auto axes = crossSection(to - from);
    const auto spoke = [&](int i) {
        const Vec2 round = directionOf(360 * float(i) / float(sides)) * radius;
        return axes.first * round.x + axes.second * round.y;
    };
    for (int i = 0; i < sides; ++i) {
        face(to + spoke(i), from + spoke(i), from + spoke(i + 1), to + spoke(i + 1), coat);
        face(from + spoke(i + 1), from + spoke(i), from, from, ends);
        face(to + spoke(i), to + spoke(i + 1), to, to, ends);
    }
}

void Mason::slab(const std::vector<Vec2>& outline, float z, float depth, Coat coat) {
    MeshBuilder shape;
    shape.extrude(outline, z - depth / 2, z + depth / 2);
    const Mesh mesh = shape.build();
    const Bounds bounds = mesh.bounds();
    // Has to be read before the first vertex is added, since the slab's own indices count from
    // zero.
    const std::uint32_t first = std::uint32_t(surfaces_.mark().vertex);
    for (const Vertex& v : mesh.vertices) {
        const Coat here = weathered(coat, v.normal);
        const Vec2 uv{(v.position.x + v.position.z) / kStripWidth,
                      stripV(here.strip, (v.position.y - bounds.min.y) /
                                             std::max(kStoreyHeight, bounds.max.y - bounds.min.y))};
        surfaces_.color(rgb(here.tint)).vertex(place(v.position), turn(v.normal), uv);
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        surfaces_.index(first + mesh.indices[i], first + mesh.indices[i + 1],
                        first + mesh.indices[i + 2]);
}

void Mason::addPicture(UvRect rect, const std::array<Vec3, 4>& corners, Vec3 normal,
                       unsigned tint) {
    addQuad(
        pictures_,
        {Vertex{corners[0], normal, rect.at({0, 1})}, Vertex{corners[1], normal, rect.at({1, 1})},
         Vertex{corners[2], normal, rect.at({1, 0})}, Vertex{corners[3], normal, rect.at({0, 0})}},
        tint);
}

void Mason::picture(Picture picture, Vec3 centre, Vec2 size, int index, unsigned tint) {
    const Vec3 middle = centre + kForward * kPictureLift, right{-size.x / 2, 0, 0},
               up{0, size.y / 2, 0};
    addPicture(pictureRect(picture, index),
               {middle - right - up, middle + right - up, middle + right + up, middle - right + up},
               kForward, tint);
}

void Mason::cutOut(Picture picture, Vec3 lowLeft, Vec3 lowRight, Vec3 highRight, Vec3 highLeft,
                   unsigned tint) {
    // The normal that points up favours neither side and keeps addQuad from darkening the foot.
    addPicture(pictureRect(picture), {lowLeft, lowRight, highRight, highLeft}, kUp, tint);
}

void Mason::solid(Plan plan, float top, float bottom) {
    // The box has no rotation, so headings here should be quarter turns: a size of (4, 3, 2)
    // turned by 90 degrees becomes 2 by 3 by 4, and glm::abs drops the sign that the turn leaves.
    model_.colliders.push_back({place({plan.x, (top + bottom) / 2, plan.z}),
                                glm::abs(turn({plan.width, top - bottom, plan.depth}))});
}

void Mason::slope(Vec3 foot, Vec3 top, float width) {
    constexpr float kThickness = 0.6f;
    const Quat tilt = lookRotation(turn(top - foot));
    // The centre is sunk by half the thickness along the tilted up, so that the upper side passes
    // through foot and top.
    model_.colliders.push_back({place((foot + top) / 2.0f) - tilt * kUp * (kThickness / 2),
                                {width, kThickness, glm::distance(foot, top)},
                                tilt});
}

SceneryModel Mason::finish(bool wholeFootprint) {
    model_.size = Vec3{kThinnest};
    for (const auto& [builder, material] :
         {std::pair{&surfaces_, stripMaterial()}, std::pair{&pictures_, pictureMaterial()}}) {
        if (builder->empty()) continue;
        for (const Vertex& v : builder->mesh().vertices) {
            // The footprint is centred on the origin, so a corner at x = 3 asks for a width of 6.
            // Without wholeFootprint, corners at 2 m or higher count towards the height only.
            const float across = wholeFootprint || v.position.y < kFootHeight ? 2 : 0;
            model_.size = glm::max(model_.size, {across * std::abs(v.position.x), v.position.y,
                                                 across * std::abs(v.position.z)});
        }
        model_.parts.push_back({shareMesh(builder->build()), material});
    }
    return std::move(model_);
}

}  // namespace tamrin::scenery
