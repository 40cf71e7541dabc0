/*
 * Builds four-legged animals, with their walking, idling and dying clips, from one row of measures
 * per kind. `animalModel` makes a model when it is first asked for and keeps it. `figureOf` uses a
 * single mesh builder for all parts, handing over each limb before the next is begun, and the
 * trunk last. Joints come from `shoulderOf` and `hipOf`, which both the meshes and the figure use,
 * so that limbs turn where they are attached. Clips find their limbs by name, so the names in the
 * tracks and in `figureOf` must agree.
 */
#include "content/art/creatures/animals.h"

#include <map>

#include "content/art/kit/mesh_builder.h"

namespace tamrin {
namespace {

constexpr Color kHorn = rgb(0xe8dcc0), kHoof = rgb(0x2a2420), kEye = rgb(0x101010);
constexpr float kStride = 24;  // degrees each way
// The index carries meaning in `hipOf` and the clips: even legs are on the left, at negative x,
// and legs below 2 are in front.
const char* const kLegNames[] = {"Front left", "Front right", "Rear left", "Rear right"};

/// The measures of a four-legged animal, in metres.
struct Breed {
    Vec3 barrel;   ///< the trunk's half width, half height and half length
    float height;  ///< of the trunk's middle
    float legRadius;
    Vec2 neck;  ///< from the shoulder to the back of the head: up and forward
    float headRadius;
    float headLength;
    float headPitch;  ///< degrees down
    float muzzle;     ///< its radius, as a share of the head's
    Vec3 ear;         ///< from its root to its tip, in head radii
    // A negative fall lifts the tip above the root, as the pig's -0.08 and the dog's -0.26 do.
    Vec3 tail;        ///< its fall, its reach backwards, and its radius
    Color coat;
    Coat texture;
    Color face;  ///< and the legs
    Color nose;
    Color tailColor;
    void (*crown)(MeshBuilder&) = nullptr;  ///< in the head's frame, in head radii
    bool mane = false;
};

// Builds one side only, at positive x. `addHead` mirrors whatever a crown adds.
void addHorns(MeshBuilder& mesh) {
    useCoat(mesh, kHorn)
        .taperedTube({{0.55f, 0.7f, 0}, {1.15f, 1, 0.1f}, {1.2f, 1.55f, 0.3f}},
                     {0.2f, 0.14f, 0.02f}, 5);
}

void addAntlers(MeshBuilder& mesh) {
    const std::vector<Vec3> beam{
        {0.4f, 0.7f, 0}, {1.3f, 2.2f, -0.9f}, {2, 3.6f, -1.5f}, {1.7f, 5.2f, -1.6f}};
    useCoat(mesh, rgb(0xcdb892)).taperedTube(beam, {0.2f, 0.17f, 0.14f, 0.04f}, 4);
    for (const int fork : {1, 2})
        mesh.cone(beam[fork], beam[fork] + Vec3(-0.2f, 1.4f, 1.2f), 0.13f, 0.02f, 4, Ends::Open);
}

// In the order of `Animal`, whose value is the index. A row left out would still compile, but with
// a head radius of zero, by which `addHead` divides.
const Breed kBreeds[kAnimalCount] = {
    {{0.38f, 0.42f, 0.92f},
     1.0f,
     0.085f,
     {0.1f, 0.36f},
     0.165f,
     0.46f,
     32,
     0.72f,
     {1.1f, 0.05f, 0},
     {0.75f, 0.1f, 0.035f},
     rgb(0xf4f0e8),
     Coat::Patched,
     rgb(0xefe9df),
     rgb(0xdfa39a),
     rgb(0x3a322e),
     addHorns},
    {{0.29f, 0.35f, 0.82f},
     1.2f,
     0.065f,
     {0.6f, 0.48f},
     0.125f,
     0.55f,
     42,
     0.62f,
     {0.1f, 1.1f, 0},
     {0.85f, 0.25f, 0.08f},
     rgb(0x8c5128),
     Coat::Plain,
     rgb(0x7c4622),
     rgb(0x33261e),
     rgb(0x241a14),
     nullptr,
     true},
    {{0.29f, 0.29f, 0.52f},
     0.58f,
     0.036f,
     {0.14f, 0.18f},
     0.095f,
     0.25f,
     28,
     0.55f,
     {1.3f, -0.25f, 0},
     {0.18f, 0.06f, 0.05f},
     rgb(0xf1eadb),
     Coat::Woolly,
     rgb(0x35302e),
     rgb(0x24201f),
     rgb(0xe6dfd0)},
    {{0.27f, 0.29f, 0.58f},
     0.48f,
     0.055f,
     {-0.02f, 0.12f},
     0.19f,
     0.34f,
     12,
     0.42f,
     {0.4f, 0.5f, 0.55f},
     {-0.08f, 0.1f, 0.018f},
     rgb(0xf0b0a4),
     Coat::Plain,
     rgb(0xf0b0a4),
     rgb(0xd97f7c),
     rgb(0xe59a90)},
    {{0.13f, 0.15f, 0.38f},
     0.48f,
     0.033f,
     {0.18f, 0.14f},
     0.088f,
     0.24f,
     8,
     0.4f,
     {0.2f, 1.1f, 0},
     {-0.26f, 0.2f, 0.035f},
     rgb(0xb9803e),
     Coat::Plain,
     rgb(0xd2a568),
     rgb(0x1d1917),
     rgb(0x4a3420)},
    {{0.21f, 0.26f, 0.62f},
     0.98f,
     0.042f,
     {0.46f, 0.26f},
     0.098f,
     0.32f,
     18,
     0.42f,
     {1.2f, 0.8f, -0.2f},
     {0.08f, 0.1f, 0.05f},
     rgb(0xa9743f),
     Coat::Plain,
     rgb(0x956335),
     rgb(0x211b17),
     rgb(0xf2ece0),
     addAntlers},
};

Vec3 shoulderOf(const Breed& breed) {
    return {0, breed.height + breed.barrel.y * 0.2f, breed.barrel.z * 0.62f};
}

void addTrunk(MeshBuilder& mesh, const Breed& breed) {
    // The lathe turns its profile about y, and the quarter turn lays that axis along z, with the
    // profile's +1 end to the front. The scale acts before the turn, which is why the half length
    // stands second and the half height third.
    const auto placed =
        mesh.at({0, breed.height, 0}, {90, 0, 0}, {breed.barrel.x, breed.barrel.z, breed.barrel.y});
    useCoat(mesh, breed.coat, breed.texture);
    mesh.lathe({{0, -1},
                {0.62f, -0.95f},
                {0.95f, -0.66f},
                {0.96f, -0.25f},
                {1, 0.2f},
                {0.95f, 0.62f},
                {0.6f, 0.92f},
                {0, 1}},
               10);
}

void addHead(MeshBuilder& mesh, const Breed& breed) {
    const Vec3 shoulder = shoulderOf(breed);
    // `modelOf` derives the grazing angle from this same offset, so the two must change together.
    const Vec3 poll = shoulder + Vec3(0, breed.neck.x, breed.neck.y + breed.barrel.z * 0.2f);
    const float radius = breed.headRadius;
    useCoat(mesh, breed.coat, breed.texture);
    mesh.taperedTube(
        {shoulder - Vec3(0, 0.03f, 0.05f), glm::mix(shoulder, poll, 0.55f), poll},
        {breed.barrel.x * 0.78f, glm::mix(breed.barrel.x * 0.7f, radius, 0.6f), radius * 0.9f}, 8,
        Ends::Open);
    if (breed.mane)
        useCoat(mesh, breed.tailColor)
            .beam(shoulder + Vec3(0, 0.2f, -0.14f), poll + Vec3(0, 0.1f, -0.06f), {0.05f, 0.16f});

    // From here on one unit is the head's radius, so the length has to be converted: the cow's
    // 0.46 m over 0.165 m makes 2.79 units.
    const auto placed = mesh.at(poll, {breed.headPitch, 0, 0}, Vec3(radius));
    const float length = breed.headLength / radius, muzzle = breed.muzzle;
    useCoat(mesh, breed.face)
        .taperedTube({{0, 0, -0.9f},
                      {0, 0, -0.5f},
                      {0, 0, 0.4f},
                      {0, -0.18f, length * 0.55f},
                      {0, -0.25f, length - 0.45f}},
                     {0.2f, 0.85f, 1, glm::mix(muzzle, 1.0f, 0.3f), muzzle}, 8);
    useCoat(mesh, breed.nose)
        .sphere({0, -0.25f, length - 0.45f}, Vec3(muzzle * 1.04f, muzzle * 1.02f, muzzle * 0.75f),
                8, 4);
    // What is added after this mark is built for one side and then mirrored. Anything on the
    // middle line, such as the nose, has to come before it or it would be there twice.
    const auto half = mesh.mark();
    useCoat(mesh, kEye)
        .sphere({0.76f, 0.42f, 0.68f}, 0.15f, 5, 3)
        .sphere({muzzle * 0.42f, -0.15f, length - 0.45f + muzzle * 0.6f}, 0.1f, 4, 2);
    const Vec3 root(0.6f, 0.58f, -0.2f);
    useCoat(mesh, breed.face.shaded(0.85f))
        .taperedTube({root, root + breed.ear * 0.5f, root + breed.ear * 1.1f}, {0.16f, 0.3f, 0.03f},
                     4);
    if (breed.crown) breed.crown(mesh);
    mesh.mirrorX(half);
}

Vec3 hipOf(const Breed& breed, int leg) {
    return {breed.barrel.x * (leg % 2 == 0 ? -0.55f : 0.55f), breed.height - breed.barrel.y * 0.15f,
            breed.barrel.z * (leg < 2 ? 0.58f : -0.64f)};
}

void addLeg(MeshBuilder& mesh, const Breed& breed, int leg) {
    const Vec3 hip = hipOf(breed, leg);
    const float radius = breed.legRadius, belly = breed.height - breed.barrel.y;
    const float bend = hip.y * (leg < 2 ? 0.015f : -0.09f);  // hind legs have a hock
    const Vec3 ankle(hip.x, radius, hip.z + bend * 0.5f);
    // The cap on the top radius keeps the thigh inside the flank. The cow's 0.085 * 2.1 = 0.179 is
    // cut to 0.38 * 0.42 = 0.16. As the hip sits at 0.55 of the half width, the thigh reaches 0.97
    // of it.
    useCoat(mesh, breed.face)
        .taperedTube(
            {hip, {hip.x, belly * 0.95f, hip.z}, {hip.x, belly * 0.52f, hip.z + bend}, ankle},
            {std::min(radius * 2.1f, breed.barrel.x * 0.42f), radius * 1.5f, radius * 0.9f,
             radius * 0.72f},
            6, Ends::Open);
    useCoat(mesh, kHoof)
        .cone({ankle.x, 0, ankle.z + radius * 0.2f}, ankle, radius, radius * 0.76f, 6, Ends::Open);
}

Figure figureOf(const Breed& breed) {
    Figure figure;
    MeshBuilder mesh;
    addHead(mesh, breed);
    figure.addLimb("Head", shoulderOf(breed), mesh);
    for (int leg = 0; leg < 4; ++leg) {
        addLeg(mesh, breed, leg);
        figure.addLimb(kLegNames[leg], hipOf(breed, leg), mesh);
    }
    const Vec3 dock(0, breed.height + breed.barrel.y * 0.55f, -breed.barrel.z * 0.92f);
    const auto [fall, reach, thickness] = std::array{breed.tail.x, breed.tail.y, breed.tail.z};
    useCoat(mesh, breed.tailColor)
        .taperedTube({dock, dock - Vec3(0, fall * 0.2f, reach * 0.8f),
                      dock - Vec3(0, fall * 0.7f, reach), dock - Vec3(0, fall, reach * 0.9f)},
                     {thickness * 0.6f, thickness * 0.8f, thickness, thickness * 0.2f}, 5);
    figure.addLimb("Tail", dock, mesh);
    addTrunk(mesh, breed);
    // This has to follow every `addLimb`, since `setBody` also merges the limbs added so far into
    // the mesh for far away.
    figure.setBody(mesh);
    return figure;
}

AnimationClipPtr walkClip(float length) {
    std::vector tracks{swing("Head", length, {6, 0, 0}, {3, 0, 0}, 0, 2),
                       swing("Tail", length, Vec3(0), {0, 0, 12})};
    // In turns of the cycle. The legs are a quarter apart, and the two of a pair half a turn, so
    // one swings forward while the other goes back.
    const float phases[] = {0.25f, 0.75f, 0, 0.5f};
    for (int leg = 0; leg < 4; ++leg)
        tracks.push_back(swing(kLegNames[leg], length, Vec3(0), {kStride, 0, 0}, phases[leg]));
    return makeClip("walk", length, true, tracks);
}

AnimationClipPtr deathClip(const Breed& breed) {
    // Rolling about the origin on the ground throws the trunk sideways by its full height and down
    // to ground level. This shift takes back half of the first and lifts the trunk by nearly its
    // half width: 0.5 m and 0.34 m for the cow.
    const Vec3 lying(breed.height * 0.5f, breed.barrel.x * 0.9f, 0);
    std::vector<AnimationClip::Track> tracks{
        {"Body",
         {{0},
          {0.2f, {0, 0, 35}, lying + Vec3(0, 0.25f, 0)},
          {0.5f, {0, 0, 96}, lying},
          {0.7f, {0, 0, 88}, lying}}},
        {"Head", {{0}, {0.3f, {-20, 0, 0}}, {0.7f, {20, -12, 0}}}}};
    // The legs end at -22, -8, 15 and 25 degrees, so that they do not lie parallel.
    for (int leg = 0; leg < 4; ++leg)
        tracks.push_back(
            {kLegNames[leg], {{0}, {0.7f, {leg < 2 ? -22 + 14 * leg : 10 * leg - 5, 0, 0}}}});
    return makeClip("death", 0.7f, false, tracks);
}

AnimalModel modelOf(const Breed& breed) {
    const float hip = hipOf(breed, 0).y;
    const float cycle = 1.25f * std::sqrt(hip);  // seconds: legs swing like pendulums
    // The arctangent is the neck's slope, which brings it level, and 42 degrees more take it below
    // that. For the horse, 0.6 up and 0.644 forward give 43, so 85 in all.
    const float grazing =
        42 + degrees(std::atan2(breed.neck.x, breed.neck.y + breed.barrel.z * 0.2f));
    // A foot sweeps 2 * hip * sin(stride) while it is down, which is half the cycle, so the body
    // covers twice that in a full one. The cow's hip at 0.937 m gives a cycle of 1.21 s and about
    // 1.26 m/s.
    return {.figure = figureOf(breed),
            .size = {breed.barrel.x * 2, breed.height + breed.barrel.y,
                     breed.barrel.z * 2 + breed.neck.y},
            .walkSpeed = 4 * hip * std::sin(radians(kStride)) / cycle,
            .walk = walkClip(cycle),
            .idle = {makeClip("graze", 3, true,
                              {swing("Head", 3, {grazing, 0, 0}, {3, 5, 0}, 0, 2),
                               swing("Tail", 3, Vec3(0), {0, 0, 20}, 0, 2)}),
                     makeClip("look round", 5, true,
                              {swing("Head", 5, {-6, 0, 0}, {0, 28, 0}),
                               swing("Tail", 5, Vec3(0), {0, 0, 25}, 0, 5)})},
            .death = deathClip(breed)};
}

}  // namespace

const AnimalModel& animalModel(Animal animal) {
    static std::map<Animal, AnimalModel> models;
    // A map does not move its elements as it grows, so references returned earlier stay valid.
    if (!models.contains(animal)) models[animal] = modelOf(kBreeds[static_cast<int>(animal)]);
    return models[animal];
}

}  // namespace tamrin
