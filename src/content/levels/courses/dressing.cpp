// What turns a public road into a course.

#include "content/art/kit/mesh_builder.h"
#include "content/levels/courses/trackside.h"
#include "content/maps/kit/ground_textures.h"

namespace tamrin {
namespace {

constexpr float kSharpBend = 1.0f / 75;  // curvature from which a bend gets chevrons
constexpr float kAnyBend = 1.0f / 130;   // and a barrier or tape
constexpr float kBendSpan = 24;          // m
constexpr float kChevronSpacing = 13;    // m
const Vec3 kChevronScale{1.35f};
constexpr std::array kSides{-1.0f, 1.0f};

const SceneryModel& chevron(float turn) { return sceneryModel(Scenery::Chevron, turn > 0 ? 1 : 0); }
float outsideOf(float bend) { return bend > 0 ? -1.0f : 1.0f; }
float endOf(const RaceCourse& course) { return course.finish + RaceCourse::kRunOut; }

void closeRoad(Trackside& track, const Closure& closure) {
    const SceneryModel& barrier =
        sceneryModel(track.paved ? Scenery::RaceBarrier : Scenery::RoadBarrier);
    const Vec3 across = atHeight(rightOf(closure.direction), 0);
    const float facing = headingOf(-closure.direction), width = barrier.size.x;
    const int count = static_cast<int>(std::ceil(2 * closure.halfWidth / width));
    for (int i = 0; i < count; ++i)
        track.put(
            barrier,
            track.onGround(closure.position + across * ((float(i) - float(count - 1) / 2) * width)),
            facing);
    if (std::abs(closure.turn) < 30) return;
    for (const float offset : {-2.7f, 0.0f, 2.7f})
        track.put(
            chevron(closure.turn),
            track.onGround(closure.position + across * offset + atHeight(closure.direction, 0)),
            facing, kChevronScale);
}

/// Round the outside of every sharp bend, each turned to the approaching driver.
void putChevrons(Trackside& track) {
    const DrivingLine& centre = track.course.centre;
    // A walk along the course that leaps on past each chevron it puts up: no count of steps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float at = RaceCourse::kStart; at < endOf(track.course); at += 2) {
        const float bend = centre.curvature(at, kBendSpan);
        if (std::abs(bend) < kSharpBend) continue;
        const float facing = headingOf(-planOf(centre.direction(at - 14, 10)));
        for (const float out : {3.2f, 5.0f}) {
            const Vec3 point = track.spot(at, outsideOf(bend), out);
            if (!track.hasRoom(point, {2, 0.6f}, facing)) continue;
            track.put(chevron(bend), track.onGround(point), facing, kChevronScale);
            at += kChevronSpacing;
            break;
        }
    }
}

/// Barriers end to end round the outside of each bend, and on past its exit, where cars run wide.
void wallBends(Trackside& track) {
    constexpr float kOut = 1.5f;
    const RaceCourse& course = track.course;
    const float length = sceneryModel(Scenery::RaceBarrier).size.x;
    for (float at = 2 * RaceCourse::kStart + 8; at < course.finish - 30;) {
        const float bend = course.centre.curvature(at - 6, 1.5f * kBendSpan),
                    side = outsideOf(bend);
        if (std::abs(bend) > kAnyBend) track.putBeside(Scenery::RaceBarrier, 0, at, side, kOut);
        // The outside of a bend is longer than its middle.
        const float stretch = 1 - side * course.centre.curvature(at, 8) * (track.edgeAt(at) + kOut);
        at += length / std::max(stretch, 0.5f);
    }
}

/// Stakes along both sides of a stage, with tape between them on bends and at junctions.
void tapeOff(Trackside& track, float side) {
    constexpr float kSpacing = 6, kOut = 1.3f;
    static const MaterialPtr plastic =
        makeMaterial({.emission = rgb(0x242424), .doubleSided = true});
    const RaceCourse& course = track.course;
    std::optional<Vec3> before;
    int count = 0;
    const float first = 2 * RaceCourse::kStart + 8;
    for (int post = 0; first + kSpacing * float(post) < course.finish - 30; ++post) {
        const float at = first + kSpacing * float(post);
        const bool taped = std::abs(course.centre.curvature(at, 1.5f * kBendSpan)) > kAnyBend ||
                           std::ranges::any_of(course.junctions, [&](float junction) {
                               return std::abs(junction - at) < 24;
                           });
        const Vec3 point = track.spot(at, side, kOut), foot = track.onGround(point);
        const bool stands = (++count % 4 == 0 || taped) && track.hasRoom(point, Vec2{0.2f});
        if (stands) {
            MeshBuilder mesh;
            mesh.color(rgb(0xe9e2cf)).box(kUp * 0.35f, {0.08f, 1, 0.08f}, face::walls);
            mesh.color(rgb(0xff5a1a)).box(kUp * 1.0f, {0.1f, 0.3f, 0.1f}, face::standing);
            for (float band = 0; before && taped && band < 6; ++band) {
                const auto along = [&](float n, float y) {
                    return (*before - foot) * (n / 6) + kUp * (y - n * (6 - n) / 90);
                };
                mesh.color(std::fmod(band, 2.0f) == 0 ? kWhite : rgb(0xe5322d))
                    .quad(along(band, 0.78f), along(band, 0.9f), along(band + 1, 0.9f),
                          along(band + 1, 0.78f));
            }
            track.batch.add(mesh.share(), plastic, transformOf(foot),
                            {.drawDistance = 120, .castsShadow = false});
        }
        before = stands && taped ? std::optional{foot} : std::nullopt;
    }
}

void layPaint(Trackside& track, MeshBuilder& mesh) {
    static const MaterialPtr paint =
        makeMaterial({.emission = rgb(0x181818), .doubleSided = true, .decalLayer = 3});
    track.batch.add(mesh.share(), paint, Mat4{1}, {.castsShadow = false});
}

/// A long, bent arrow, to be read at a flat angle. It is white, worn and narrow like the lane
/// lines: a lane-wide, bright yellow one beside the car reads as a fault on the screen.
void paintArrow(Trackside& track, float at, float side) {
    constexpr float kNarrowing = 0.55f;  // of the drawn widths below, which are in metres
    const auto point = [&](float across, float ahead) {
        return track.course.beside(at + ahead, side * across * kNarrowing) + kUp * 0.04f;
    };
    // Worn like the lane lines, which come from the same picture.
    static const MaterialPtr worn = makeMaterial(
        {.mainTexture = ground_textures::wornPaint(), .doubleSided = true, .decalLayer = 3});
    MeshBuilder mesh;
    mesh.worldUv(3)
        .color(rgb(0xd6d6d0))
        .quad(point(-1.9f, 0), point(-1.9f, 6), point(-0.9f, 5.4f), point(-0.9f, 0))
        .quad(point(-1.9f, 6), point(0.6f, 9.6f), point(0.6f, 7.2f), point(-0.9f, 5.4f))
        .triangle(point(0.6f, 5.2f), point(0.6f, 11.6f), point(2.6f, 8.8f));
    track.batch.add(mesh.share(), worn, Mat4{1}, {.castsShadow = false});
}

/// Early enough to brake for a turn at a junction: arrows on asphalt, and chevrons beside dirt.
void announceTurns(Trackside& track) {
    const RaceCourse& course = track.course;
    float previous = RaceCourse::kStart;
    for (const float junction : course.junctions) {
        // A turn in the run-out would only send the player wrong just before the finish.
        if (junction > course.finish) break;
        const float bend = course.centre.curvature(junction, kBendSpan);
        if (std::abs(bend) < 2 * kSharpBend) continue;
        for (const float at : {junction - 70, junction - 40}) {
            if (at < previous + 15) continue;
            if (track.paved) {
                paintArrow(track, at, -outsideOf(bend));
            } else if (const Vec3 point = track.spot(at, outsideOf(bend), 2.6f);
                       track.hasRoom(point, Vec2{1.5f})) {
                track.put(chevron(bend), track.onGround(point),
                          headingOf(-planOf(course.centre.direction(at))));
            }
        }
        previous = junction;
    }
}

void paintChequers(Trackside& track, float at) {
    constexpr float kSquare = 0.5f;

    const auto corner = [&](int row, int column) {
        return track.onGround(track.course.beside(at + kSquare * static_cast<float>(row),
                                                  kSquare * static_cast<float>(column))) +
               kUp * 0.03f;
    };
    const int half = static_cast<int>(track.course.roadAt(at).halfWidth / kSquare);
    MeshBuilder mesh;
    for (int row = -1; row < 2; ++row)
        for (int column = -half; column < half; ++column)
            mesh.color((row + column) & 1 ? rgb(0x22252b) : rgb(0xf0f0ec))
                .quad(corner(row, column), corner(row + 1, column), corner(row + 1, column + 1),
                      corner(row, column + 1));
    layPaint(track, mesh);
}

/// A chequered line under a gantry, between boards and flags, with stands or a camp behind them.
void stageLine(Trackside& track, float at, GantryBanner banner) {
    const DrivingLine& centre = track.course.centre;
    const float stretch = (track.edgeAt(at) + 1.3f) / 8;
    track.put(sceneryModel(Scenery::Gantry, static_cast<int>(banner)), centre.at(at),
              headingOf(-planOf(centre.direction(at))), {stretch, std::min(stretch, 1.0f), 1});
    paintChequers(track, at);
    for (const float side : kSides) {
        for (int i = -4; i <= 7; ++i)
            if (i != 0)
                track.putBeside(Scenery::SponsorBoard, i + 4, at + 6.1f * static_cast<float>(i),
                                side, 0.9f);
        for (int i = -1; i <= 4; ++i)
            track.putBeside(Scenery::Flag, i + 1, at + 11 * static_cast<float>(i) + 4, side, 1.7f);
        for (const float ahead : {-8.0f, 22.0f})
            track.putBeside(track.paved ? Scenery::Grandstand : Scenery::Tent, ahead > 0,
                            at + ahead, side, 9);
        for (const float ahead : {-9.0f, 5.0f, 17.0f}) track.putSpectators(at + ahead, side, 2.3f);
    }
}

void flankGates(Trackside& track) {
    int variant = 0;
    for (const float gate : track.course.gates)
        for (const float side : kSides)
            for (const float before : {5.0f, 11.2f})
                track.putBeside(track.paved ? Scenery::SponsorBoard : Scenery::HayBale, ++variant,
                                gate - before, side, 2.6f);
}

/// People gather where something may happen: at junctions, jumps and fords.
void gatherCrowds(Trackside& track) {
    const RaceCourse& course = track.course;
    for (const float junction : course.junctions)
        if (const float bend = course.centre.curvature(junction, kBendSpan);
            std::abs(bend) > kSharpBend)
            track.putSpectators(junction + 16, outsideOf(bend), 4);
    // A walk along the course that leaps on past each hazard it finds: no count of steps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float at = RaceCourse::kStart; at < course.finish; at += 4) {
        if (!course.isHazard(at)) continue;
        for (const float side : kSides) track.putSpectators(at + 4 * side, side, 4);
        track.put(sceneryModel(Scenery::RoadSign, static_cast<int>(RoadSignFace::Danger)),
                  track.onGround(track.spot(at - 35, 1, 2)),
                  headingOf(-planOf(course.centre.direction(at - 35))), kChevronScale);
        at += 120;
    }
}

}  // namespace

void dressCourse(Object& parent, const RaceCourse& course) {
    Trackside track{parent.addChild("Dressing"), course};
    for (const Closure& closure : course.closures) closeRoad(track, closure);
    putChevrons(track);
    announceTurns(track);
    if (track.paved) wallBends(track);
    else
        for (const float side : kSides) tapeOff(track, side);
    flankGates(track);
    gatherCrowds(track);
    stageLine(track, RaceCourse::kStart, GantryBanner::Start);
    stageLine(track, course.finish, GantryBanner::Finish);
}

}  // namespace tamrin
