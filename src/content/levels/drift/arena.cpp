#include "content/levels/drift/arena.h"

#include "content/art/kit/painter.h"
#include "content/maps/kit/shapes.h"
#include "content/sound/sounds.h"
#include "data/ladders.h"
#include "play/gates.h"

namespace tamrin::drift_arena {
namespace {

const Area kAsphalt{{-kEndOffset - kWallRadius - 3, -kWallRadius - 3},
                    {kEndOffset + kWallRadius + 3, kWallRadius + 3}};

constexpr Color kGateBlue = rgb(0x28c8ff);
constexpr Color kKerbRed = rgb(0xe0392f);

struct Island {
    Vec2 centre;
    float radius;
    float lineFrom, lineTo;  ///< the headings between which the usual line bends round it
};
const Island kIslands[] = {
    {{-68, 2}, 11, 140, 400}, {{-24, 22}, 8, 270, 70}, {{6, -6}, 8, 250, 130}};

/// The figure of eight of a tier.
struct Figure {
    float halfGap;       ///< m from the middle to each island's centre, along x
    float islandRadius;  ///< m
    float outerRoom;     ///< m from the lane to the tyres beyond each island
    float tyresApart;    ///< m between the tyre stacks on the ground that the line leaves free
};
constexpr Figure kFigures[] = {{58, 10, 12, 14}, {50, 11, 10, 12}, {44, 12, 9, 10}};
constexpr float kLaneRadius = 27;        // m, as a car slides at the scoring speed
constexpr float kClearOfStraight = 6;    // m from a straight to the walls at the crossing
constexpr float kGateBeforeExit = 40;    // degrees of the bend still to go at a doubling gate
constexpr float kLaneHalfWidth = 10;     // m each side of a bend that a slide may wander
constexpr float kStraightHalfWidth = 6;  // m each side of a straight
constexpr float kRunUpHalfWidth = 4;     // m each side of the run from the start
constexpr float kTyreRowHalf = 1.5f;     // m: the tyres stand in short rows
constexpr float kWallClearance = 5;      // m inside the outer wall that is left clear

/// Doubling gates of each level on the east bend and on the west one. A bend's gates come late
/// in it, where they double the most.
struct Gates {
    int east, west;
};
constexpr Gates kGatesOf[kLevelCount] = {
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1},
    {2, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 1}, {2, 1}, {2, 1}, {1, 1}, {2, 1}, {2, 1}, {0, 0}, {3, 3},
    {3, 3}, {1, 0}, {2, 2}, {2, 2}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 2}, {3, 2}};
constexpr float kGatesApart = 30;  // degrees
constexpr float kGateRadius = 24;  // m: a slide tightens as it comes out of a bend

Figure figureOf(int level) { return kFigures[(level - 1) / kLevelsPerTier]; }

struct DoublingGate {
    Vec2 at;
    float heading;
};
const DoublingGate kGates[] = {{{-96, 2}, 0}, {{-10, 42}, 90}, {{100.5f, 0}, 0}};

/// Clockwise, and closed.
std::vector<Vec2> oval(float radius, float spacing) {
    std::vector<Vec2> points = arcPoints({kEndOffset, 0}, radius, 0, 180, spacing);
    for (const Vec2 point : arcPoints({-kEndOffset, 0}, radius, 180, 360, spacing))
        points.push_back(point);
    points.push_back(points.front());
    return points;
}

void stripedKerb(Venue& venue, const std::vector<Vec2>& points) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        venue.line({points[i], points[i + 1]}, 1.1f, i % 2 ? kKerbRed : kRoadWhite);
}

