// A venue's ground and the paint on it.

#include "content/art/kit/noise.h"
#include "content/levels/venue.h"

namespace tamrin {
namespace {

constexpr float kHorizon = 330;  // metres of grass beyond the asphalt
constexpr float kKerbHeight = 0.12f;
// Lifts paint off the asphalt, which lies at exactly the venue's height, so that the two do not
// flicker through each other.
constexpr float kPaintLift = 0.012f;
constexpr float kTurfTile = 8;

/// The level direction to the right of a line at one of its points.
Vec2 acrossAt(const std::vector<Vec2>& points, std::size_t i) {
    // Uses the neighbours on both sides, so a corner gets the direction between its two legs: for
    // {0, 0}, {0, 10}, {10, 10} the middle point counts as running towards {10, 10}, halfway round
    // the turn. At either end only one neighbour is left.
    const Vec2 along = points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0];
    return directionOf(headingOf(along) + 90);
}

/// A band along a line, with a row of vertices for each (offset, colour).
void band(MeshBuilder& mesh, const std::vector<Vec2>& points,
          const std::vector<std::pair<float, Color>>& section, bool fadesAtEnds = false) {
    const auto width = static_cast<std::uint32_t>(section.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool clear = fadesAtEnds && (i == 0 || i + 1 == points.size());
        for (std::uint32_t k = 0; k < width; ++k) {
            const Vec2 at = points[i] + acrossAt(points, i) * section[k].first;
            // `v` is the newest vertex and `v - width` its counterpart in the row before. With two
            // columns, v = 3 closes a quad from the triangles 0, 2, 3 and 0, 3, 1. The offsets in
            // a section must rise from left to right, or the triangles would face the other way.
            const auto v = mesh.color(clear ? kClear : section[k].second)
                               .vertex(onVenue(at, kPaintLift), kUp, at / 2.f);
            if (i > 0 && k > 0)
                mesh.index(v - width - 1, v - 1, v).index(v - width - 1, v, v - width);
        }
    }
}

}  // namespace

std::vector<Vec2> arcPoints(Vec2 centre, float radius, float from, float to, float spacing) {
    // Rounded down, so points lie at least `spacing` apart along the arc unless the whole arc is
    // shorter. A quarter circle of radius 10 at spacing 2 is 15.7 m long and gets 7 steps, so 8
    // points. A full circle ends on its first point again.
    const int steps =
        std::max(1, static_cast<int>(radians(std::abs(to - from)) * radius / spacing));
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(centre + directionOf(lerp(from, to, float(i) / steps)) * radius);
    return points;
}

Venue::Venue(Object& parent, std::uint64_t seed)
    : root(parent), batch(parent.add<StaticBatch>()), random(seed) {
    paint_.worldUv(2);
}

namespace {

constexpr float kCrackReach = 60;  ///< metres; beyond it a crack is narrower than two pixels

}  // namespace

// Paint stays in the three builders until here, so the object that owns the batch has to outlive
// the venue. Cracks have a builder of their own to get a shorter draw distance.
Venue::~Venue() {
    const BatchOptions flat{.castsShadow = false};
    batch.addSpread(paint_.build(), materialOf(Look::Markings, false), flat);
    batch.addSpread(smears_.build(), materialOf(Look::Shade, false), flat);
    batch.addSpread(cracks_.build(), materialOf(Look::Shade, false),
                    {.drawDistance = kCrackReach, .castsShadow = false});
}

/// Cut into cells, whose corners vary in tone so that the texture does not show its repeat.
void Venue::surface(Area area, Look look, float tile, float above) {
    const float cellSize = look == Look::Turf ? 28 : 9;
    // Rounded up, so no cell is larger than `cellSize`: asphalt of 100 by 40 m gets 12 by 5 cells.
    // The area needs some extent both ways, as the cell counts are divided by below.
    const glm::ivec2 cells = glm::ceil(area.size() / cellSize);
    // Captures by value, so it can still run after this call has returned. The tone comes from the
    // position and not from `random`, so the moment of building does not shift what else the venue
    // draws by chance.
    const auto make = [=] {
        MeshBuilder mesh;
        const auto stride = static_cast<std::uint32_t>(cells.x + 1);
        for (int z = 0; z <= cells.y; ++z) {
            for (int x = 0; x <= cells.x; ++x) {
                const Vec2 at = area.min + area.size() * Vec2{x, z} / Vec2{cells};
                mesh.color(kWhite.shaded(0.74f + 0.4f * fbm(at / (2.2f * cellSize), 2)));
                const auto v = mesh.vertex(onVenue(at, above), kUp, at / tile);
                if (x > 0 && z > 0)
                    mesh.index(v - stride - 1, v - 1, v).index(v - stride - 1, v, v - stride);
            }
        }
        return mesh.build();
    };
    batch.addLazy({onVenue(area.min, -1), onVenue(area.max, 1)}, make, materialOf(look, false),
                  {.castsShadow = false});
}

