// Animals within sight of the roads, and the birds above them.

#include "content/art/creatures/animals.h"
#include "content/maps/living/circuit.h"
#include "content/maps/living/living_world.h"
#include "content/maps/living/props.h"
#include "missions/knock_over.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "world/ambient.h"
#include "world/animals/roaming.h"
#include "world/animals/wandering.h"

namespace tamrin {
namespace {

// All in metres.
constexpr float kPasture = 20;  // across
// The least distance between the centres of two pastures.
constexpr float kHerdSpacing = 210;
// Above the ground at the pasture's centre.
constexpr float kCrowHeight = 22, kSoaringHeight = 42;

struct WithinEarshot : ShowInRange {
    WithinEarshot() : ShowInRange(30, 45, true) {}
};

struct Herd {
    Animal animal;
    int count;
    Sound voice;
};

constexpr Herd kCows{Animal::Cow, 4, Sound::cow}, kHorses{Animal::Horse, 3, Sound::horse},
    kSheep{Animal::Sheep, 5, Sound::sheep}, kPigs{Animal::Pig, 3, Sound::pig},
    kDogs{Animal::Dog, 2, Sound::dog}, kDeer{Animal::Deer, 3, Sound::deer};

/// By MapCode, in the order in which they take turns.
const std::vector<Herd> kHerds[] = {{kCows, kSheep, kHorses, kPigs, kCows, kDeer, kDogs},
                                    {kDeer, kHorses, kSheep, kDeer, kCows, kPigs},
                                    {kDeer, kDogs, kDeer, kHorses}};

// Takes candidates first come, first served, in the order of the links. That order also decides
// which herd each pasture gets, since addAnimals deals them out by turn.
std::vector<Plot> findPastures(const MapPlan& plan) {
    std::vector<Plot> pastures;
    for (const Wayside& way : waysides(plan.roads, 15, 20)) {
        // The centre lies 16 m from the edge of the road: half a pasture, and 6 m of verge
        // between.
        const Plot plot{way.offRoad(kPasture / 2 + 6), Vec2(kPasture), way.heading()};
        const auto isNear = [&](const Plot& other) {
            return glm::distance(other.centre, plot.centre) < kHerdSpacing;
        };
        if (way.link->kind == RoadKind::Street || std::ranges::any_of(pastures, isNear) ||
            !plan.isFree(plot))
            continue;
        // The difference in height between the middles of two opposite edges. Under 3 m across 20
        // m keeps the slope below 15 percent along both axes.
        const auto rise = [&](Vec2 half) {
            return std::abs(plan.groundHeight(plot.toWorld(half)) -
                            plan.groundHeight(plot.toWorld(-half)));
        };
        if (std::max(rise({kPasture / 2, 0}), rise({0, kPasture / 2})) < 3)
            pastures.push_back(plot);
    }
    return pastures;
}

// The position is in world space, while the fence and the pigs are placed relative to the herd and
// have its position subtracted.
Object& addAnimal(Object& herd, const AnimalModel& model, Vec3 position, float heading) {
    Object& animal = herd.addChild("Animal");
    animal.setPose(position, yaw(heading));
    addFigure(animal, model.figure, model.idle[0]);
    // The box is centred half the animal's height up, so that it stands on the ground, and it is a
    // trigger: it notices contact but blocks nothing.
    animal.add<BoxCollider>(model.size + 2 * kTriggerMargin, kUp * model.size.y / 2.0f)
        .setTrigger(true);
    return animal;
}

CharacterController& addLegs(Object& animal, const AnimalModel& model) {
    // The height is kept just above twice the radius, for low and broad animals. One that is 1 m
    // wide and 0.5 m tall gets a radius of 0.6 and a height of 1.26.
    const float radius = model.size.x * 0.6f;
    return animal.add<CharacterController>(radius, std::max(model.size.y, 2.1f * radius));
}

void makeWanderer(Object& animal, const AnimalModel& model, Sound voice) {
    addLegs(animal, model);
    auto& wander = animal.add<WanderBehavior>();
    // Homes lie 5 m from the pasture's centre, and 5 m of roaming from there stays within its
    // half-width of 10 m.
    wander.wanderRadius = kPasture / 4;
    wander.wanderPauseTimeMax = 9;
    wander.speed = model.walkSpeed;
    wander.wanderWalkAnimation = model.walk;
    wander.wanderIdleAnimationList = model.idle;
    wander.DEATH_ANIM = model.death;
    wander.SND = clip(voice);
    animal.add<ANIMAL_CONTROL>();
}

void addFence(Object& herd, const MapPlan& plan, const Plot& pen) {
    const SceneryModel& panel = sceneryModel(Scenery::RailFence, 0, plan.layout.snowy);
    const int panels = static_cast<int>(std::lround(pen.size.x / panel.size.x));
    // Each side is the same plot turned by a quarter, so one formula serves all four.
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Plot side{pen.centre, pen.size, pen.heading + turn};
        for (int i = 0; i < panels; ++i) {
            // They overlap a little, as a pig finds any gap.
            const Vec2 at = side.toWorld(Vec2(i + 0.5f - panels / 2.0f, panels / 2.0f) *
                                         (panel.size.x - 0.02f));
            addProp(herd, panel, plan.ground(at) - herd.position(), side.heading).add<DESTROY_2>();
        }
    }
}

/// Pigs trot about without a home spot, so they are penned; a cow stands by.
void addPigsty(Object& herd, const MapPlan& plan, const Plot& pasture, Object& camera) {
    const AnimalModel &pig = animalModel(Animal::Pig), &cow = animalModel(Animal::Cow);
    addFence(herd, plan, {pasture.centre, Vec2(9), pasture.heading});
    // Each pig is told to ignore those made before it: the first none, the second one, the third
    // two. So each pair is covered once, and the pigs cannot jam against each other in the small
    // pen.
    std::vector<Ref<Collider>> litter;
    for (int i = 0; i < kPigs.count; ++i) {
        // The three pigs start at (-2, 0), (0, 1) and (2, 0), well inside the fence some 4.5 m
        // from the centre.
        Object& animal = herd.addChild(
            "Pig", plan.ground(pasture.toWorld({2.0f * i - 2, i % 2})) - herd.position());
        addFigure(animal, pig.figure, pig.walk);
        animal.add<IgnoreCollisions>().ignoreCollisionWith = litter;
        litter.emplace_back(addLegs(animal, pig));
        auto& sight = animal.add<dist_cow>();
        sight.camera = camera;
        sight.PCScript2 = animal.add<Wander1>();
        sight.PCScript2->speed = pig.walkSpeed / 4.5f;
        sight.PCScript2->maxHeadingChange = 70;
        animal.add<VisibilitySensor>();
    }
    // The cow stands 8 m from the centre, outside the pen but still within the ground that was
    // found free.
    auto& standing =
        addAnimal(herd, cow, plan.ground(pasture.toWorld({0, 8})), pasture.heading + 70)
            .add<DESTROY_CPW>();
    standing.DEATH = cow.death;
    standing.SND = clip(Sound::cow);
    addVoice(standing.object(), Sound::pasture, 40);
}

/// One call of the herd's each time that the player comes near.
void addGreeting(Object& herd, const Herd& kind) {
    Object& caller = herd.addChild("Call");
    AudioSource& source = addVoice(caller, kind.voice, 90);
    // addVoice sets up a looping sound that starts by itself; a greeting must do neither.
    source.loop = source.playsWhenEnabled = false;
    // Two clips to choose from: the same call twice, except that the pigsty's second is a hen.
    caller.add<TRACK_SELECT>().CLIPS = {clip(kind.voice),
                                        clip(kind.animal == Animal::Pig ? Sound::hen : kind.voice)};
    hide(caller);
    // The switch sits on the herd because the caller starts hidden.
    herd.add<WithinEarshot>().OBJ = caller;
}

void fillHerd(Object& herd, const MapPlan& plan, const Plot& pasture, const Herd& kind,
              Object& camera) {
    addGreeting(herd, kind);
    // Pigs get the greeting too, but none of the wandering set-up below.
    if (kind.animal == Animal::Pig) return addPigsty(herd, plan, pasture, camera);
    // Seeded by the place, so a herd faces the same ways whenever it is built.
    Random random(static_cast<int>(pasture.centre.x));
    for (int i = 0; i < kind.count; ++i) {
        // Homes are spread evenly on a circle: four cows stand at 0, 90, 180 and 270 degrees, 5 m
        // out.
        const Vec2 home = pasture.toWorld(directionOf(360.0f * i / kind.count) * kPasture / 4.0f);
        const AnimalModel& model = animalModel(kind.animal);
        makeWanderer(addAnimal(herd, model, plan.ground(home), random.real(0, 360)), model,
                     kind.voice);
    }
    if (kind.animal != Animal::Cow) return;
    Object& lowing = herd.addChild("Lowing");
    addVoice(lowing, Sound::pasture, 40);
    lowing.add<cow_distance>();
}

void fillFlock(Object& flock, Bird kind, int count) {
    const BirdModel& model = birdModel(kind);
    for (int i = 0; i < count; ++i) {
        // The flock's x sets the first heading, so that flocks do not all start alike; its birds
        // follow 9 degrees apart.
        const float heading = flock.position().x + 9.0f * i;
        // Each bird is set to the left of its own heading, which puts the flock's centre on its
        // right. Radius repeats after three birds and height after four, so no two of the first
        // twelve share both.
        Object& flyer = flock.addChild(
            "Bird",
            atHeight(-rightOf(directionOf(heading)) * (bird::kRadius + 2.5f * (i % 3)),
                     1.3f * (i % 4)),
            yaw(heading));
        // The bank has an object of its own, apart from the flyer's heading. Each bird's animation
        // runs 7 percent of the normal speed faster than the last one's, so the wings fall out of
        // step.
        addFigure(flyer.addChild("Banking", Vec3(0), euler(0, 0, -10)), model.figure, model.fly)
            .speed = 1 + 0.07f * i;
        flyer.add<bird>();
    }
}

/// A group that is built, and then shown, only while the camera is near.
template <class Switch>
Object& addDistant(Object& parent, const char* name, Vec3 position, Template fill) {
    // The site stays active to carry the switch, while only the group below it is hidden. The
    // group is switched off before it is given its builder, so that nothing is built yet.
    Object& site = parent.addChild(name, position);
    Object& group = site.addChild("Group");
    group.setActive(false);
    buildWhenShown(group, std::move(fill));
    site.add<Switch>().OBJ = group;
    return site;
}

}  // namespace