/// Pairs of black arcs, as years of drifting leave them.
void layRubber(Venue& venue, Vec2 centre, float radius, float from, float to) {
    venue.smear(arcPoints(centre, radius, from, to, 5), 9, 0.2f);
    for (int pass = 0; pass < 6; ++pass) {
        const Vec2 own = centre + venue.random.insideUnitCircle() * 2.5f;
        const float ownRadius = radius + venue.random.real(-3, 3);
        const float begin = lerp(from, to, venue.random.real(0, 0.3f));
        const float end = lerp(from, to, venue.random.real(0.6f, 1));
        for (const float wheel : {-0.68f, 0.68f})
            venue.smear(arcPoints(own, ownRadius + wheel, begin, end, 3), 0.5f, 0.35f);
    }
}

void addIsland(Venue& venue, const Island& island) {
    std::vector<Vec2> edge = arcPoints(island.centre, island.radius - 0.8f, 0, 360, 3);
    edge.pop_back();
    venue.island(edge);
    venue.wall(Scenery::RaceBarrier, arcPoints(island.centre, island.radius, 0, 360, 3.6f));
    stripedKerb(venue, arcPoints(island.centre, island.radius + 1.3f, 0, 360, 1.5f));
    venue.show(Scenery::Floodlight, island.centre, headingOf(-island.centre));
    for (int i = 0; i < 3; ++i) {
        const Vec2 out = directionOf(120.f * i);
        venue.show(Scenery::Flag, island.centre + out * (island.radius - 2.5f), 120.f * i);
        venue.show(Scenery::Bush, island.centre - out * (island.radius - 4));
    }
    layRubber(venue, island.centre, island.radius + 13, island.lineFrom, island.lineTo);
}

void addGate(Venue& venue, const DoublingGate& gate) {
    constexpr float kWidth = 16;
    static const TexturePtr badge = paintTexture(
        128, 128,
        [](Painter& p) {
            p.circle({64, 64}, 62, kWhite).circle({64, 64}, 55, rgb(0x0c8fd0));
            p.text("×2", {62, 64}, {.size = 76, .face = Typeface::BlackItalic}, kWhite);
        },
        Wrap::Clamp);
    static const MaterialPtr mat = makeMaterial(
        {.color = kGateBlue.withAlpha(0.4f), .blend = Blend::Alpha, .lit = false, .decalLayer = 3});

    venue.put(Scenery::Gantry, gate.at, gate.heading, int(GantryBanner::Drift));
    venue.decal(mat, gate.at, {kWidth, 4}, gate.heading);
    venue.outline(gate.at, {kWidth, 4}, gate.heading, 0.25f, kGateBlue);
    Object& sign = venue.root.addChild("doubling sign", onVenue(gate.at, 9.6f));
    sign.setLocalScale(Vec3{3.8f});
    sign.add<SpriteRenderer>().texture = badge;
    venue.volume("doubling gate", gate.at, {kWidth, 4, 1}, gate.heading, true)
        .add<checkpoint1>()
        .FIND = clip(Sound::driftBonus);
}

void paintPad(Venue& venue) {
    const std::vector<Vec2> ring = arcPoints(kPadCentre, kPadRadius - 2, 0, 360, 2.5f);
    for (std::size_t i = 0; i + 1 < ring.size(); i += 2) venue.line({ring[i], ring[i + 1]}, 0.3f);
    venue.line(arcPoints(kPadCentre, 13, 0, 360, 2), 0.35f, kRoadYellow);
    static const MaterialPtr logo = makeMaterial(
        {.mainTexture = paintTexture(
             512, 256,
             [](Painter& p) {
                 p.text("TAMRIN", {256, 90}, {.size = 120, .face = Typeface::BlackItalic},
                        kRoadWhite.withAlpha(0.8f));
                 p.text("DRIFT", {256, 196}, {.size = 100, .face = Typeface::BlackItalic},
                        kRoadYellow.withAlpha(0.8f));
             },
             Wrap::Clamp),
         .blend = Blend::Alpha,
         .decalLayer = 1});
    venue.decal(logo, kPadCentre, {22, 11}, 90);
    layRubber(venue, kPadCentre, 23, -200, 200);
}