// Two strips take the full width, corners included, and two fill the sides between them, so none
// overlap at the same height. Round 100 by 40 m, a frame 5 m wide is two strips of 110 by 5 and
// two of 5 by 40.
void Venue::frame(Area inner, Area outer, Look look, float tile, float above) {
    surface({outer.min, {outer.max.x, inner.min.y}}, look, tile, above);
    surface({{outer.min.x, inner.max.y}, outer.max}, look, tile, above);
    surface({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, look, tile, above);
    surface({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, look, tile, above);
}

void Venue::ground(Area asphalt, float pavementWidth) {
    const Area paved = grown(asphalt, pavementWidth);
    const Area world = grown(asphalt, kHorizon);
    // The box is 4 m thick with its centre 2 m down, so its top is level with the venue.
    root.addChild("ground", onVenue(world.centre(), -2))
        .add<BoxCollider>(atHeight(world.size(), 4));
    surface(asphalt, Look::Asphalt, 9, 0);
    frame(asphalt, paved, Look::Paving, 4, 0);
    frame(paved, world, Look::Turf, kTurfTile, 0);
    hills(paved);

    MeshBuilder kerbs;
    kerbs.worldUv(3);
    for (const float side : {-0.5f, 0.5f}) {
        const Vec2 middle = asphalt.centre(), size = asphalt.size();
        kerbs.box(onVenue(middle + Vec2{side * size.x, 0}), {0.3f, 2 * kKerbHeight, size.y});
        kerbs.box(onVenue(middle + Vec2{0, side * size.y}), {size.x, 2 * kKerbHeight, 0.3f});
    }
    batch.add(kerbs.share(), materialOf(Look::Kerb, false), Mat4{1}, {.castsShadow = false});
}

void Venue::hills(Area round) {
    static const MeshPtr dome = [] {
        MeshBuilder mesh;
        mesh.lathe({{1, 0}, {0.78f, 0.28f}, {0.52f, 0.72f}, {0.26f, 0.95f}, {0, 1}}, 12);
        return mesh.edit([](Vertex& vertex) { vertex.uv = planOf(vertex.position) * 6.f; }).share();
    }();
    // Less 20 m of jitter and a radius of up to 105 m, this leaves at least 50 m of flat grass
    // between the pavement and the foot of a hill. The hills get no colliders.
    constexpr float kAway = 175;
    const Area ring = grown(round, kAway);
    const Vec2 corners[] = {ring.min, {ring.min.x, ring.max.y}, ring.max, {ring.max.x, ring.min.y}};
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side], along = corners[(side + 1) % 4] - from;
        // The ring is at least 350 m long on each side, so the count is never below 3. Each side
        // leaves its far corner to the next one, so no corner gets two hills.
        const int count = static_cast<int>(glm::length(along) / 95);
        for (int i = 0; i < count; ++i) {
            const Vec2 at = from + along * (float(i) / count) + random.insideUnitCircle() * 20.f;
            const float radius = random.real(80, 105);
            batch.add(
                dome, materialOf(Look::Turf, false),
                transformOf(onVenue(at, -0.3f), kNoRotation, {radius, random.real(16, 34), radius}),
                {.castsShadow = false, .tint = rgb(0xb4c8b0)});
        }
    }
}

// The outline closes itself, so its first point should not be repeated at the end. The bed is
// drawn only: no collider is added.
void Venue::island(const std::vector<Vec2>& edge) {
    std::vector<Vec3> top;
    top.reserve(edge.size());
    for (const Vec2 point : edge) top.push_back(onVenue(point, kKerbHeight));
    MeshBuilder grass, kerb;
    grass.worldUv(kTurfTile).polygon(top);
    kerb.worldUv(3);
    for (std::size_t i = 0; i < edge.size(); ++i)
        kerb.beam(onVenue(edge[i], 0.05f), onVenue(edge[(i + 1) % edge.size()], 0.05f),
                  {0.25f, 0.22f});
    batch.add(grass.share(), materialOf(Look::Turf, false), Mat4{1}, {.castsShadow = false});
    batch.add(kerb.share(), materialOf(Look::Kerb, false), Mat4{1}, {.castsShadow = false});
}

