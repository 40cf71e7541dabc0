/*
 * Builds the things that a car can knock over and the traffic lights at town crossings. Every prop
 * goes through addProp, which gives it meshes, a solid box, a wider trigger and a knocking sound;
 * the caller then adds the script for its kind. Street lamps also share one field of lights, from
 * which each lamp is taken out when its light object is destroyed.
 */
#include "content/maps/living/props.h"

#include "content/art/kit/mesh_builder.h"
#include "content/maps/living/circuit.h"
#include "content/maps/living/living_world.h"
#include "content/weather/weather.h"
#include "data/tags.h"
#include "missions/knock_over.h"
#include "world/traffic/traffic_light.h"

namespace tamrin {
namespace {

/// Sounds when a car hits the prop.
class Clatter : public Component {
public:
    void onCollision(const Collision& collision) override {
        const float speed = glm::length(collision.relativeVelocity);
        // Only the player's hits count, and not slow ones or those within half a second of the
        // last knock, as a tumbling prop collides many times over.
        if (!isPlayer(collision.other) || speed < 2 || gameTime() < quietUntil_) return;
        // Louder with speed: a hit at 7.5 gives a volume of 0.6, halfway between the two.
        audio::playOneShot(clip(Sound::knock), lerp(0.3f, 0.9f, speed / 15));
        quietUntil_ = gameTime() + 0.5;
    }

private:
    double quietUntil_ = 0;
};

/// One lamp of a field, which goes out when this is destroyed.
class FieldLamp : public Component {
public:
    // Takes the lamp added last, so the caller must push it to the field just before. The position
    // serves as its name, because indices shift when other lamps are erased.
    explicit FieldLamp(LampField& field) : field_(field), bulb_(field.lamps.back().position) {}