void addSurroundings(Venue& venue) {
    const float stands = kAsphalt.max.y + 9;
    for (const float side : {-1.f, 1.f}) {
        const float facing = side > 0 ? 180 : 0;
        for (const float x : {-52.f, -26.f, 26.f, 52.f})
            venue.show(Scenery::Grandstand, {x, side * stands}, facing);
        for (const float x : {-70.f, 70.f})
            venue.show(Scenery::Floodlight, {x, side * (stands - 6)}, facing);
        for (const float end : {-1.f, 1.f}) {
            // The paddocks, in the corners that the round ends leave free.
            const Vec2 corner = kAsphalt.max * Vec2{end, side};
            const Vec2 inwards{-end, -side};
            venue.show(Scenery::Tent, corner + inwards * Vec2{4, 4}, facing);
            venue.show(Scenery::Container, corner + inwards * Vec2{13, 3});
            venue.car(corner + inwards * Vec2{3, 12}, 90);
            venue.show(Scenery::Billboard, corner - inwards * Vec2{7, -20}, headingOf(-corner));
        }
    }
    venue.show(Scenery::ControlTower, {0, stands}, 180);
    venue.show(Scenery::Kiosk, {0, -stands});
    venue.show(Scenery::Grandstand, {kAsphalt.max.x + 9, -13}, 270);
    venue.show(Scenery::Grandstand, {kAsphalt.max.x + 9, 13}, 270);
    venue.show(Scenery::Hangar, {kAsphalt.min.x - 22, -12}, 90);
    venue.show(Scenery::RepairShop, {kAsphalt.min.x - 12, 16}, 90);
    venue.show(Scenery::WaterTower, {kAsphalt.min.x - 30, 34});
    venue.woods(kAsphalt, 40, 75, 230);
}

std::vector<Vec2> runUpTo(const Bend& first) {
    const Vec2 start = planOf(kStart.position), east{1, 0};
    const Vec2 entry = first.at(180);
    return {start, start + east * 8.f, entry - east * 14.f, entry};
}

/// The run from the start, the bends and the straights between them, and a margin round them.
bool onTheLine(Vec2 at, const std::vector<Bend>& bends) {
    const std::vector<Vec2> runUp = runUpTo(bends.front());
    for (std::size_t i = 0; i + 1 < runUp.size(); ++i)
        if (distanceToSegment(at, runUp[i], runUp[i + 1]) < kRunUpHalfWidth) return true;
    for (std::size_t i = 0; i < bends.size(); ++i) {
        const Bend& bend = bends[i];
        const float fromCentre = glm::length(at - bend.centre);
        // A slide tightens as it comes out of a bend, so the inside is kept clear to the island.
        if (fromCentre < bend.radius + kLaneHalfWidth) return true;
        const Bend& next = bends[(i + 1) % bends.size()];
        if (distanceToSegment(at, bend.at(bend.from + bend.turn * bend.sweep), next.at(next.from)) <
            kStraightHalfWidth)
            return true;
    }
    return false;
}

/// Short rows of tyres over the open ground that the line leaves, which take away the room that a
/// slide would need to circle there.
void scatterTyres(Venue& venue, const Figure& figure, const std::vector<Bend>& bends) {
    const float jitter = figure.tyresApart / 5;
    const Vec2 first{-kEndOffset - kWallRadius, -kWallRadius};
    const auto place = [&](int step, float from) { return from + figure.tyresApart * float(step); };
    for (int column = 0; place(column, first.x) <= kEndOffset + kWallRadius; ++column)
        for (int row = 0; place(row, first.y) <= kWallRadius; ++row) {
            const Vec2 grid{place(column, first.x), place(row, first.y)};
            const Vec2 at = grid + venue.random.insideUnitCircle() * jitter;
            const float fromEnd = std::max(std::abs(at.x) - kEndOffset, 0.f);
            if (std::hypot(fromEnd, at.y) > kWallRadius - kWallClearance) continue;
            if (onTheLine(at, bends)) continue;
            const Vec2 along = directionOf(venue.random.real(0, 180)) * kTyreRowHalf;
            venue.wall(Scenery::TyreStack, {at - along, at + along});
        }
}

}  // namespace