void addAnimals(Object& parent, const PlayScene& scene, const MapPlan& plan, MapCode map) {
    int turn = 0;
    for (const Plot& pasture : findPastures(plan)) {
        // `map` indexes the table directly, so it must be one of its three rows. The turn wraps
        // round when a map has more pastures than herds listed.
        const Herd& kind = kHerds[map][turn % kHerds[map].size()];
        const Vec3 centre = plan.ground(pasture.centre);
        // The builder runs later, when the herd is shown. The pasture is therefore captured by
        // value, as the list it comes from is gone by then; `plan` and the camera are held by
        // reference and must live on.
        addDistant<ANIMAL_CONTROL3>(parent, "Herd", centre,
                                    [&plan, pasture, &kind, &camera = scene.camera](Object& herd) {
                                        fillHerd(herd, plan, pasture, kind, camera);
                                    });
        // Out of three pastures in a row the first has crows, the second soaring birds and the
        // third none. Only every third flock of crows calls: turns 0, 9 and 18.
        if (turn % 3 == 0) {
            addDistant<ANIMAL_CONTROL2>(parent, "Crows", centre + kUp * kCrowHeight,
                                        [calls = turn % 9 == 0](Object& flock) {
                                            fillFlock(flock, Bird::Crow, 6);
                                            if (calls)
                                                flock.add<screeam_timer>().scram =
                                                    clip(Sound::crow);
                                        })
                .add<CRWOS>();
        } else if (turn % 3 == 1) {
            // Of the turns that get here, 1, 7 and 13 bring a lone hawk and 4, 10 and 16 three
            // storks; with snow they are all hawks.
            const bool storks = !plan.layout.snowy && turn % 2 == 0;
            addDistant<ANIMAL_CONTROL4>(
                parent, "Soaring birds", centre + kUp * kSoaringHeight, [storks](Object& flock) {
                    fillFlock(flock, storks ? Bird::Stork : Bird::Hawk, storks ? 3 : 1);
                });
        }
        ++turn;
    }
}

}  // namespace tamrin
