// Everything below the windows: flanks with their wheel arches, front and rear panels, bonnet and
// boot.

#include <algorithm>
#include <cmath>

#include "content/art/coachwork/shell.h"
#include "content/art/coachwork/trim_sheet.h"

namespace tamrin {
namespace {

using Rows = std::vector<std::vector<Vec3>>;

constexpr float kCornerRadius = 0.10f;
constexpr float kShoulder = 0.075f;  // how far the flank rolls in to meet the deck
// How much higher the middle of a deck is than its edges.
constexpr float kCrown = 0.03f;
constexpr float kWellDepth = 0.36f;

/// A place on the body's outline as seen from above.
struct Station {
    Vec2 point;  ///< (x, z)
    // Of unit length: (1, 0) on the flanks, (0, ±1) on the ends and turning between them round a
    // corner. Insets are measured against it.
    Vec2 outward;
    float bottom;  ///< the panel's lower edge: a sill or an arch
};

// The flank's cut-out and the arch's lip both use this count, which keeps their corners at the
// same angles.
int archSteps(Finish finish) { return finish == Finish::Fine ? 12 : 5; }

/// Shares of the deck's half width; the close pair is the step of the bonnet's raised middle.
std::vector<float> deckColumns(Finish finish) {
    // The list has to run from 0 to 1: the first column lies on the centre line and the last on
    // the body's edge, where the decks meet the panels.
    if (finish == Finish::Plain) return {0, 0.6f, 1};
    return {0, 0.3f, 0.56f, 0.63f, 0.82f, 1};
}

/// (z, y) on an arch, from its rear end over the top.
Vec2 archPoint(const BodyShape& shape, float axle, float radius, int step, int steps) {
    // Step 0 is level with the hub behind the axle, the middle of the sweep is the top, and the
    // last step is level with the hub in front. With 12 steps, step 6 is at 90 degrees.
    const float angle = glm::radians(180.0f * static_cast<float>(step) / static_cast<float>(steps));
    return {axle - radius * std::cos(angle), shape.wheelRadius + radius * std::sin(angle)};
}

/// The overhangs rise towards the bumpers.
float sillAt(const BodyShape& shape, float z) {
    const float beyond = std::abs(z) - shape.halfWheelbase - shape.archRadius();
    // Between the arches `beyond` is negative and the sill stays level. A point 0.3 m past an arch
    // would rise by 0.066 m, which is kept at the rear and cut to 0.05 m at the front.
    return shape.sillY + std::clamp(beyond * 0.22f, 0.0f, z > 0 ? 0.05f : 0.11f);
}

std::vector<Station> flankStations(const BodyShape& shape, Finish finish) {
    std::vector<Station> stations;
    const auto add = [&](float z, float bottom) {
        stations.push_back({{shape.flankX(shape.beltY, z), z}, {1, 0}, bottom});
    };
    const float radius = shape.archRadius();
    for (const float axle : shape.axles()) {
        // A station 4 mm outside the arch still reaches the sill, so the panel's lower edge drops
        // almost straight down there instead of slanting to the next station.
        add(axle - radius - 0.004f, shape.sillY);
        for (int step = 0; step <= archSteps(finish); ++step) {
            const Vec2 point = archPoint(shape, axle, radius, step, archSteps(finish));
            add(point.x, point.y);
        }
        add(axle + radius + 0.004f, shape.sillY);
        // Stations between the wheels are added after the rear axle's, so `axles()` has to give
        // the rear one first for the outline to run forwards.
        if (axle > 0 || finish == Finish::Plain) continue;
        for (const float share : {-0.6f, -0.2f, 0.2f, 0.6f})
            add(share * (shape.halfWheelbase - radius), shape.sillY);
    }
    return stations;
}

/// From the middle of the end panel (+1 front, -1 rear) out and round the corner.
std::vector<Station> endStations(const BodyShape& shape, float end, Finish finish) {
    const float z = end > 0 ? shape.nose : shape.tail;
    // The centre of the rounded corner, one radius in from both the flank and the end.
    const Vec2 centre(shape.flankX(shape.beltY, z - end * kCornerRadius) - kCornerRadius,
                      z - end * kCornerRadius);
    const float bottom = sillAt(shape, z);
    std::vector<Station> stations;
    for (const float share : deckColumns(finish))
        stations.push_back({{centre.x * share, z}, {0, end}, bottom});
    const int steps = finish == Finish::Fine ? 3 : 1;
    // Step 0 would repeat the last column, which already lies at `centre.x` on the end panel. The
    // finest body turns at 30, 60 and 90 degrees, the others in one cut.
    for (int step = 1; step <= steps; ++step) {
        const float angle =
            glm::radians(90.0f * static_cast<float>(step) / static_cast<float>(steps));
        const Vec2 outward(std::sin(angle), end * std::cos(angle));
        stations.push_back({centre + outward * kCornerRadius, outward, bottom});
    }
    return stations;
}

/// From the middle of the tail along the right flank to the middle of the nose.
std::vector<Station> outline(const BodyShape& shape, Finish finish) {
    std::vector<Station> stations = endStations(shape, -1, finish);
    for (const Station& station : flankStations(shape, finish)) stations.push_back(station);
    const std::vector<Station> front = endStations(shape, 1, finish);
    // Reversed, because `endStations` works outwards from the middle and the outline has to finish
    // there.
    stations.insert(stations.end(), front.rbegin(), front.rend());
    return stations;
}

/// The panel's points at one station, from the deck's edge down.
std::vector<Vec3> section(const BodyShape& shape, const Station& station, Finish finish) {
    // The number of points depends on the finish alone: nine for `Fine`, otherwise five.
    // `addLowerBody` relies on that when it turns sections into rows.
    std::vector<Vec3> points;
    const auto add = [&](float y, float inset) {
        const Vec2 plan = station.point - station.outward * inset;
        points.emplace_back(plan.x, y, plan.y);
    };
    const Vec2 edge = station.point - station.outward * kShoulder;
    // The height is taken where the shoulder ends, so the first point lies on the deck's surface
    // and the lids can start from it.
    const float top = deckHeight(shape, edge.x, edge.y);
    const float flank = station.outward.x;  // the end panels stay flat for their lamps
    add(top, kShoulder);
    if (finish == Finish::Fine) add(top - 0.009f, 0.042f);
    add(top - 0.034f, 0.02f);
    if (finish == Finish::Fine)
        add(std::min(shape.creaseY() + 0.014f, top - 0.04f), 0.012f * flank);
    // Where the deck comes down close to the crease, this limit keeps the points in order from top
    // to bottom, below those at `top - 0.034f` and `top - 0.04f`.
    const float crease = std::min(shape.creaseY(), top - 0.05f);
    const std::vector<float> shares = finish == Finish::Fine
                                          ? std::vector{1.0f, 0.7f, 0.42f, 0.18f, 0.0f}
                                          : std::vector{1.0f, 0.45f, 0.0f};
    for (const float share : shares) {
        // Over a wheel the lower points gather on the arch. With a sill at 0.2, a crease at 0.7
        // and an arch at 0.65, share 0.42 gives 0.41 and is lifted to 0.65. The flat triangles
        // this leaves are dropped by `unwrapped`.
        const float y = std::max(glm::mix(shape.sillY, crease, share), station.bottom);
        // Only the change of width with height is wanted here, so it is read at z = 0; the
        // station's own point already holds the change along the car.
        add(y, shape.halfWidth - shape.flankX(y, 0));
    }
    return points;
}

/// Bonnet and boot lid. They reach a little under the screens and leave the cabin open.
void addDecks(MeshBuilder& paint, const BodyShape& shape, const std::vector<Vec3>& edge,
              Finish finish) {
    const std::vector<float> columns = deckColumns(finish);
    Rows boot, bonnet;
    // Walks from the nose's outer corner back to the tail's. The end panels' other points are
    // passed over, as the first and last rows across already cover them with the same columns.
    for (std::size_t i = edge.size() - columns.size(); i + 1 >= columns.size(); --i) {
        const bool front = edge[i].z > (shape.windscreen.low + shape.rearScreen.low) / 2;
        const float next = edge[front ? i + 1 : i - 1].z;
        // Judged by the neighbour nearer the bumper, so one row past the screen's foot is kept.
        // With a limit of 0.58 and points at 0.7, 0.5 and 0.3, the point at 0.5 stays and the one
        // at 0.3 goes.
        if (front ? next < shape.windscreen.low - 0.02f : next > shape.rearScreen.low + 0.02f)
            continue;
        auto& row = (front ? bonnet : boot).emplace_back();
        for (const float share : columns) {
            const float x = edge[i].x * share;
            const float z =
                front ? std::max(edge[i].z, windscreenPoint(shape, share, 0).z - 0.04f) : edge[i].z;
            row.emplace_back(x, deckHeight(shape, x, z), z);
        }
    }
    paint.sheet(bonnet).sheet(boot);
}

void addArch(Shell& shell, const BodyShape& shape, float axle, Finish finish) {
    const int steps = archSteps(finish);
    const auto ring = [&](float extraRadius, float proud) {
        std::vector<Vec3> points;
        // The extra step at each end repeats the arch's end point and drops it to the sill, which
        // gives the opening straight legs.
        for (int step = -1; step <= steps + 1; ++step) {
            Vec2 point = archPoint(shape, axle, shape.archRadius() + extraRadius,
                                   std::clamp(step, 0, steps), steps);
            if (step < 0 || step > steps) point.y = shape.sillY;
            points.emplace_back(shape.flankX(point.y, point.x) + proud, point.y, point.x);
        }
        return points;
    };
    if (finish == Finish::Fine) {
        // The lip rises from just under the flank to 22 mm proud, then turns back inside the
        // opening.
        shell.paint.sheet({ring(0.06f, -0.003f), ring(0.024f, 0.018f), ring(-0.004f, 0.022f),
                           ring(-0.008f, -0.02f)});
    }
    // The well is 4 mm wider than the opening, so its edge hides behind the panel. A wall runs
    // inboard from there and the polygon closes its far end.
    const std::vector<Vec3> inner = ring(0.004f, -kWellDepth);
    usePlain(shell.trim, kUnderside)
        .sheet({ring(0.004f, -0.008f), inner}, Shading::Flat)
        .polygon(inner);
}

void addFloor(MeshBuilder& trim, const BodyShape& shape) {
    const auto plate = [&](float fromZ, float toZ, float halfWidth) {
        const float fromY = sillAt(shape, fromZ) + 0.005f, toY = sillAt(shape, toZ) + 0.005f;
        trim.quad({0, toY, toZ}, {0, fromY, fromZ}, {halfWidth, fromY, fromZ},
                  {halfWidth, toY, toZ});
    };
    const float near = shape.halfWheelbase - shape.archRadius(),
                far = shape.halfWheelbase + shape.archRadius();
    const float width = shape.flankX(shape.sillY, shape.nose);
    usePlain(trim, kUnderside);
    plate(-near, near, width);
    // Beside the wheels the floor is 0.31 m narrower on each side, which leaves room for the
    // wells.
    plate(-far, -near, width - kWellDepth + 0.05f);
    plate(near, far, width - kWellDepth + 0.05f);
    plate(far, shape.nose - 0.07f, width - 0.02f);
    plate(shape.tail + 0.07f, -far, width - 0.02f);
}

}  // namespace

float deckHeight(const BodyShape& shape, float x, float z) {
    const float across = x / (shape.halfWidth - kShoulder);
    // The step falls from 14 mm at 0.54 of the half width to nothing at 0.60, on the bonnet alone.
    // At `across` 0.5 the bonnet is 22.5 + 14 = 36.5 mm above `deckY`, the boot 22.5 mm.
    const float raised = z > 0 ? 0.014f * glm::smoothstep(0.60f, 0.54f, std::abs(across)) : 0;
    return shape.deckY(z) + kCrown * (1 - across * across) + raised;
}

void addLowerBody(Shell& shell, const BodyShape& shape, Finish finish) {
    Rows rows;
    for (const Station& station : outline(shape, finish)) {
        const std::vector<Vec3> points = section(shape, station, finish);
        rows.resize(points.size());
        // Sections run down the body but a sheet wants rows along it, so point n of each section
        // goes into row n.
        for (std::size_t row = 0; row < points.size(); ++row) rows[row].push_back(points[row]);
    }
    shell.paint.sheet(rows);
    // The top row is the rim that both lids are built from, so this has to follow the loop.
    addDecks(shell.paint, shape, rows.front(), finish);
    for (const float axle : shape.axles()) addArch(shell, shape, axle, finish);
    if (!shape.cabOnly) addFloor(shell.trim, shape);
}

}  // namespace tamrin
