/*
 * Places scenery and spectators along a race course. putBeside and putSpectators turn a distance,
 * a side and an offset into a point at road height, drop it if hasRoom refuses it, and only then
 * set it on the ground. Models get colliders as well as a place in the shared batch; spectators
 * are only drawn. Random choices come from one generator seeded with the level, so the order of
 * calls affects the result.
 */
#include "content/levels/courses/trackside.h"

#include "content/art/creatures/people.h"

namespace tamrin {
namespace {

constexpr float kSmallThingDistance = 220, kSpectatorDistance = 100;  // m that they are drawn from
/// Metres to the edge of the batch's cell. Beyond, a face spans a few pixels, and the plain figure
/// takes over.
constexpr float kSpectatorDetail = 30;
constexpr std::array kFans{Person::Man,   Person::Man,         Person::Woman, Person::Woman,
                           Person::Child, Person::Grandfather, Person::Worker};

}  // namespace

Trackside::Trackside(Object& parent, const RaceCourse& raceCourse)
    : course(raceCourse),
      batch(parent.add<StaticBatch>()),
      paved(raceCourse.roadAt(0).paved),
      parent_(parent),
      random_(raceCourse.level) {}

Vec3 Trackside::spot(float distance, float side, float out) const {
    return course.beside(distance, side * (edgeAt(distance) + out));
}

Vec3 Trackside::onGround(Vec3 point) const {
    const bool onRoad = paved && course.plan->use.nearest(planOf(point)) == LandUse::Road;
    return onRoad ? point : course.plan->ground(planOf(point));
}

// Expects a point at road height, as spot gives it. After onGround the height test would compare
// the ground with itself and let through places under a bridge.
bool Trackside::hasRoom(Vec3 point, Vec2 size, float heading) const {
    const MapPlan& plan = *course.plan;
    return plan.isFree({planOf(point), size, heading}, LandUse::Verge) &&
           plan.shores.nearest(planOf(point)).distance > 1 &&
           std::abs(plan.groundHeight(planOf(point)) - point.y) < 1.3f;
}

void Trackside::put(const SceneryModel& model, Vec3 position, float heading, Vec3 scale) {
    Object& object = parent_.addChild("Course furniture", position, yaw(heading));
    object.setLocalScale(scale);
    addToBatch(batch, model, object.worldMatrix(),
               {.drawDistance = model.size.y < 3 ? kSmallThingDistance : 1e9f});
    addColliders(object, model);
}

void Trackside::putBeside(Scenery kind, int variant, float distance, float side, float out) {
    const SceneryModel& model = sceneryModel(kind, variant);
    const Vec3 point = spot(distance, side, out);
    // Turns the course's heading towards the road: where the course heads 0, a thing on the right
    // faces -90 and one on the left 90.
    const float facing =
        headingOf(planOf(course.centre.direction(distance, model.size.x))) - 90 * side;
    if (hasRoom(point, planOf(model.size), facing)) put(model, onGround(point), facing);
}

void Trackside::putSpectators(float distance, float side, float out) {
    // A point 8 m back along the course, so that they look towards oncoming cars.
    const Vec3 watched = course.centre.at(distance - 8);
    // The step along the road is in the loop's header, so a place without room leaves a gap in the
    // row.
    for (int i = random_.integer(3, 7); i > 0; --i, distance += random_.real(0.9f, 1.6f)) {
        const Vec3 point = spot(distance, side, out + random_.real(0, 1.6f));
        if (!hasRoom(point, Vec2{0.6f})) continue;
        const Person person = random_.pick(kFans);
        const Figure& figure = personFigure(person, random_.integer(0, 4));
        const Mat4 place = transformOf(onGround(point), yaw(headingOf(planOf(watched - point))));
        batch.add(figure.whole, figureMaterial(), place, {.drawDistance = kSpectatorDetail});
        batch.add(figure.plain, figureMaterial(), place,
                  {.drawDistance = kSpectatorDistance, .drawFrom = kSpectatorDetail});
    }
}

}  // namespace tamrin
