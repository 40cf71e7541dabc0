// Pictures of the models on their own: the car from all round, its paints and liveries, and
// everything else that moves.

#include "content/art/car/paints.h"
#include "content/art/car/tamrin.h"
#include "content/art/creatures/animals.h"
#include "content/art/creatures/people.h"
#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/painter.h"
#include "content/art/vehicles/aircraft.h"
#include "content/art/vehicles/vehicles.h"
#include "content/weather/weather.h"
#include "data/garage.h"
#include "platform/render/camera.h"
#include "platform/render/settings.h"
#include "platform/scene/scene.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

constexpr float kSlab = 2;  // metres across the studio floor's concrete slabs
/// Metres from the camera where the haze begins and where it hides all: the floor melts into it
/// well before its edge, so that it meets the sky without a line.
constexpr Vec2 kHaze{50, 140};

/// Four slabs of smoothed concrete, each of a slightly different shade, with sealed joints.
TexturePtr studioFloor() {
    // Static, so it is painted on the first call and shared by later ones.
    static const TexturePtr texture = paintTexture(256, 256, [](Painter& p) {
        p.fill(rgb(0x7c8186));
        constexpr unsigned kShades[] = {0xa2a6a9, 0x9b9fa3, 0x989c9f, 0x9fa3a6};
        // Slab i lies in column i % 2 and row i / 2. Slab 3 runs from 129.5 to 254.5 both ways.
        // The 1.5 left on each side makes joints 3 wide, also where the texture repeats, so no
        // seam shows.
        for (int i = 0; i < 4; ++i)
            p.rect(Vec2{i % 2, i / 2} * 128.f + 1.5f, Vec2{125}, rgb(kShades[i]));
        p.mottle(rgb(0x80868c, 0.35f), 6).mottle(rgb(0xc4c6c4, 0.2f), 3, 7).grain(0.03f);
    });
    return texture;
}

/// A concrete yard in daylight, with one subject at a time.
class Studio {
public:
    // The bench gets the yard as its only scene and runs one frame before anything is staged. The
    // shot callback is kept by reference and must outlive the studio.
    Studio(WorkbenchOptions options, const TakeShot& shot)
        : bench_(withYard(std::move(options))), shot_(shot) {
        bench_.frames(1);
    }

    // The last subject goes before the next is made, so pointers into an earlier model must not be
    // used after this call.
    void stage(const Template& make) {
        destroy(subject_);
        subject_ = instantiate(make);
    }
    void wait(int frames) { bench_.frames(frames); }

    /// From `heading` degrees round the subject (0 is ahead of it) and `pitch` above it.
    void shoot(const std::string& name, float heading, float pitch, float distance,
               float height = 0.6f) {
        // The camera backs off by `distance` along its own line of sight from a point `height`
        // above the origin, so that point stays in the middle of the picture. Heading 0 turns the
        // view by 180 degrees, which puts the camera ahead of the subject looking back at it.
        const Quat view = euler(pitch, heading + 180, 0);
        shootFrom(name, kUp * height - view * kForward * distance, view, 30);
    }
    void shootFrom(const std::string& name, Vec3 position, Quat rotation, float fieldOfView) {
        mainCamera()->object().setPose(position, rotation);
        mainCamera()->fieldOfView = fieldOfView;
        // One frame has to pass for the new pose and field of view to be drawn.
        bench_.frames(1);
        shot_(bench_, name);
    }

private:
    static WorkbenchOptions withYard(WorkbenchOptions options) {
        // Replaces the whole list of scenes, so none of the caller's scenes remain.
        options.scenes = {[] {
            Camera& camera = Object::create("Camera").add<Camera>();
            camera.nearClip = 0.15f;
            // Nothing is drawn past the distance at which the haze is complete, so the cut does
            // not show.
            camera.farClip = kHaze.y;
            addDaylight();
            renderSettings().fogStart = kHaze.x;
            renderSettings().fogEnd = kHaze.y;
            find<Light>()->object().setRotation(euler(48, 245, 0));  // from ahead and to the right
            // The texture is two slabs wide, hence a repeat of 2 * kSlab to make each slab kSlab
            // across.
            Object::create("Yard")
                .add<MeshRenderer>(
                    MeshBuilder().worldUv(2 * kSlab).panel(Vec3(0), Vec2(600), kUp).share(),
                    makeMaterial({.mainTexture = studioFloor()}))
                .castsShadow = false;
        }};
        return options;
    }

