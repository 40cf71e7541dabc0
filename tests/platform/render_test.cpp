// These draw small pictures and look at their pixels.

#include "platform/device/device.h"
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/render/settings.h"
#include "platform/render/static_batch.h"
#include "platform/render/terrain_patch.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

/// In the x-y plane, facing -z.
MeshPtr square(float side) {
    // Texture v runs downward: uv (0, 0) is the top left corner and (1, 1) the bottom right.
    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 uv : {Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}})
        mesh.vertices.push_back({Vec3{uv.x - 0.5f, 0.5f - uv.y, 0} * side, -kForward, uv});
    return shareMesh(mesh);
}

Object& objectAt(Vec3 position, Quat rotation = kNoRotation) {
    Object& object = Object::create("Thing");
    object.setPose(position, rotation);
    return object;
}

MeshRenderer& addSquare(Vec3 position, float side, Material material) {
    return objectAt(position).add<MeshRenderer>(square(side), makeMaterial(material));
}

/// The camera is at the origin and looks along z.
class Render : public EngineTest {
protected:
    Render() {
        device::state().screenSize = {160, 120};
        load(0, [] { Object::create("Camera").add<Camera>(); });
    }

    Rgba8 seenAt(Vec3 point) {
        const Vec3 at = mainCamera()->toScreen(point);
        const Bitmap picture = engine->screenshot();
        // Screen y counts from the bottom and picture rows from the top, so the row is flipped.
        return picture.at(at.x, picture.height - 1 - static_cast<int>(at.y));
    }
};

TEST_F(Render, APictureIsUprightAndWhereTheCameraSaysAtAnyRenderSize) {
    const auto redTopLeft = makeTexture(
        [] {
            Bitmap picture{8, 8, std::vector(64, toRgba8(kGreen))};
            // Fills the top left quarter, 4 by 4 pixels. On the square below, which is 4 wide
            // around (2, 1), that covers x from 0 to 2 and y from 1 to 3.
            for (int i = 0; i < 16; ++i) picture.at(i % 4, i / 4) = toRgba8(kRed);
            return picture;
        },
        Wrap::Clamp);
    addSquare({2, 1, 8}, 4, {.mainTexture = redTopLeft, .lit = false, .fogged = false});
    // Zero, negative and huge render sizes must show the same colours at the same screen positions
    // as an ordinary size.
    for (const glm::ivec2 size : {glm::ivec2{0, 0}, {96, 54}, {-5, 90}, {900000, 900000}}) {
        graphicsSettings().renderWidth = size.x;
        graphicsSettings().renderHeight = size.y;
        EXPECT_EQ(seenAt({1, 2, 8}), toRgba8(kRed));
        EXPECT_EQ(seenAt({3, 2, 8}), toRgba8(kGreen));
        EXPECT_EQ(seenAt({1, 0, 8}), toRgba8(kGreen));
    }
    const Ray ray = mainCamera()->rayThrough(mainCamera()->toScreen({3, 2, 8}));
    EXPECT_NEAR(glm::distance(ray.direction, glm::normalize(Vec3{3, 2, 8})), 0, 1e-5f);
}

TEST_F(Render, MirroredThingsKeepTheirFrontAndEditsShow) {
    const MaterialPtr red = makeMaterial({.color = kRed, .lit = false, .fogged = false});
    auto& mirrored = objectAt({-2, 0, 8}).add<MeshRenderer>(square(2), red);
    // A scale of -1 on one axis reverses the winding of the triangles, which would make the front
    // count as the back unless the renderer allows for it.
    mirrored.object().setLocalScale({-1, 1, 1});
    objectAt({}).add<StaticBatch>().add(square(2), red,
                                        transformOf({2, 0, 8}, kNoRotation, {-1, 1, 1}));
    objectAt({0, 3, 8}, yaw(180)).add<MeshRenderer>(square(2), red);
    EXPECT_EQ(seenAt({-2, 0, 8}), toRgba8(kRed));
    // A square turned away is not drawn, so the checks on the mirrored ones do tell front from
    // back.
    EXPECT_NE(seenAt({0, 3, 8}), toRgba8(kRed));

    // Gives this object a material of its own. The batch shares red, and the last check makes sure
    // that it has stayed red.
    mirrored.ownMaterial().color = kGreen;
    // The square is 2 high and drops 1.5 each time, so the second point, at y = -3, lies below
    // where the first edit left it. A renderer that took up just one edit would fail here.
    for (int edit = 1; edit <= 2; ++edit) {
        for (Vertex& vertex : mirrored.editMesh().vertices) vertex.position.y -= 1.5f;
        EXPECT_EQ(seenAt({-2, -1.5f * edit, 8}), toRgba8(kGreen));
    }
    EXPECT_EQ(seenAt({2, 0, 8}), toRgba8(kRed));
}