void buildLevel(Object& root, int level) {
    Venue venue(root, level);
    const Figure figure = figureOf(level);
    const std::vector<Bend> bends = lineOf(level);
    const float spokeEnd = kClearOfStraight * figure.halfGap / kLaneRadius;
    const float cosine =
        std::sqrt(1 - kLaneRadius * kLaneRadius / (figure.halfGap * figure.halfGap));
    const float crossEnd = kClearOfStraight / cosine;
    for (const Bend& bend : bends) {
        const float side = bend.centre.x > 0 ? 1 : -1;
        const float lo = std::min(bend.from, bend.from + bend.turn * bend.sweep);
        addIsland(venue, {bend.centre, figure.islandRadius, lo, lo + bend.sweep});
        // A spoke from the island to the crossing shuts the loop, so that the slide ends there.
        venue.wall(Scenery::RaceBarrier,
                   {{side * (figure.halfGap - figure.islandRadius), 0}, {side * spokeEnd, 0}});
        // Tyres beyond the far end stop a wide circle round the island and the spoke.
        venue.wall(Scenery::TyreStack, arcPoints(bend.centre, kLaneRadius + figure.outerRoom,
                                                 90 * side - 50, 90 * side + 50, 2));
    }
    scatterTyres(venue, figure, bends);
    // Between the straights, to stop a wide circle through the crossing.
    venue.wall(Scenery::TyreStack, {{0, crossEnd}, {0, 38}});
    venue.wall(Scenery::TyreStack, {{0, -crossEnd}, {0, -26}});
    const Gates gates = kGatesOf[level - 1];
    for (const auto& [bend, count] : {std::pair{bends[0], gates.east}, {bends[1], gates.west}})
        for (int i = 0; i < count; ++i) {
            const float left = kGateBeforeExit + i * kGatesApart;
            const float at = bend.from + bend.turn * (bend.sweep - left);
            addGate(venue, {bend.centre + directionOf(at) * kGateRadius, at + bend.turn * 90.f});
        }
}

std::vector<Vec2> runUpOf(int level) { return runUpTo(lineOf(level).front()); }

std::vector<Bend> lineOf(int level) {
    const Figure figure = figureOf(level);
    const float slant = degrees(std::asin(kLaneRadius / figure.halfGap));
    const float sweep = 180 + 2 * slant;
    return {{.centre = {figure.halfGap, 0},
             .radius = kLaneRadius,
             .turn = -1,
             .from = 180 + slant,
             .sweep = sweep},
            {.centre = {-figure.halfGap, 0},
             .radius = kLaneRadius,
             .turn = 1,
             .from = 180 - slant,
             .sweep = sweep}};
}

std::vector<Vec3> viewpoints() {
    std::vector<Vec3> places;
    for (const Vec2 place : {Vec2{-100, -26}, {-72, 46}, {-34, -46}, {24, 46}, {46, -46}, {96, 28}})
        places.push_back(onVenue(place, 6));
    return places;
}

void build(Object& root) {
    Venue venue(root, 4);
    venue.ground(kAsphalt, 4);
    venue.wear(kAsphalt);
    venue.wall(Scenery::SponsorBoard, oval(kWallRadius, 6));
    venue.smear(oval(kWallRadius, 6), 3, 0.35f);
    venue.line(oval(kWallRadius - 2.2f, 3), 0.3f);
    venue.outline(planOf(kStart.position), {3.2f, 6}, kStart.heading, 0.2f);
    addSurroundings(venue);
}

void buildFree(Object& root) {
    Venue venue(root, 5);
    for (const Island& island : kIslands) addIsland(venue, island);
    for (const DoublingGate& gate : kGates) addGate(venue, gate);
    paintPad(venue);
}

}  // namespace tamrin::drift_arena