    Workbench bench_;
    const TakeShot& shot_;
    Ref<Object> subject_;
};

// One car stays on stage throughout, and each group of pictures builds on the changes before it:
// clean, dirty, the cabin, then the cabin in rain. Moving a group changes what the later ones
// show.
void shootCar(const WorkbenchOptions& options, const TakeShot& shot) {
    Studio studio(options, shot);
    TamrinModel car;
    TamrinCabin cabin;
    // The inner assignment fills `car` first, as the cabin is built from it; both are used after
    // staging.
    studio.stage([&](Object& root) { cabin = addTamrinCabin(car = addTamrin(root)); });
    car.body->ownMaterial().mainTexture = carPaint(RED_TEX);
    // Five views are taken from a low 10 degrees, and the one at 300 from 35 to show the car from
    // above.
    for (const int heading : {0, 35, 90, 145, 180, 300})
        studio.shoot(fmt::format("car_{:03}", heading), heading, heading == 300 ? 35 : 10, 6);

    // Unlike the paint, which goes on the body's own material, the dirt is written to the
    // materials that tamrinMaterials() hands out and is not undone for the cabin pictures.
    tamrinMaterials().GRAZZ2->color = kWhite;
    tamrinMaterials().GRAZZ3->color = {0.2f, 0.1f, 0, 1};
    tamrinMaterials().WHEEL->mainTexture = tamrinMaterials().DIRT_WHEEL;
    for (Light* lamp : car.brakeLights) lamp->intensity = 1;
    for (Object* part : {car.emblem, car.indicators[0]}) show(part);
    studio.shoot("car_dirty", 215, 16, 6);

    // The body is switched off before the camera moves to the driver's eye, and the cabin is shown
    // in its place.
    car.body->setEnabled(false);
    for (Object* part : {cabin.root, cabin.charms[0]}) show(part);
    studio.shootFrom("car_cabin", cabin.driverEye->position(), cabin.driverEye->rotation(), 60);
    // Rain swaps the dry cabin for the wet one and one charm for another, so the replaced parts
    // must be hidden too or both would be seen at once.
    for (Object* part : {cabin.rainCabin, cabin.wipers[0], cabin.wipers[1], cabin.charms[3]})
        show(part);
    for (Object* part : {cabin.dryCabin, cabin.charms[0]}) hide(part);
    for (const MaterialPtr& drops : tamrinMaterials().RAIN) drops->color = kWhite.withAlpha(0.4f);
    cabin.steeringWheel->setLocalRotation(euler(0, 0, -70));
    studio.wait(20);
    studio.shootFrom("car_cabin_rain", cabin.driverEye->position(), cabin.driverEye->rotation(),
                     60);
}

void shootPaints(const WorkbenchOptions& options, const TakeShot& shot) {
    Studio studio(options, shot);
    TamrinModel car;
    studio.stage([&](Object& root) { car = addTamrin(root, false); });
    // Paints count from 0, but liveries below count from 1 up to and including kLiveryCount. Even
    // paints are seen from ahead and odd ones from behind.
    for (int paint = 0; paint < kPaintCount; ++paint) {
        car.body->ownMaterial().mainTexture = carPaint(paint);
        studio.shoot(fmt::format("paint_{:02}", paint), paint % 2 == 0 ? 40 : 220, 14, 6);
    }
    // 302 is 58 to the other side, so the liveries show their left and right sides in turn.
    for (int livery = 1; livery <= kLiveryCount; ++livery) {
        car.body->ownMaterial().mainTexture = carLivery(livery);
        studio.shoot(fmt::format("livery_{:02}", livery), livery % 2 == 0 ? 58 : 302, 24, 6);
    }
}

