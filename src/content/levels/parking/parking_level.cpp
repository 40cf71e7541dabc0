/*
 * Builds a parking level from its number: the course gives the layout, and one Venue then passes
 * through helpers that add the props, ramps, painted route, free bay and yard. What is drawn is
 * mostly kept apart from what is felt: models go into a shared batch, while child objects hold the
 * colliders and the volumes that check for a touch or a finish. The props and the yard draw on the
 * same venue.random, so the order of the calls is part of how a level looks.
 */
#include "content/levels/parking/parking_level.h"

#include "content/art/kit/painter.h"
#include "play/gates.h"

namespace tamrin::parking {
namespace {

constexpr Color kBayGreen = rgb(0x35e07a);
constexpr float kDeckShoulder = 1;  // metres of deck beyond the middle of its edge blocks

// The index only varies the look: tyre stacks alternate between two variants and barrels change
// after every third obstacle.
void addProp(Venue& venue, const Obstacle& obstacle, int index) {
    const Vec3 size = sizeOf(obstacle.prop);
    const Vec3 foot = onVenue(obstacle.pose.at, obstacle.height);
    // Turning about x by a positive angle lowers the front, so the slope, which counts a raised
    // front, goes in negated.
    const Quat lie = euler(-obstacle.slope, obstacle.pose.heading, 0);
    // The hazard is first laid flat from a ground pose; setPose then lifts and tilts it, and its
    // solid child goes with it.
    addHazard(venue, obstacle.pose, size).setPose(foot, lie);

    // The catalogue's long things run along x, and ours along z.
    const auto draw = [&](Scenery kind, int variant, Vec3 scale) {
        // The scale acts on the model's own axes before the quarter turn, so its x is the length
        // of the prop.
        addToBatch(venue.batch, sceneryModel(kind, variant),
                   transformOf(foot, lie * yaw(90), scale));
    };
    // The factor that brings a model to the prop's length: a model 2 m long for a 3 m prop gets
    // 1.5.
    const auto stretchOf = [&](Scenery kind) { return size.z / sceneryModel(kind).size.x; };
    switch (obstacle.prop) {
        case Prop::Cone: return draw(Scenery::Cone, 0, Vec3{1});
        case Prop::Barrier:
            return draw(Scenery::RoadBarrier, 0, {stretchOf(Scenery::RoadBarrier), 0.9f, 0.75f});
        case Prop::Block:
            return draw(Scenery::ConcreteBarrier, 1,
                        {stretchOf(Scenery::ConcreteBarrier), 0.8f, 0.8f});
        case Prop::Tyres: return draw(Scenery::TyreStack, index % 2, Vec3{0.85f});
        case Prop::Barrel: return draw(Scenery::Barrel, index / 3, Vec3{1});
        case Prop::Container:
            return draw(Scenery::Container, index + venue.random.integer(0, 9), Vec3{1});
        case Prop::Car: return venue.car(obstacle.pose.at, obstacle.pose.heading);
    }
}

/// Ramps and raised lanes: a concrete deck on side walls.
void addDecks(Venue& venue, const Course& course) {
    MeshBuilder mesh;
    mesh.worldUv(3);
    const auto edge = [](const PathPoint& point, float side, bool top) {
        const Vec2 at = point.pose.moved(0, side * (point.halfWidth + kDeckShoulder)).at;
        // The top lies 4 mm over the path's height and the foot 10 cm under the ground, so the
        // walls leave no gap at the bottom.
        return onVenue(at, top ? point.height + 0.004f : -0.1f);
    };
    constexpr std::size_t kStride = 2;
    // Adding the stride to i, not taking it from the size, keeps the unsigned sum right for an
    // empty path. Seven points give slabs 0-2, 2-4 and 4-6.
    for (std::size_t i = 0; i + kStride < course.path.size(); i += kStride) {
        const PathPoint *back = &course.path[i], *front = &course.path[i + kStride];
        // Only a stretch with both ends on the ground is left out, so the foot of a ramp still
        // gets its slab.
        if (back->height < 1e-3f && front->height < 1e-3f) continue;
        // On a backward stretch the car faces against the order of the path, so the later point is
        // behind it. The swap keeps the corners in the same turning order, and the faces outwards.
        if (front->reverse) std::swap(back, front);
        mesh.color(kWhite.shaded(0.8f))
            .quad(edge(*back, -1, true), edge(*front, -1, true), edge(*front, 1, true),
                  edge(*back, 1, true));
        mesh.color(kWhite)
            .quad(edge(*back, 1, false), edge(*back, 1, true), edge(*front, 1, true),
                  edge(*front, 1, false))
            .quad(edge(*front, -1, false), edge(*front, -1, true), edge(*back, -1, true),
                  edge(*back, -1, false));
    }
    // A flat course has no deck, and gets no empty collider.
    if (mesh.empty()) return;
    const MeshPtr deck = mesh.share();
    venue.batch.add(deck, materialOf(Look::Concrete, false));
    venue.root.addChild("deck").add<MeshCollider>(deck);
}

/// White chevrons lead forwards and yellow ones backwards; a yellow bar marks where to change.
void paintTheWay(Venue& venue, const Course& course) {
    const auto& path = course.path;
    const Patch bay{course.bayPose(), course.bayHalfSize()};
    float sinceLast = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const PathPoint& point = path[i];
        if (point.reverse != path[i - 1].reverse) {
            // The point already has the new direction: where it is reverse, a forward leg has just
            // ended and the bar goes beyond the car's front, otherwise beyond its back.
            const Pose bumper = point.pose.moved(kAxleToMiddle + (point.reverse ? 2.5f : -2.5f));
            venue.block(bumper.at, {3, 0.3f}, bumper.heading, kRoadYellow);
            sinceLast = 0;
        }
        sinceLast += glm::distance(point.pose.at, path[i - 1].pose.at);
        // Distance is summed since the last mark, so the spacing does not depend on how close the
        // points are: at 0.5 m apart, every twelfth gets a forward chevron. None is painted within
        // 0.8 m of the bay.
        if (sinceLast < (point.reverse ? 3 : 6) || bay.distanceTo(point.pose.at) < 0.8f) continue;
        sinceLast = 0;
        // A chevron turned to point backwards also meets the slope from the other end: heading 30
        // with slope 8 becomes 210 with -8.
        if (point.reverse)
            venue.chevron(point.pose.at, point.pose.heading + 180, 1.1f, kRoadYellow, point.height,
                          -point.slope);
        else
            venue.chevron(point.pose.at, point.pose.heading, 1.2f, kRoadWhite, point.height,
                          point.slope);
    }
    venue.outline({0, 0}, {2.6f, 5}, 0, 0.14f);
}

void addBay(Venue& venue, const Course& course) {
    // Painted on the first call and shared by later levels, which works because the painter
    // captures nothing from the course.
    static const MaterialPtr paint = makeMaterial(
        {.mainTexture = paintTexture(
             128, 256,
             [](Painter& p) {
                 p.fill(kBayGreen.withAlpha(0.42f));
                 p.stroke(Path::rect({5, 5}, {118, 246}), kBayGreen, 10, LineEnd::Square);
                 p.text("P", {64, 128}, {.size = 130}, kWhite.withAlpha(0.92f));
             },
             Wrap::Clamp),
         .blend = Blend::Alpha,
         .lit = false,
         .decalLayer = 3});
    static const TexturePtr pin = paintTexture(
        128, 128,
        [](Painter& p) {
            // The tip starts at 94, inside the square that ends at 100, so the square painted over
            // it hides the joint.
            p.polygon({{46, 94}, {82, 94}, {64, 124}}, kWhite);
            p.rect({16, 4}, {96, 96}, kWhite, 22).rect({22, 10}, {84, 84}, rgb(0x17b85a), 17);
            p.text("P", {64, 52}, {.size = 84}, kWhite);
        },
        Wrap::Clamp);

    const Pose bay = course.bayPose();
    venue.decal(paint, bay.at, course.bayHalfSize() * 2.f, bay.heading);
    Object& marker = venue.root.addChild("bay marker", onVenue(bay.at, 2.7f));
    marker.setLocalScale(Vec3{1.5f});
    marker.add<SpriteRenderer>().texture = pin;

    const Patch finish = finishPatch(course);
    venue
        .volume("bay", finish.pose.at, atHeight(finish.half * 2.f, 1.5f), finish.pose.heading, true)
        .add<finish_check>();
}

}  // namespace

Object& addHazard(Venue& venue, Pose pose, Vec3 size) {
    constexpr float kTouch = 0.04f;  // metres: nearer than this counts
    // The volume reaches 4 cm past the solid box on each side, 1.08 m for a 1 m prop. With equal
    // sizes the solid face could stop the car before it entered the volume.
    Object& hazard = venue.volume("hazard", pose.at, size + Vec3{2 * kTouch}, pose.heading, true);
    hazard.add<check_falied>();
    // The pose marks the foot of the box, so the collider's centre is raised by half its height.
    hazard.addChild("solid").add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    return hazard;
}

void buildLevel(Object& root, int level) {
    const Course course = courseOf(level);
    const Layout layout = layOut(course);
    Venue venue(root, level);
    int index = 0;
    for (const Obstacle& obstacle : layout.obstacles) addProp(venue, obstacle, index++);
    for (const Patch& bay : layout.otherBays)
        venue.outline(bay.pose.at, bay.half * 2.f, bay.pose.heading, 0.12f);
    addDecks(venue, course);
    paintTheWay(venue, course);
    addBay(venue, course);
    // Comes last because it draws from the random stream after the props; moving it would change
    // both.
    dressYard(venue, course, layout);
}

}  // namespace tamrin::parking