    void onDestroy() override {
        // The field may be gone first, as when the whole map is torn down.
        if (field_)
            std::erase_if(field_->lamps,
                          [&](const LampField::Lamp& lamp) { return lamp.position == bulb_; });
    }

private:
    Ref<LampField> field_;
    Vec3 bulb_;
};

/// The box round a model's colliders, less what is in the ground: a loose body must start free.
SceneryModel::Box solidOf(const SceneryModel& model) {
    constexpr float kClearance = 0.24f;  // above the terrain, as pavements lie on top of it
    // Without colliders the model's whole size is used, standing on its origin. Otherwise the box
    // starts inside out, so that the first collider sets both corners.
    Vec3 low = model.colliders.empty() ? model.size * -0.5f : Vec3(1e9f);
    Vec3 high = model.colliders.empty() ? model.size * Vec3(0.5f, 1, 0.5f) : Vec3(-1e9f);
    for (const SceneryModel::Box& box : model.colliders) {
        low = glm::min(low, box.centre - box.size / 2.0f);
        high = glm::max(high, box.centre + box.size / 2.0f);
    }
    // The bottom is lifted off the ground, but by no more than a quarter of the height: 0.24 m for
    // a prop 2 m high, and 0.15 m for one of 0.6 m, which would otherwise lose too much of its
    // box.
    low.y = std::min(kClearance, high.y / 4);
    return {(low + high) / 2.0f, high - low};
}

Object& addSignalLamp(Object& post, int index, Color color) {
    // Made once and shared by every signal lamp.
    static const MeshPtr lens = MeshBuilder().disc({0, 0, 0.02f}, 0.15f, kForward).share();
    Object& lamp = post.addChild("Signal", trafficLens(index));
    // Starts dark; the lamps are handed to the post's TrafficLight.
    lamp.setActive(false);
    auto& renderer = lamp.add<MeshRenderer>(lens, makeMaterial({.color = color, .lit = false}));
    renderer.castsShadow = false;
    renderer.drawDistance = 130;
    auto& halo = lamp.addChild("Halo", kForward * 0.15f).add<Light>();
    halo.color = color;
    // With no range it lights nothing around it and only glows.
    halo.range = 0;
    halo.glowSize = 0.9f;
    return lamp;
}

}  // namespace

Object& addProp(Object& parent, const SceneryModel& model, Vec3 position, float heading) {
    Object& prop = parent.addChild("Prop", position, yaw(heading));
    // Tall props are drawn from further off: 145 m for one 5 m high, with the cap of 260 reached
    // at some 11.4 m.
    for (const SceneryModel::Part& part : model.parts)
        prop.add<MeshRenderer>(part.mesh, part.material).drawDistance =
            clamp(55 + model.size.y * 18, 0, 260);
    const SceneryModel::Box solid = solidOf(model);
    prop.add<BoxCollider>(solid.size, solid.centre);
    // The second box is a little larger and blocks nothing, so it notices a car before the solid
    // one is hit.
    prop.add<BoxCollider>(solid.size + 2 * kTriggerMargin, solid.centre).setTrigger(true);
    prop.add<Clatter>();
    return prop;
}

AudioSource& addVoice(Object& object, Sound sound, float range) {
    auto& source = object.add<AudioSource>();
    source.clip = clip(sound);
    source.loop = source.playsWhenEnabled = true;
    source.spatialBlend = 1;
    // The sound is at its full volume up to a fifth of the range, so up to 8 m for a range of 40.
    source.minDistance = range / 5;
    source.maxDistance = range;
    return source;
}

void addRoadsideProps(Object& world, const MapPlan& plan) {
    Object& props = world.addChild("Roadside props");
    LampField& field = addStreetLamps(props);
    for (const Placement& thing : plan.roadside) {
        const SceneryModel& model = sceneryModel(thing.kind, thing.variant, plan.layout.snowy);
        Object& prop = addProp(props, model, thing.position, thing.heading);
        if (model.lamp) {
            // The lamp goes into the field before its FieldLamp is made, which looks for it at the
            // back of the list.
            field.lamps.push_back({.position = prop.toWorld(*model.lamp)});
            prop.add<DESTROY_LIGHT>().LIGHT = prop.addChild("Light").add<FieldLamp>(field).object();
        } else if (thing.kind == Scenery::Bin) {
            prop.add<DESTROY_1>();
        } else {
            prop.add<DESTROY_2>();
        }
    }
}

void addTrafficLights(Object& world, const MapPlan& plan) {
    const SceneryModel& model = sceneryModel(Scenery::TrafficLight, 0, plan.layout.snowy);
    const auto isTownStreet = [&](const Junction::Arm& arm) {
        const RoadLink& link = plan.roads.links[arm.link];
        const Vec2 near = planOf(link.line.at(arm.leaves ? 0 : link.line.length()));
        // The winter settlement has no kerbed streets, so its crossings are told by their houses.
        return link.kind == RoadKind::Street ||
               (link.kind == RoadKind::Snow &&
                std::ranges::count_if(plan.things, [&](const Placement& thing) {
                    return isBuilding(thing.kind) &&
                           glm::distance(planOf(thing.position), near) < 70;
                }) >= 5);
    };
    Object& lights = world.addChild("Traffic lights");
    for (const Junction& junction : plan.roads.junctions) {
        // Three town streets make a lit crossing, but then every main road that meets there gets a
        // light, town street or not.
        if (std::ranges::count_if(junction.arms, isTownStreet) < 3) continue;
        for (const Junction::Arm& arm : junction.arms) {
            const RoadLink& link = plan.roads.links[arm.link];
            if (!isMainRoad(link)) continue;
            // Seen by a driver coming up to the junction. If the link starts here, that driver
            // goes backwards along it, hence `!arm.leaves`; the line is 2.5 m back from the open
            // end.
            const Wayside stopLine =
                Wayside{&link, arm.leaves ? link.open.from : link.open.to, !arm.leaves}.ahead(
                    -2.5f);
            // With kerbs the post stands half a metre in from the pavement's outer edge; without,
            // 0.8 m clear of the shoulder.
            const Vec2 spot = stopLine.offRoad(standardOf(link.kind).kerbs ? -0.5f : 0.8f);
            // Turned round to face the oncoming driver.
            Object& post = addProp(lights, model, plan.ground(spot), stopLine.heading() + 180);
            post.add<DESTROY_2>();
            auto& signal = post.add<TrafficLight>();
            signal.Red = addSignalLamp(post, 0, rgb(0xff3020));
            signal.Yellow = addSignalLamp(post, 1, rgb(0xffc020));
            signal.Green = addSignalLamp(post, 2, rgb(0x30ff70));
        }
    }
}

}  // namespace tamrin