TEST_F(Render, ThingsMeltIntoTheSkyEvenIfTheFogEndsBeyondTheFarClip) {
    mainCamera()->farClip = 110;
    renderSettings().fogStart = 220;
    const Vec3 direction = glm::normalize(Vec3{0, 0.2f, 1});
    const Rgba8 sky = seenAt(direction);
    Object& tower = addSquare(direction * 50.f, 20, {.color = kBlack}).object();
    EXPECT_LT(seenAt(direction).b, 60);
    // Half a unit short of the far clip, and long before the fog start of 220, the black tower
    // must already match the sky, or it would pop out of view at the clip.
    tower.setPosition(direction * 109.5f);
    EXPECT_NEAR(seenAt(direction).b, sky.b, 6);
    EXPECT_NEAR(seenAt(direction).r, sky.r, 6);
}

TEST_F(Render, SceneryAndMovingThingsCastShadowsAndLampsCastLight) {
    const Quat level = euler(90, 0, 0);
    objectAt({0, -3, 10}, level)
        .add<MeshRenderer>(square(60), makeMaterial({.color = kWhite.shaded(0.5f)}));
    // The two squares hang 4 above the ground at x = -3 and x = 3, one drawn by itself and one in
    // a batch, and leave x = 0 in the sun.
    objectAt({-3, 1, 10}, level).add<MeshRenderer>(square(3), makeMaterial());
    objectAt({}).add<StaticBatch>().add(square(3), makeMaterial(), transformOf({3, 1, 10}, level));
    Light& sun = objectAt({}, level).add<Light>(Light::Kind::Sun);
    const Vec3 left{-3, -3, 10}, middle{0, -3, 10}, right{3, -3, 10};
    EXPECT_LT(seenAt(left).r, seenAt(middle).r - 40);
    EXPECT_LT(seenAt(right).r, seenAt(middle).r - 40);

    sun.setEnabled(false);
    objectAt({}).add<LampField>().lamps.push_back({.position = left + kUp * 3.f, .radius = 3});
    objectAt(right + kUp * 3.f, level).add<Light>(Light::Kind::Spot).intensity = 2;
    EXPECT_GT(seenAt(left).r, seenAt(middle).r + 25);
    EXPECT_GT(seenAt(right).r, seenAt(middle).r + 25);
}

// Each draw sums only the lights that can reach it, so a light must still show on every separate
// thing within its range, whichever place it has among the lights.
TEST_F(Render, EachLightShowsOnEverythingWithinItsRangeAndNothingBeyond) {
    const Quat level = euler(90, 0, 0);
    const Vec3 tiles[] = {{-4, -3, 8}, {0, -3, 30}, {4, -3, 12}};
    for (const Vec3 tile : tiles)
        objectAt(tile, level).add<MeshRenderer>(square(3), makeMaterial({.color = kWhite}));
    // Taken before there are any lamps. The third tile is more than 9 away from both, and their
    // range is 4, so its pixel must not change at all.
    const Rgba8 unlit = seenAt(tiles[2]);
    for (const Vec3 tile : {tiles[0], tiles[1]}) {
        Light& lamp = objectAt(tile + kUp * 2.f).add<Light>(Light::Kind::Point);
        lamp.range = 4;
        lamp.intensity = 2;
    }
    EXPECT_GT(seenAt(tiles[0]).r, unlit.r + 25);
    EXPECT_GT(seenAt(tiles[1]).r, unlit.r + 25);
    EXPECT_EQ(seenAt(tiles[2]), unlit);
}

TEST_F(Render, NothingIsPaintedOrBuiltUntilItIsDrawn) {
    int painted = 0, built = 0;
    const MaterialPtr material =
        makeMaterial({.mainTexture = makeTexture([&] { return ++painted, Bitmap{}; })});
    auto& batch = objectAt({}).add<StaticBatch>();
    // One part lies in front of the camera and one behind it. The batch has to judge that from the
    // bounds given here, since building a mesh to find out would be counted.
    for (const float z : {10.f, -200.f})
        batch.addLazy(
            {{-1, -1, z}, {1, 1, z}}, [&] { return ++built, *square(1); }, material);
    frames(3);
    EXPECT_EQ(painted + built, 0);
    engine->draw();
    engine->draw();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(built, 1);
}

TEST_F(Render, AModelOrItsStandInIsDrawnButNeverBoth) {
    auto& batch = objectAt({}).add<StaticBatch>();
    const MaterialPtr plain = makeMaterial();
    engine->draw();
    const int empty = render::statistics().triangles;
    batch.add(square(9), plain, transformOf({0, 0, 100}), {.drawDistance = 60});
    batch.add(square(5), plain, transformOf({0, 0, 100}), {.drawFrom = 60});
    // The camera goes from 100 to 8 units away. A square is two triangles, so 0 would mean a gap
    // at the switch and 4 would mean both at once. At z = 40 the distance is exactly the limit of
    // 60.
    for (float z = 0; z < 95; z += 4) {
        mainCamera()->object().setPosition({0, 0, z});
        engine->draw();
        EXPECT_EQ(render::statistics().triangles - empty, 2) << z;
    }
}

