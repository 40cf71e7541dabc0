// What turns a public road into a course.

#include "content/art/kit/mesh_builder.h"
#include "content/levels/courses/course.h"

namespace tamrin {
namespace {

constexpr float kSharpBend = 1.0f / 75;  // curvature from which a bend gets chevrons
constexpr float kChevronSpacing = 13;    // m
constexpr float kChevronScale = 1.35f;
constexpr float kDrawDistance = 220;  // m

class Dresser {
public:
    Dresser(Object& parent, const RaceCourse& course)
        : parent_(parent),
          batch_(parent.add<StaticBatch>()),
          course_(course),
          plan_(*course.plan),
          paved_(course.roadAt(0).paved) {}

    void close(const Closure& closure) {
        const SceneryModel& barrier =
            sceneryModel(paved_ ? Scenery::RaceBarrier : Scenery::RoadBarrier);
        const Vec3 across = atHeight(rightOf(closure.direction), 0);
        const float facing = headingOf(-closure.direction), width = barrier.size.x;
        const float count = std::ceil(2 * closure.halfWidth / width);
        for (float i = 0; i < count; ++i)
            put(barrier, onGround(closure.position + across * ((i - (count - 1) / 2) * width)),
                facing);
        if (std::abs(closure.turn) < 30) return;
        for (const float offset : {-2.7f, 0.0f, 2.7f})
            put(chevron(closure.turn),
                onGround(closure.position + across * offset + atHeight(closure.direction, 0)),
                facing, kChevronScale);
    }

    /// Chevrons round the outside of every sharp bend, each turned to the approaching driver.
    void markBends() {
        for (float at = RaceCourse::kStart; at < course_.finish + RaceCourse::kRunOut; at += 2) {
            const float bend = course_.centre.curvature(at, 24);
            if (std::abs(bend) < kSharpBend) continue;
            const float facing = headingOf(-planOf(course_.centre.direction(at - 14, 10)));
            for (const float out : {1.6f, 3.2f, 5.0f}) {
                const Vec3 spot = course_.beside(at, std::copysign(edgeAt(at) + out, -bend));
                if (!hasRoom(spot, {2, 0.6f}, facing)) continue;
                put(chevron(bend), onGround(spot), facing, kChevronScale);
                at += kChevronSpacing;
                break;
            }
        }
    }

    /// A chequered line under a gantry, between boards, flags and stands.
    void stageLine(float at, GantryBanner banner) {
        const float heading = headingOf(planOf(course_.centre.direction(at)));
        const float stretch = (edgeAt(at) + 1.3f) / 8;
        put(sceneryModel(Scenery::Gantry, static_cast<int>(banner)), course_.centre.at(at),
            heading + 180, Vec3{stretch, std::min(stretch, 1.0f), 1});
        paintLine(at);
        for (const float side : {-1.0f, 1.0f}) {
            for (int i = -4; i <= 7; ++i)
                if (i != 0)
                    putBeside(Scenery::SponsorBoard, i + 4, at + 6.1f * static_cast<float>(i), side,
                              0.9f);
            for (int i = -1; i <= 4; ++i)
                putBeside(Scenery::Flag, i + 1, at + 11 * static_cast<float>(i) + 4, side, 2.2f);
            for (const float ahead : {-8.0f, 22.0f})
                putBeside(Scenery::Grandstand, 0, at + ahead, side, 8.5f);
        }
    }

    /// Boards or bales where the course passes through a gate.
    void flankGates() {
        int variant = 0;
        for (const float gate : course_.gates)
            for (const float side : {-1.0f, 1.0f})
                for (const float before : {5.0f, 11.2f})
                    putBeside(paved_ ? Scenery::SponsorBoard : Scenery::HayBale, ++variant,
                              gate - before, side, 1.8f);
    }

private:
    static const SceneryModel& chevron(float turn) {
        return sceneryModel(Scenery::Chevron, turn > 0 ? 1 : 0);
    }
    float edgeAt(float distance) const { return course_.roadAt(distance).outerWidth(); }

    Vec3 onGround(Vec3 point) const {
        const bool onRoad = paved_ && plan_.use.nearest(planOf(point)) == LandUse::Road;
        return onRoad ? point : plan_.ground(planOf(point));
    }

    /// Free of roads and things, and about level with the road: not under a bridge or down a bank.
    bool hasRoom(Vec3 spot, Vec2 size, float heading) const {
        return plan_.isFree({planOf(spot), size, heading}, LandUse::Verge) &&
               plan_.shores.nearest(planOf(spot)).distance > 1 &&
               std::abs(plan_.groundHeight(planOf(spot)) - spot.y) < 1.3f;
    }

    /// Facing the road, if there is room.
    void putBeside(Scenery kind, int variant, float at, float side, float out) {
        const SceneryModel& model = sceneryModel(kind, variant);
        const Vec3 spot = course_.beside(at, side * (edgeAt(at) + out));
        const float facing =
            headingOf(planOf(course_.centre.direction(at, model.size.x))) - 90 * side;
        if (hasRoom(spot, planOf(model.size), facing)) put(model, onGround(spot), facing);
    }

    void put(const SceneryModel& model, Vec3 position, float heading, float scale = 1) {
        put(model, position, heading, Vec3{scale});
    }

    void put(const SceneryModel& model, Vec3 position, float heading, Vec3 scale) {
        Object& object = parent_.addChild("Course furniture", position, yaw(heading));
        object.setLocalScale(scale);
        addToBatch(batch_, model, object.worldMatrix(),
                   {.drawDistance = model.size.y < 3 ? kDrawDistance : 1e9f});
        addColliders(object, model);
    }

    void paintLine(float at) {
        constexpr float kSquare = 0.5f;
        static const MaterialPtr paint = makeMaterial({.decalLayer = 3});
        const auto corner = [&](int row, int column) {
            const Vec3 point = course_.beside(at + kSquare * static_cast<float>(row),
                                              kSquare * static_cast<float>(column));
            return (paved_ ? point : plan_.ground(planOf(point))) + kUp * 0.03f;
        };
        const int half = static_cast<int>(course_.roadAt(at).halfWidth / kSquare);
        MeshBuilder mesh;
        for (int row = -1; row < 2; ++row)
            for (int column = -half; column < half; ++column)
                mesh.color((row + column) & 1 ? rgb(0x22252b) : rgb(0xf0f0ec))
                    .quad(corner(row, column), corner(row + 1, column), corner(row + 1, column + 1),
                          corner(row, column + 1));
        batch_.add(mesh.share(), paint, Mat4{1}, {.castsShadow = false});
    }

    Object& parent_;
    StaticBatch& batch_;
    const RaceCourse& course_;
    const MapPlan& plan_;
    bool paved_;
};

}  // namespace

void dressCourse(Object& parent, const RaceCourse& course) {
    Dresser dresser{parent.addChild("Dressing"), course};
    for (const Closure& closure : course.closures) dresser.close(closure);
    dresser.markBends();
    dresser.flankGates();
    dresser.stageLine(RaceCourse::kStart, GantryBanner::Start);
    dresser.stageLine(course.finish, GantryBanner::Finish);
}

}  // namespace tamrin
