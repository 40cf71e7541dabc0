/*
 * Builds jointed people from colours and a few measurements, and supplies the clips that move
 * them. A person and a variant number become an outfit, which is modelled twice, finely and
 * coarsely, and the result is cached for as long as the program runs. Limbs go into the figure
 * first, each with its joint; torso and head follow as the body. The clips address those parts by
 * name, so the strings given to limbs and to tracks have to agree.
 */
#include "content/art/creatures/people.h"

#include <map>

#include "content/art/kit/mesh_builder.h"

namespace tamrin {
namespace {

constexpr int kVariants = 8;
constexpr Color kShirts[kVariants] = {rgb(0xc8402f), rgb(0x2f6db8), rgb(0xe8b93a), rgb(0x3f8f58),
                                      rgb(0xe9e6de), rgb(0x8a4fa8), rgb(0xe07b39), rgb(0x2fa3a8)};
constexpr Color kTrousers[] = {rgb(0x2f4468), rgb(0x3a3a3e), rgb(0x6d5a40)};
constexpr Color kHair[] = {rgb(0x3a2a1e), rgb(0xc9a35a), rgb(0x1c1a1a), rgb(0x8a4423)};
constexpr Color kSkins[] = {rgb(0xe8b48e), rgb(0xf0c4a2), rgb(0xc98f66)};
constexpr Color kShoes = rgb(0x231f1d), kGrey = rgb(0xd4d2cc), kNavy = rgb(0x24365e);
constexpr float kHeadY = 1.66f;

enum class Headwear { None, Cap, Helmet, Scarf };

/// How finely a figure is rounded. From afar the face and the hands are under a pixel or two.
struct Detail {
    int head, headRings, hairRings;  ///< the hair and the hat go round as the head does
    int torso, arm, leg;             ///< sides
    bool features;                   ///< eyes, nose and hands
};
constexpr Detail kFine{8, 5, 4, 8, 5, 6, true};
constexpr Detail kPlain{5, 3, 3, 6, 4, 4, false};

struct Outfit {
    Color top;
    Color legs;  ///< clear for bare ones
    Color hair;
    struct {
        Headwear kind = Headwear::None;
        Color color{};
    } hat{};
    float hem = 0.88f;  ///< how far down the top reaches: a jacket, a coat, a dress
    bool longHair = false;
    bool beard = false;
    Color band = kClear;  ///< round the chest
    float scale = 1;
};

// `variant` must lie in 0..7, because it indexes `kShirts` directly; the shorter tables wrap.
// Variant 5 takes shirt 5, trousers 2 and hair 1.
Outfit outfitOf(Person person, int variant) {
    const Color shirt = kShirts[variant], trousers = kTrousers[variant % 3],
                hair = kHair[variant % 4];
    switch (person) {
        case Person::Man: break;
        case Person::Woman:
            return {.top = shirt,
                    .legs = kClear,
                    .hair = hair,
                    .hem = 0.52f,
                    .longHair = true,
                    .scale = 0.95f};
        case Person::Grandfather:
            return {.top = shirt.shaded(0.55f),
                    .legs = trousers,
                    .hair = kGrey,
                    .hat = {Headwear::Cap, rgb(0x5d564a)},
                    .beard = true};
        case Person::Grandmother:
            return {.top = rgb(0x5a4668),
                    .legs = trousers,
                    .hair = kGrey,
                    .hat = {Headwear::Scarf, shirt},
                    .hem = 0.3f,
                    .scale = 0.88f};
        case Person::Child: return {.top = shirt, .legs = trousers, .hair = hair, .scale = 0.68f};
        // In the cases from here on the variant's shirt and trousers go unused, so it alters hair
        // and skin alone. The bandit's hair is fixed too, which leaves the skin.
        case Person::Worker:
            return {.top = rgb(0xf07a1c),
                    .legs = kNavy,
                    .hair = hair,
                    .hat = {Headwear::Helmet, rgb(0xf7d02c)},
                    .band = kWhite};
        case Person::Policeman:
            return {.top = kNavy,
                    .legs = kNavy,
                    .hair = hair,
                    .hat = {Headwear::Cap, kNavy},
                    .band = rgb(0xcde83a)};
        case Person::Doctor:
            return {.top = kWhite,
                    .legs = rgb(0x4aa3a0),
                    .hair = hair,
                    .hat = {Headwear::Helmet, kWhite},
                    .hem = 0.55f};
        case Person::Bandit:
            return {.top = kShoes,
                    .legs = kTrousers[1],
                    .hair = kShoes,
                    .hat = {Headwear::Helmet, kShoes},
                    .beard = true,
                    .band = rgb(0x9d1218)};
    }
    return {.top = shirt, .legs = trousers, .hair = hair};
}

// Positions below are measured from the centre of the head, 1.66 up before scaling. The coat set
// last colours what follows: the beard relies on the hair's coat still being in use, so it must
// come before the hat.
void addHead(MeshBuilder& mesh, const Outfit& outfit, Color skin, const Detail& detail) {
    const auto placed = mesh.at({0, kHeadY, 0});
    useCoat(mesh, skin)
        .cylinder({0, -0.18f, 0}, Vec3(0), 0.05f, detail.arm, Ends::Open)
        .sphere(Vec3(0), {0.098f, 0.125f, 0.108f}, detail.head, detail.headRings);
    if (detail.features) {
        mesh.cone({0, 0.005f, 0.09f}, {0, -0.025f, 0.128f}, 0.022f, 0, 4, Ends::Open);
        for (const float x : {-0.038f, 0.038f})
            useCoat(mesh, kShoes).disc({x, 0.022f, 0.096f}, 0.013f, {x * 8, 0, 1}, 5);
    }
    // A scarf or long hair is one larger shell that reaches 0.155 below the centre, past the chin
    // at 0.125; short hair stops at 0.055. Both are set back, so their fronts, at z 0.084 and
    // 0.08, stay behind the face at 0.108.
    const bool scarf = outfit.hat.kind == Headwear::Scarf, falls = scarf || outfit.longHair;
    useCoat(mesh, scarf ? outfit.hat.color : outfit.hair)
        .sphere({0, falls ? 0 : 0.045f, -0.028f},
                falls ? Vec3(0.122f, 0.155f, 0.112f) : Vec3(0.106f, 0.1f, 0.108f), detail.head,
                detail.hairRings);
    if (outfit.beard)
        mesh.sphere({0, -0.085f, 0.05f}, {0.072f, 0.07f, 0.062f}, detail.leg, detail.hairRings - 1);
    useCoat(mesh, outfit.hat.color);
    if (outfit.hat.kind == Headwear::Helmet)
        mesh.lathe({{0.128f, 0.05f}, {0.116f, 0.07f}, {0.09f, 0.145f}, {0, 0.17f}}, detail.head);
    if (outfit.hat.kind == Headwear::Cap)
        mesh.cone({0, 0.07f, -0.01f}, {0, 0.155f, 0}, 0.112f, 0.132f, detail.head)
            .box({0, 0.075f, 0.125f}, {0.15f, 0.012f, 0.09f});
}

void addTorso(MeshBuilder& mesh, const Outfit& outfit, const Detail& detail) {
    // Squeezes the depth to 0.64 of the width, so that the round lathe gives an oval chest. The
    // band is drawn under the same squeeze and so keeps its fit.
    const auto flattened = mesh.at(Vec3(0), Vec3(0), {1, 1, 0.64f});
    // A lower hem is a wider one: 0.88 gives a radius of 0.185, a dress at 0.52 gives 0.271 and a
    // coat at 0.3 gives 0.324.
    const float flare = 0.185f + (0.88f - outfit.hem) * 0.24f;
    useCoat(mesh, outfit.top)
        .lathe({{0, outfit.hem},
                {flare, outfit.hem},
                {flare, outfit.hem},
                {0.165f, 1.08f},
                {0.198f, 1.36f},
                {0.18f, 1.47f},
                {0.04f, 1.53f}},
               detail.torso);
    // The band stands about 0.007 outside the top, whose radius is 0.179 at height 1.2 and 0.190
    // at 1.29, so it is not buried in it.
    if (outfit.band.a > 0)
        useCoat(mesh, outfit.band).lathe({{0.186f, 1.2f}, {0.197f, 1.29f}}, detail.torso);
}

Figure figureOf(const Outfit& outfit, Color skin, const Detail& detail) {
    Figure figure;
    MeshBuilder mesh;
    // Scales what is built, but not the joints handed to `addLimb`, which are therefore multiplied
    // by hand below. A child's shoulder at 1.43 ends up at 0.972.
    mesh.scale(Vec3(outfit.scale));
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 shoulder(side * 0.2f, 1.43f, 0), wrist(side * 0.26f, 0.9f, 0.04f),
            hip(side * 0.085f, 0.95f, 0);
        useCoat(mesh, outfit.top)
            .taperedTube({shoulder + Vec3(-side * 0.03f, 0.04f, 0),
                          shoulder,
                          {side * 0.25f, 1.15f, -0.02f},
                          wrist},
                         {0.03f, 0.06f, 0.05f, 0.04f}, detail.arm, Ends::Open);
        if (detail.features)
            useCoat(mesh, skin).sphere(wrist - Vec3(0, 0.04f, 0), {0.036f, 0.062f, 0.044f}, 5, 3);
        figure.addLimb(side < 0 ? "Left arm" : "Right arm", shoulder * outfit.scale, mesh);
        // Bare legs are three quarters as thick as trousered ones: 0.069 at the hip instead of
        // 0.092.
        const float girth = outfit.legs == kClear ? 0.75f : 1;
        useCoat(mesh, outfit.legs == kClear ? skin : outfit.legs)
            .taperedTube({hip, {side * 0.095f, 0.5f, 0.015f}, {side * 0.1f, 0.06f, 0}},
                         {0.092f * girth, 0.07f * girth, 0.055f * girth}, detail.leg, Ends::Open);
        // Built before `addLimb` takes the mesh, so the shoe belongs to the leg and swings with
        // it, as the hand does with its arm.
        useCoat(mesh, kShoes)
            .taperedBox({side * 0.1f, 0, 0.045f}, {0.1f, 0.26f}, {0.09f, 0.15f}, 0.085f,
                        {0, -0.05f});
        figure.addLimb(side < 0 ? "Left leg" : "Right leg", hip * outfit.scale, mesh);
    }
    addTorso(mesh, outfit, detail);
    addHead(mesh, outfit, skin, detail);
    figure.setBody(mesh);
    return figure;
}

}  // namespace