TEST_F(Render, SmokeIsThereWhenFirstLookedAtAndClearsOnceStopped) {
    const Vec3 place{0, 0, 6};
    const Rgba8 clear = seenAt(place);
    auto& smoke = objectAt(place).add<ParticleSystem>();
    smoke.startColor = smoke.endColor = kBlack;
    smoke.startSpeed = 0;
    // A copy of the shared generator, compared at the end, shows that the smoke took no numbers
    // from it.
    const Random before = chance();
    runFor(3);
    EXPECT_LT(seenAt(place).b, 20);
    smoke.stop();
    runFor(1.5f);
    EXPECT_EQ(seenAt(place), clear);
    EXPECT_EQ(chance().next(), Random(before).next());
}

TEST_F(Render, TextShowsInBothAlphabets) {
    auto& sign = objectAt({0, 0, 3}).add<TextMesh>();
    sign.color = kBlack;
    sign.height = 2;
    for (const char* letter : {"I", "Ж"}) {
        sign.text = letter;
        EXPECT_LT(seenAt({0, 0, 3}).b, 40) << letter;
        EXPECT_GT(seenAt({0, 1.2f, 3}).b, 150) << letter;
    }
}

TEST_F(Render, ClipsLoopFromTheRestPoseAndCrossFade) {
    const auto lifting = [](float from, float to) {
        return std::make_shared<AnimationClip>(AnimationClip{
            .length = 2, .tracks = {{"Arm", {{0, {}, kUp * from}, {2, {}, kUp * to}}}}});
    };
    auto& animator = objectAt({0, 0, 5}).add<Animator>();
    const Object& arm = animator.object().addChild("Arm", {0, 10, 0});
    const auto heightAfter = [&](float duration) {
        runFor(duration);
        engine->draw();
        return arm.localPosition().y;
    };
    animator.play(lifting(0, 2));
    // The clip is 2 long, so 2.5 wraps to 0.5 and lifts the arm 0.5 above its rest height of 10.
    EXPECT_NEAR(heightAfter(2.5f), 10.5f, 0.01f);
    animator.crossFade(lifting(5, 5), 1);
    // Halfway through the fade the first clip, still running, has wrapped to 1 and stands at 11.
    // The second holds 15, so the mean is 13.
    EXPECT_NEAR(heightAfter(0.5f), 13, 0.01f);
    EXPECT_NEAR(heightAfter(1), 15, 0.01f);
}

TEST_F(Render, ComingIntoViewIsReportedOnceWithoutDrawing) {
    struct Watcher : Component {
        int sightings = 0;
        void onVisible() override { ++sightings; }
    };
    Object& cow = objectAt({0, 0, -20});
    cow.add<VisibilitySensor>();
    const Watcher& watcher = cow.add<Watcher>();
    // The cow is straight ahead at 180. Turning to 170 keeps it in view and adds nothing, while
    // turning to 90 loses it, so the return to 180 counts again.
    for (const auto& [heading, sightings] :
         {std::pair{0, 0}, {180, 1}, {170, 1}, {90, 1}, {180, 2}}) {
        mainCamera()->object().setRotation(yaw(heading));
        frames(2);
        EXPECT_EQ(watcher.sightings, sightings) << heading;
    }
}

TEST_F(Render, TerrainIsSampledRelativeToItsOrigin) {
    const TerrainData ground{.field = {2, 2, 10, {0, 0, 0, 8}},
                             .splatColumns = 2,
                             .splatRows = 1,
                             .splat = {{255, 0}, {0, 255}}};
    const Terrain& terrain =
        objectAt({100, -9, 200}).add<Terrain>(std::make_shared<TerrainData>(ground));
    EXPECT_EQ(terrain.sampleHeight({105, 0, 205}), 0);
    // Local (7.5, 7.5) lies in the triangle that rises to 8, at 8 * (15 - 10) / 10 = 4. The
    // object's own height of -9 is left out, and points outside take the value at the nearest
    // edge.
    EXPECT_EQ(terrain.sampleHeight({107.5f, 0, 207.5f}), 4);
    EXPECT_EQ(terrain.sampleHeight({900, 0, 900}), 8);
    EXPECT_EQ(terrain.weightsAt({104, 0, 205})[0], 1);
    EXPECT_EQ(terrain.weightsAt({900, 0, -900})[1], 1);
}

TEST(TerrainPatch, CoarseLevelsNeverBuryWhatLiesOnTheGround) {
    constexpr int kSide = render::kPatchCells + 1;
    HeightField field{kSide, kSide, 1};
    Random random;
    for (int i = 0; i < kSide * kSide; ++i) field.heights.push_back(random.unit());
    for (int level = 0; level < render::kPatchLevels; ++level) {
        const int side = (render::kPatchCells >> level) + 1;
        HeightField coarse{side, side, static_cast<float>(1 << level)};
        // The vertices have to come row by row, since they are pushed straight into a height field
        // whose samples are 1 << level apart.
        for (const Vertex& vertex : render::patchMesh(field, {0, 0}, level, 0).vertices)
            coarse.heights.push_back(vertex.position.y);
        // At each fine sample the coarse surface may not rise above the true height, or things
        // standing on the ground would sink into it from afar.
        for (int i = 0; i < kSide * kSide; ++i)
            ASSERT_LE(coarse.heightAt({i % kSide, i / kSide}), field.heights[i] + 1e-5f) << level;
    }
}

}  // namespace
}  // namespace tamrin