void Venue::line(const std::vector<Vec2>& points, float width, Color color) {
    band(paint_, points, {{-width / 2, color}, {width / 2, color}});
}

void Venue::block(Vec2 centre, Vec2 size, float heading, Color color) {
    const Vec2 half = directionOf(heading) * size.y / 2.f;
    line({centre - half, centre + half}, size.x, color);
}

void Venue::outline(Vec2 centre, Vec2 size, float heading, float width, Color color) {
    // The sides along the heading reach over the corners and the other two stop short of them, so
    // no paint overlaps. For 3 by 5 m at a width of 0.1, the sides are 5.1 m long and the ends 2.9
    // m.
    for (const float side : {-0.5f, 0.5f}) {
        block(centre + directionOf(heading + 90) * side * size.x, {width, size.y + width}, heading,
              color);
        block(centre + directionOf(heading) * side * size.y, {size.x - width, width}, heading,
              color);
    }
}

void Venue::chevron(Vec2 at, float heading, float size, Color color, float above, float slope) {
    const float lift = above > 0 ? above + 0.03f : kPaintLift;
    const auto placed = paint_.at(onVenue(at, lift), {-slope, heading, 0}, Vec3{size});
    paint_.color(color)
        .quad({-0.5f, 0, -0.45f}, {-0.5f, 0, -0.1f}, {0, 0, 0.45f}, {0, 0, 0.1f})
        .quad({0, 0, 0.1f}, {0, 0, 0.45f}, {0.5f, 0, -0.1f}, {0.5f, 0, -0.45f});
}

void Venue::smear(const std::vector<Vec2>& points, float width, float strength) {
    smearOn(smears_, points, width, strength);
}

void Venue::smearOn(MeshBuilder& mesh, const std::vector<Vec2>& points, float width,
                    float strength) {
    // Dark along the middle and clear at both edges. A closed loop does not fade where its ends
    // meet. Nor does a line of two points, since both its rows would be clear and nothing would
    // show.
    band(mesh, points, {{-width / 2, kClear}, {0, kBlack.withAlpha(strength)}, {width / 2, kClear}},
         points.size() > 2 && glm::distance(points.front(), points.back()) > 0.1f);
}

void Venue::wear(Area area) {
    constexpr float kSquareMetresEach = 260;
    // The margin keeps the wear on the asphalt: a patch runs up to 3.5 m from its place, and a
    // crack stops after the first step of 0.6 m that leaves this inner area. The area has to
    // measure more than 8 m both ways.
    const Area inner = grown(area, -4);
    const auto somewhere = [&] {
        return Vec2{random.real(inner.min.x, inner.max.x), random.real(inner.min.y, inner.max.y)};
    };
    // The area is counted down as it is cracked, and the cracks draw on the venue's one random
    // stream: a count rounded another way would move whatever the venue lays after them.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float left = area.size().x * area.size().y; left > 0; left -= kSquareMetresEach) {
        std::vector<Vec2> crack{somewhere()};
        const float heading = random.real(0, 360);
        for (int i = random.integer(6, 14); i > 0 && inner.contains(crack.back()); --i)
            crack.push_back(crack.back() + directionOf(heading + random.real(-40, 40)) * 0.6f);
        smearOn(cracks_, crack, 0.16f, 0.5f);

        const Vec2 stain = somewhere(), reach = directionOf(heading) * random.real(0.5f, 1.1f);
        smear({stain - reach, stain, stain + reach}, random.real(0.8f, 1.6f), 0.35f);
        if (!random.oneIn(3)) continue;
        const Vec2 patch = somewhere();
        const Color tar = kBlack.withAlpha(0.13f);
        const float half = random.real(0.7f, 1.6f);
        band(smears_, {patch, patch + Vec2{0, random.real(1.5f, 3.5f)}},
             {{-half, tar}, {half, tar}});
    }
}

void Venue::decal(const MaterialPtr& material, Vec2 centre, Vec2 size, float heading) {
    batch.add(MeshBuilder{}.panel(Vec3{0}, size, kUp).share(), material,
              transformOf(onVenue(centre, kPaintLift), yaw(heading)), {.castsShadow = false});
}

}  // namespace tamrin