// Builds a figure on first request. The reference stays good while others are added, since a
// std::map does not move its elements and nothing here erases any.
const Figure& personFigure(Person person, int variant) {
    static std::map<std::pair<Person, int>, Figure> figures;
    // The remainder keeps the sign of `variant`, hence `abs` after it: -3 and 11 both share the
    // figure of 3. Taking `abs` first would overflow on the lowest int.
    const std::pair key{person, std::abs(variant % kVariants)};
    if (!figures.contains(key)) {
        const Outfit outfit = outfitOf(person, key.second);
        const Color skin = kSkins[key.second % 3];
        Figure figure = figureOf(outfit, skin, kFine);
        // Of the coarse build just the merged mesh is kept. Its limbs are dropped, so the plain
        // shape has no parts for a clip to move.
        figure.plain = figureOf(outfit, skin, kPlain).whole;
        figures[key] = std::move(figure);
    }
    return figures[key];
}

const AnimationClipPtr& personClip(Gesture gesture) {
    const Vec3 still(0);
    // In the order of `Gesture`, whose value is the index. In `walk` the left leg and right arm
    // share a sign, against the other pair. `cheer` hops 0.14 at 0.25 seconds and stands from 0.5
    // to 0.7. `fall` alone does not loop, so its last keys are the resting pose.
    static const AnimationClipPtr clips[] = {
        makeClip("stand", 5, true,
                 {swing("Body", 5, still, {0, 6, 0.6f}), swing("Left arm", 5, still, {3, 0, 0}),
                  swing("Right arm", 5, still, {-3, 0, 0})}),
        makeClip("wave", 0.8f, true,
                 {swing("Right arm", 0.8f, {0, 0, 145}, {0, 0, 22}),
                  swing("Body", 0.8f, still, {0, 0, 1.5f})}),
        makeClip("cheer", 0.7f, true,
                 {swing("Left arm", 0.7f, {0, 0, -150}, {0, 0, -16}),
                  swing("Right arm", 0.7f, {0, 0, 150}, {0, 0, 16}),
                  {"Body", {{0}, {0.25f, still, {0, 0.14f, 0}}, {0.5f}, {0.7f}}}}),
        makeClip("walk", 1.1f, true,
                 {swing("Left leg", 1.1f, still, {23, 0, 0}),
                  swing("Right leg", 1.1f, still, {-23, 0, 0}),
                  swing("Left arm", 1.1f, still, {-20, 0, 0}),
                  swing("Right arm", 1.1f, still, {20, 0, 0})}),
        makeClip("fall", 0.7f, false,
                 {{"Body",
                   {{0},
                    {0.25f, {-40, 0, 0}, {0, 0.35f, 0}},
                    {0.55f, {-93, 0, 0}, {0, 0.16f, 0}},
                    {0.7f, {-89, 0, 0}, {0, 0.12f, 0}}}},
                  {"Left arm", {{0}, {0.3f, {-60, 0, -70}}, {0.7f, {0, 0, -75}}}},
                  {"Right arm", {{0}, {0.3f, {-60, 0, 70}}, {0.7f, {0, 0, 110}}}},
                  {"Left leg", {{0}, {0.4f, {-40, 0, -8}}, {0.7f, {0, 0, -14}}}}}),
    };
    return clips[static_cast<int>(gesture)];
}

Animator& addPerson(Object& object, Person person, Gesture gesture, int variant) {
    return addFigure(object, personFigure(person, variant), personClip(gesture));
}

}  // namespace tamrin