void shootVehicles(Studio& studio) {
    // Ambulance has to stay the last value: a vehicle added after it would be left out. The
    // colours are taken three places further on, so the list must reach that far past the last
    // vehicle.
    for (int i = 0; i <= static_cast<int>(Vehicle::Ambulance); ++i) {
        const auto vehicle = static_cast<Vehicle>(i);
        studio.stage(
            [&](Object& root) { show(addVehicle(root, vehicle, vehicleColors()[i + 3]).beacons); });
        // The camera backs off by the length plus twice the height, so that big vehicles fit as
        // well. One 4 long and 1.5 high is taken from 7 away, aimed 0.825 above the ground.
        const Vec3 size = vehicleSize(vehicle).size;
        for (const int heading : {40, 215})
            studio.shoot(fmt::format("vehicle_{}_{:03}", i, heading), heading, 13,
                         size.z + size.y * 2, size.y * 0.55f);
    }
    // Hung 40 up, with the camera aimed at the same height. The negative pitch looks at them from
    // below, and every third kind, from the first on, is taken from 50 instead of 22.
    for (int i = 0; i <= static_cast<int>(Aircraft::Balloon); ++i) {
        studio.stage([&](Object& root) {
            addAircraft(root.addChild("Aircraft", kUp * 40.0f), static_cast<Aircraft>(i));
        });
        studio.shoot(fmt::format("aircraft_{}", i), 50, -12, i % 3 == 0 ? 50 : 22, 40);
    }
}

void shootCreatures(Studio& studio) {
    for (int i = 0; i < kAnimalCount; ++i) {
        const AnimalModel& animal = animalModel(static_cast<Animal>(i));
        // Spacing follows the animal's length, so the three figures, at plus one spacing, 0 and
        // minus one, stay apart whatever its size. The camera distance grows with it.
        const float spacing = animal.size.z * 1.1f;
        studio.stage([&](Object& root) {
            float x = spacing;
            for (const AnimationClipPtr& clip : {animal.walk, animal.idle[0], animal.death}) {
                addFigure(root.addChild("Animal", {x, 0, 0}, yaw(-50)), animal.figure, clip);
                x -= spacing;
            }
        });
        // Lets the clips run on from their first frame, so that walking, idling and dying look
        // different.
        studio.wait(50);
        studio.shoot(fmt::format("animal_{}", i), 0, 12, spacing * 3.5f, animal.size.y * 0.6f);
    }
    // People stand in a row 0.8 apart, starting at 3.2, and go through the four gestures in turn.
    // Birds hang above them 2 apart. As with the vehicles, Bandit and Stork must stay the last
    // values.
    studio.stage([](Object& root) {
        for (int i = 0; i <= static_cast<int>(Person::Bandit); ++i)
            addPerson(root.addChild("Person", {3.2f - 0.8f * i, 0, 0}, yaw(15)),
                      static_cast<Person>(i), static_cast<Gesture>(i % 4), i);
        for (int i = 0; i <= static_cast<int>(Bird::Stork); ++i) {
            const BirdModel& flyer = birdModel(static_cast<Bird>(i));
            addFigure(root.addChild("Bird", {2.2f - 2 * i, 2.7f, 0}, euler(-25, 40, 0)),
                      flyer.figure, flyer.fly);
        }
    });
    studio.wait(15);
    studio.shoot("people_and_birds", 0, 4, 8.5f, 1.5f);
}

void shootModels(const WorkbenchOptions& options, const TakeShot& shot) {
    Studio studio(options, shot);
    shootVehicles(studio);
    shootCreatures(studio);
}

const GallerySet kCar{"car", shootCar};
const GallerySet kPaintsAndLiveries{"paints", shootPaints};
const GallerySet kModels{"models", shootModels};

}  // namespace
}  // namespace tamrin
