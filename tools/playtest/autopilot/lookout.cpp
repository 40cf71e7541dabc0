/*
 * Decides how a car on a course gets past what is in its way: which sideways offset to take and
 * how fast to go. On each call advise places the nearby vehicles on the course, checks whether to
 * wait at a junction, and then compares a fixed list of offsets by how many metres each stays
 * free. Vehicles are assumed to hold their present velocity, while fixed things are probed with
 * hasRoomAt. The list of vehicles and the stretch of line found clear are kept between calls.
 */
#include "playtest/autopilot/lookout.h"

#include <algorithm>

#include "data/tags.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "playtest/autopilot/cross_country.h"

namespace tamrin {
namespace {

// Lengths are metres.
constexpr float kFree = 1e4f;
constexpr float kLightestVehicle = 400;            // kg; anything lighter is pushed aside
constexpr float kSideGap = 2.45f, kEndGap = 6.5f;  // between the middles of two cars
constexpr float kForesight = 4;                    // seconds
constexpr float kProbeSpacing = 3;
constexpr float kBraking = 4;  // m/s²

}  // namespace

// Before `start` it gives `from`, and past the blend it stays at `to`. From 0 to -3 over 10 m, the
// offset is -1.5 after 5 m. `length` must be above zero for smoothstep.
float Swerve::offsetAt(float along, const Course& course) const {
    constexpr float kHoming = 12;  // the course ends where it is meant to
    return glm::mix(from, to, glm::smoothstep(start, start + length, along)) *
           glm::smoothstep(0.f, kHoming, course.line.length() - along);
}

bool hasRoomAt(const MapPlan& plan, const Object& car, Vec2 point, float heading) {
    constexpr float kDeepest = 0.7f, kSteepest = 0.45f;
    const float height = drivingHeight(plan, point);
    const Shore& shore = plan.shores.nearest(point);
    if (shore.distance < 4 && !shore.frozen && shore.level - height > kDeepest) return false;
    // A hump is meant to be driven over, so it skips the slope and collider tests below.
    if (std::ranges::any_of(plan.humps,
                            [&](const Hump& hump) { return hump.plot.distanceTo(point) < 2; }))
        return true;
    // The climb over one metre along each axis: 0.3 m and 0.4 m make 0.5, which is too steep. It
    // means something only where the car stands on the ground itself, hence the comparison of
    // heights below.
    const Vec2 rise =
        Vec2{plan.groundHeight(point + Vec2(1, 0)), plan.groundHeight(point + Vec2(0, 1))} - height;
    if (height == plan.groundHeight(point) && glm::length(rise) > kSteepest) return false;
    return std::ranges::all_of(
        physics::overlapBox(atHeight(point, height + 0.95f), {2.1f, 0.9f, 4.3f}, yaw(heading)),
        [&](const Collider* collider) {
            if (dynamic_cast<const TerrainCollider*>(collider) || collider->object().isUnder(car) ||
                collider->object().name == "road")
                return true;
            // What can move does not count as fixed, so a traffic car leaves room here. Callers
            // have to look out for traffic separately.
            return collider->body() && !collider->body()->kinematic;
        });
}

bool trafficIsComing(Vec2 point, float withinSeconds) {
    constexpr float kPassing = 9;
    if (shared.GAME_MANAGER.CHASE) return false;  // to wait is to be arrested
    return std::ranges::any_of(findAllTagged(kTrafficTag), [&](const Object* car) {
        const RigidBody* body = car->getAbove<RigidBody>();
        const Vec2 velocity = body ? planOf(body->velocity()) : Vec2{0},
                   towards = point - planOf(car->position());
        // Slower than 2 m/s counts as standing. A car doing 10 m/s is seen from 59 m away when
        // asked about 5 seconds.
        return glm::length(velocity) > 2 && glm::dot(velocity, towards) > 0 &&
               glm::length(towards) < glm::length(velocity) * withinSeconds + kPassing;
    });
}

/// Before a turn at a junction, while there is still room to stop short of it.
bool Lookout::mustGiveWay(float along, float speed) const {
    constexpr float kTurn = 1.f / 22, kToClear = 5;  // curvature, and seconds
    // At 10 m/s this is 16.5 m, so the turn is looked for 19.5 m ahead and the traffic is judged
    // at a point 26.5 m ahead.
    const float stopping = 4 + speed * speed / (2 * kBraking);
    const auto turnsAt = [&](float at) { return std::abs(course_.line.curvatureAt(at)) > kTurn; };
    if (others_.empty() || turnsAt(along) || !turnsAt(along + stopping + 3)) return false;
    const bool followed = std::ranges::all_of(
        others_, [](const Other& other) { return other.speedAlong > 3 && !other.crossing; });
    return !followed && trafficIsComing(planOf(course_.line.at(along + stopping + 10)), kToClear);
}

void Lookout::spotOthers(float along, float speed) {
    constexpr int kCensusFrames = 45;
    // Searching for all bodies is left to every 45th frame, so a new vehicle can go unnoticed for
    // that long. One that has gone since is skipped by the null test below.
    if (frameCount() >= nextCensus_) {
        nextCensus_ = frameCount() + kCensusFrames;
        vehicles_.clear();
        for (RigidBody* body : findAll<RigidBody>())
            if (body->mass >= kLightestVehicle && &body->object() != &car_)
                vehicles_.emplace_back(body);
    }
    others_.clear();
    const float range = (speed + 14) * kForesight + 20;
    for (const Ref<RigidBody>& body : vehicles_) {
        if (!body || glm::distance(body->object().position(), car_.position()) > range) continue;
        const Vec2 position = planOf(body->object().position()),
                   velocity = planOf(body->velocity());
        const auto near = course_.line.nearest(position, along - 12, along + range);
        const Vec2 ahead = course_.line.directionAt(near.along);
        const float speedAlong = glm::dot(velocity, ahead);
        // Whoever comes from behind must look out for themselves.
        if (near.distance > 60 || (near.along < along + 2 && speedAlong > speed - 1) ||
            near.along < along - kEndGap)
            continue;
        // Here turnBetween gives the part of a vector that points to the right of the course:
        // metres for the position, m/s for the velocity. Crossing thus means more than 3 m/s
        // sideways.
        others_.push_back({position, velocity, near.along,
                           turnBetween(ahead, position - planOf(course_.line.at(near.along))),
                           speedAlong, std::abs(turnBetween(ahead, velocity)) > 3});
    }
}

float Lookout::freeOfOthers(const Swerve& swerve, float along, float speed) const {
    if (others_.empty()) return kFree;
    float mine = along;
    for (float time = 0; time < kForesight && mine < course_.line.length() - 3; time += 0.1f) {
        mine += std::max(speed, 5.f) * 0.1f;
        const float offset = swerve.offsetAt(mine, course_);
        for (const Other& other : others_) {
            const bool meets =
                other.crossing ? glm::distance(course_.line.beside(mine, offset),
                                               other.position + other.velocity * time) < 4.5f
                               : std::abs(other.along + other.speedAlong * time - mine) < kEndGap &&
                                     std::abs(other.offset - offset) < kSideGap;
            if (meets) return mine - along;
        }
    }
    return kFree;
}

float Lookout::freeOfFixedThings(const Swerve& swerve, float along, float sight) {
    constexpr float kAtGoal = 5;
    if (!avoidsFixedThings_) return kFree;
    const float end = std::min(along + sight, course_.line.length() - kAtGoal);
    for (int probe = 1; along + kProbeSpacing * float(probe) < end; ++probe) {
        const float at = along + kProbeSpacing * float(probe);
        const float offset = swerve.offsetAt(at, course_);
        const bool onLine = std::abs(offset) < 0.3f;
        if (onLine && at <= lineClearTo_) continue;
        if (!hasRoomAt(plan_, car_, course_.line.beside(at, offset),
                       headingOf(course_.line.directionAt(at))))
            return at - along;
        // The clear stretch grows only from probe to probe. If it ends at 30 m and a swerve
        // rejoins the line at 50 m, that probe is not recorded, since the line between has not
        // been looked at.
        if (onLine && at < std::max(lineClearTo_, along) + 2 * kProbeSpacing) lineClearTo_ = at;
    }
    return kFree;
}

Lookout::Advice Lookout::advise(float along, const Swerve& current) {
    const float speed = glm::length(car_.get<RigidBody>()->velocity());
    spotOthers(along, speed);
    if (mustGiveWay(along, speed)) return {current, 0};
    const float sight = 14 + speed * speed / (2 * kBraking) + speed * 0.6f,
                now = current.offsetAt(along, course_);
    const bool wide = plan_.roads.links[plan_.roads.nearest(planOf(car_.position())).link].kind ==
                      RoadKind::Highway;
    const bool mayPullOut =
        wide || std::ranges::none_of(others_, [&](const Other& other) {
            return other.along > along && (other.crossing || other.speedAlong < -2);
        });
    Swerve best = current;
    float bestFree = -1;
    // Back to the line if that is free; else on as before; else past on the left, and lastly off to
    // the right.
    for (const float offset :
         {0.f, current.to, -1.2f, 1.2f, -3.1f, -4.2f, 2.8f, -6.f, 4.5f, -8.f, 7.f}) {
        // A pass to the left that has already begun may go on even when somebody comes the other
        // way.
        if (offset < 0 && offset != current.to && !mayPullOut) continue;
        // The current swerve is kept as it is. Started afresh on every call, it would stay in the
        // flat beginning of its curve and hardly move aside. A new one of 3.1 m at 10 m/s takes
        // about 22 m.
        const Swerve swerve =
            offset == current.to
                ? current
                : Swerve{along, 4 + std::sqrt(std::abs(offset - now)) * (2 + speed * 0.85f), now,
                         offset};
        float free = freeOfOthers(swerve, along, speed);
        // The physics probes run only for an offset that the vehicles leave better than the best
        // so far. kFree beats any best, so a swerve returned as wholly free has passed both tests.
        if (free > bestFree) free = std::min(free, freeOfFixedThings(swerve, along, sight));
        if (free == kFree) return {swerve};
        // With no way clear, a swerve must gain much to be worth it.
        const float worth = free - 5 * std::abs(offset) * std::min(speed / 8, 1.f);
        if (bestFree < 0 || worth > bestFree)
            std::tie(best, bestFree) = std::pair{swerve, std::max(worth, 0.f)};
    }
    constexpr float kNudge =
        2.2f;  // m/s: never quite stop, so that what will not move is found out
    // The speed from which kBraking stops the car 4 m short: with 22 m left that is 12 m/s, or 43
    // km/h. The metres already include the cost of the offset, so a wide swerve is also driven
    // more slowly.
    return {best, std::max(std::sqrt(2 * kBraking * std::max(bestFree - 4, 0.f)), kNudge) *
                      kKmhPerMetreASecond};
}

}  // namespace tamrin
